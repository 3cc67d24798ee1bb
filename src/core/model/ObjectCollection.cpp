/*
 * Keeps an ordered list of entries, each an object with an optional key stored case-folded, and
 * serves it both to C++ callers and to the scripting interface through the method* wrappers that
 * staticClassInfo registers. Key lookups are linear scans done by indexOfKey. Positions are
 * 1-based at every public entry point and become 0-based vector indexes inside. The wrappers check
 * how many arguments they got, choose position or key by whether the argument is a number, and
 * report failure by returning false.
 */
#include "core/model/ObjectCollection.h"

#include "core/model/MemberTable.h"

namespace pellor {

const ClassInfo& ObjectCollection::staticClassInfo() {
    using namespace members;
    static const ClassInfo info(
        "Collection", {
                          method<ObjectCollection, &ObjectCollection::methodAdd>("Add"),
                          method<ObjectCollection, &ObjectCollection::methodCount>("Count"),
                          method<ObjectCollection, &ObjectCollection::methodItem>("Item"),
                          method<ObjectCollection, &ObjectCollection::methodRemove>("Remove"),
                          enumerator<&ObjectCollection::enumerate>("_NewEnum"),
                      });
    return info;
}

// Folds the argument so it matches keys that add and setKey store folded. Entries without a key
// are skipped, so an empty search key finds nothing.
qsizetype ObjectCollection::indexOfKey(const QString& key) const {
    const QString folded = key.toCaseFolded();
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i)
        if (!m_entries[size_t(i)].key.isEmpty() && m_entries[size_t(i)].key == folded)
            return i;
    return -1;
}

bool ObjectCollection::add(ObjectRef object, const QString& key) {
    if (!object)
        return false;
    // Only non-empty keys must be unique: any number of entries may have no key.
    if (!key.isEmpty() && indexOfKey(key) >= 0)
        return false;
    m_entries.push_back({key.toCaseFolded(), std::move(object)});
    return true;
}

ObjectRef ObjectCollection::item(qint32 position) const {
    if (position < 1 || position > count())
        return {};
    return m_entries[size_t(position - 1)].object;
}

ObjectRef ObjectCollection::item(const QString& key) const {
    const qsizetype i = key.isEmpty() ? -1 : indexOfKey(key);
    return i < 0 ? ObjectRef() : m_entries[size_t(i)].object;
}

bool ObjectCollection::containsKey(const QString& key) const {
    return !key.isEmpty() && indexOfKey(key) >= 0;
}

// Compares object identity and returns the stored key, so a key added as "Temp" comes back as its
// folded form.
QString ObjectCollection::keyOf(const SerialObject* object) const {
    for (const Entry& e : m_entries)
        if (e.object.get() == object)
            return e.key;
    return QString();
}

bool ObjectCollection::setKey(const SerialObject* object, const QString& key) {
    // The key's current owner is found before the loop, so an entry may be given its own key again
    // in any case: used then equals i. An empty key clears the entry's key.
    const qsizetype used = key.isEmpty() ? -1 : indexOfKey(key);
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i) {
        Entry& e = m_entries[size_t(i)];
        if (e.object.get() != object)
            continue;
        if (used >= 0 && used != i)
            return false;
        e.key = key.toCaseFolded();
        return true;
    }
    return false;
}

bool ObjectCollection::remove(qint32 position) {
    if (position < 1 || position > count())
        return false;
    // Later entries move down one position, so positions held by a caller shift.
    m_entries.erase(m_entries.begin() + (position - 1));
    return true;
}

bool ObjectCollection::remove(const QString& key) {
    const qsizetype i = key.isEmpty() ? -1 : indexOfKey(key);
    if (i < 0)
        return false;
    m_entries.erase(m_entries.begin() + i);
    return true;
}

void ObjectCollection::clear() {
    m_entries.clear();
}

std::vector<ObjectRef> ObjectCollection::enumerate() const {
    std::vector<ObjectRef> r;
    r.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        r.push_back(e.object);
    return r;
}

bool ObjectCollection::methodAdd(const std::vector<Variant>& args, Variant& result) {
    if (args.empty() || args.size() > 2)
        return false;
    const QString key = args.size() == 2 ? args[1].text() : QString();
    // The result stays Empty: only the return value tells whether the object went in.
    result = Variant();
    return add(args[0].toObject(), key);
}

bool ObjectCollection::methodCount(const std::vector<Variant>& args, Variant& result) {
    if (!args.empty())
        return false;
    result = count();
    return true;
}

bool ObjectCollection::methodItem(const std::vector<Variant>& args, Variant& result) {
    if (args.size() != 1)
        return false;
    ObjectRef o;
    // A numeric argument is a position and anything else is a key, so the text "2" looks up key
    // "2", not the second entry. A number that toLong cannot convert counts as missing.
    if (args[0].isNumber()) {
        const auto pos = args[0].toLong();
        o = pos ? item(*pos) : ObjectRef();
    } else {
        o = item(args[0].text());
    }
    if (!o)
        return false; // a collection raises an error for a missing entry
    result = o;
    return true;
}

bool ObjectCollection::methodRemove(const std::vector<Variant>& args, Variant& result) {
    if (args.size() != 1)
        return false;
    result = Variant();
    if (args[0].isNumber()) {
        const auto pos = args[0].toLong();
        return pos && remove(*pos);
    }
    return remove(args[0].text());
}

} // namespace pellor
