/*
 * Maps the columns of the item exchange CSV to clsPellorItem members and converts field text to
 * and from member values. The column table is resolved once against the item's member table into
 * names, a name index, and a member and value kind per column. target() additionally caches each
 * member's byte offset in the item, so setValue can write the common types directly. Numbers go
 * through cheaper locale-free readers before falling back to the locale's rules. Reals are written
 * in their shortest exact digits with the locale's separator.
 */
#include "core/model/ItemCsvColumns.h"

#include "core/model/MemberInfo.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/NumberText.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <cmath>
#include <limits>

namespace pellor {

namespace {

// One row of the column table. A column without a member parses to nothing and sets nothing.
struct Column {
    const char* name;   // the column name of the file
    const char* member; // the item member it carries; nullptr for none
};

// Column index = position in this table.
constexpr std::array<Column, ItemCsvColumns::Count> kColumns = {{
    {"Item Name", "m_strItemName"},
    {"IsGroupMember", "IsGroupMember"},
    {"Item Enabled", "m_bEnabled"},
    {"Variable Enabled", "m_bVariableEnabled"},
    {"Variable Name", "m_strVarName"},
    {"Variable Option", "m_strOption"},
    {"Variable Class", "m_lSystemType"},
    {"Variable Object Name", "m_strSysObjName"},
    {"Variable Object Option", "m_strSysObjOption"},
    {"Description Enabled", "m_bDescription"},
    {"Description", "m_strDescription"},
    {"Attribute", "m_lAttribute"},
    {"Link Item", "LinkItem"},
    {"Initialize Enabled", "m_bInitialize"},
    {"Initialize Data", "m_strInitData"},
    {"Initialize Type", "m_lInitDataType"},
    {"Force to Change", "m_lForceChange"},
    {"Use Empty", "m_bUseEmpty"},
    {"Deactivate", nullptr},
    {"Use History", "m_bUseHistory"},
    {"OnChange Events", "m_bOnChangeEvent"},
    {"Deadband Enabled", "m_bDeadBand"},
    {"Deadbnad Min Value", "m_fDeadBandMin"},
    {"Deadbnad Max Value", "m_fDeadBandMax"},
    {"Filter Enabled", "m_bMinMax"},
    {"Filter Min Value", "m_fMin"},
    {"Filter Max Value", "m_fMax"},
    {"Chattering Enabled", "m_bChatEnabled"},
    {"Chattering Max Value", "m_lChatMax"},
    {"Mask Enabled", "m_bMaskEnabled"},
    {"Mask Value", "m_lMask"},
    {"BCD Enabled", "m_bBCD"},
    {"Calculation Index", "m_lCalcIndex"},
    {"Calculation2 Index", "m_lCalcIndex2"},
    {"Calculation Item", "m_str2ndItem"},
    {"Calculation2 Item", "m_str3rdItem"},
    {"Request Enabled", "m_bChangeType"},
    {"Request Type", "m_lRequestType"},
    {"Request Enabled (Write)", "m_bChangeTypeW"},
    {"Request Type (Write)", "m_lRequestTypeW"},
    {"Allowed Min Value", "m_fAllowedMin"},
    {"Allowed Max Value", "m_fAllowedMax"},
    {"Allowed Step Value", "m_fAllowedStep"},
    {"Allowed List", "m_strAllowedList"},
    {"Allowed Default", "m_strDefaultValue"},
    {"Misc Data Type", "m_lDataType"},
    {"BLOB Size", "m_lBLOBSize"},
    {"BLOB Text", "m_strBLOB"},
    {"EU Unit", "m_strEUUnit"},
    {"Compare Arrays", "m_bCompArrays"},
    {"Extract Linking", "m_bExtrLink"},
    {"Item Type", "m_lType"},
    {"Link Property", "m_lLinkProp"},
}};

// Names, members and kinds, resolved once through the item's member table.
struct Resolved {
    QStringList names;
    QHash<QString, int> byName;
    std::array<const MemberInfo*, ItemCsvColumns::Count> members{};
    std::array<ItemCsvColumns::Kind, ItemCsvColumns::Count> kinds{};

    // Runs once per process through resolved(). The assertion catches a member name that the
    // member table does not know.
    Resolved() {
        const ClassInfo& info = clsPellorItem::staticClassInfo();
        for (int i = 0; i < ItemCsvColumns::Count; ++i) {
            const QString name = QString::fromLatin1(kColumns[size_t(i)].name);
            names << name;
            byName.insert(name, i);
            const MemberInfo* m = kColumns[size_t(i)].member
                                      ? info.find(kColumns[size_t(i)].member)
                                      : nullptr;
            Q_ASSERT(!kColumns[size_t(i)].member || m);
            members[size_t(i)] = m;
            kinds[size_t(i)] = kindOf(m);
        }
    }

    // Integer and Long both become integers, and Single and Double both become reals. Any other
    // member type is None, so its column cannot be parsed.
    static ItemCsvColumns::Kind kindOf(const MemberInfo* m) {
        using K = ItemCsvColumns::Kind;
        if (!m)
            return K::None;
        switch (m->type) {
        case MemberType::String:
            return K::Text;
        case MemberType::Boolean:
            return K::Boolean;
        case MemberType::Integer:
        case MemberType::Long:
            return K::Integer;
        case MemberType::Single:
        case MemberType::Double:
            return K::Real;
        default:
            return K::None;
        }
    }
};

// A function-local static, built on first use; C++ makes that first initialisation thread-safe.
const Resolved& resolved() {
    static const Resolved r;
    return r;
}

bool inTable(int index) {
    return index >= 0 && index < ItemCsvColumns::Count;
}

// A number made only of digits, signs, an exponent mark and the locale's decimal separator
// (no group separators, no spaces) is read without the locale's rules, which cost far more.
std::optional<double> parsePlainNumber(QStringView text, QChar point) {
    // Text of 64 characters or more is left to the slower readers.
    char buf[64];
    if (text.isEmpty() || text.size() >= qsizetype(sizeof buf))
        return std::nullopt;
    qsizetype n = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Signs and exponent marks may land anywhere in the buffer. from_chars then rejects a
        // malformed result such as "1-2", because it stops before the end.
        if ((u >= u'0' && u <= u'9') || u == u'-' || u == u'+' || u == u'e' || u == u'E')
            buf[n++] = char(u);
        else if (c == point)
            buf[n++] = '.';
        else
            return std::nullopt;
    }
    // For example, "+2.5" is read from "2.5".
    const char* first = buf[0] == '+' ? buf + 1 : buf; // from_chars takes no "+"
    double v = 0;
    const auto [end, ec] = std::from_chars(first, buf + n, v, std::chars_format::general);
    // An out-of-range text such as "1e999" sets an error code and is refused.
    if (ec != std::errc() || end != buf + n || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Plain decimal digits with an optional "-" (as exports write integers), read directly:
// nullopt for anything else, and for "-0" (a negative zero where a real is wanted).
std::optional<qint64> plainInteger(QStringView text) {
    const qsizetype n = text.size();
    // At most 16 characters keeps the value far from the qint64 limit, so the loop below cannot
    // overflow.
    if (n == 0 || n > 16)
        return std::nullopt;
    const char16_t* p = text.utf16();
    const bool negative = p[0] == u'-';
    if (negative && n == 1)
        return std::nullopt;
    qint64 v = 0;
    for (qsizetype i = negative ? 1 : 0; i < n; ++i) {
        // The unsigned subtraction makes characters below '0' wrap to large values, so one
        // comparison rejects both sides. For example, "007" gives 7 and "1a" gives nullopt.
        const unsigned digit = unsigned(p[i]) - u'0';
        if (digit > 9)
            return std::nullopt;
        v = v * 10 + digit;
    }
    // "-0" and "-00" go on to parseNumber, where the plain decimal reader turns them into a
    // negative zero.
    if (negative && v == 0)
        return std::nullopt;
    return negative ? -v : v; // at most 16 digits: exact as a double too
}

// The locale's decimal separator when it is one character, else a null character.
QChar decimalPointOf(const QLocale& locale) {
    // Cached per thread, so the separator is queried only when the locale changes, and no locking
    // is needed.
    thread_local QLocale last = QLocale::c();
    thread_local QChar point = u'.';
    if (!(locale == last)) {
        const QString p = locale.decimalPoint();
        // With a multi-character separator, parseNumber skips the plain decimal reader.
        point = p.size() == 1 ? p.front() : QChar();
        last = locale;
    }
    return point;
}

std::optional<double> parseNumber(QStringView text, const QLocale& locale) {
    // Numbers as exports write them mean the same in every locale: they are read without
    // the locale's rules, which cost far more.
    if (const auto plain = plainInteger(text))
        return double(*plain);
    const QChar point = decimalPointOf(locale);
    if (!point.isNull())
        if (const auto v = parsePlainNumber(text, point))
            return v;
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok, 10); // digits with spaces around, say
    constexpr qint64 exact = qint64(1) << 53; // every integer below it is a double
    // Zero is kept out of this branch so that a signed zero can keep its sign through the locale
    // reader. Integers at or beyond ±2^53 are also left to the locale reader.
    if (ok && whole != 0 && whole > -exact && whole < exact)
        return double(whole);
    // Only a zero without a leading minus is answered here; a zero with a minus goes on to the
    // locale reader.
    if (ok && whole == 0 && !text.trimmed().startsWith(u'-'))
        return 0.0;
    // On the trimmed text, the locale reader handles group separators and other locale rules.
    // Failures and non-finite results give nullopt.
    const double v = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A double read from a real's text, as a single: the values a little beyond the largest
// single that still round to it (its own text read back) are taken as the largest single.
std::optional<float> toSingle(double v) {
    constexpr double largest = double(std::numeric_limits<float>::max());
    constexpr double overflow = 340282356779733661637539395458142568448.0; // 2^128 - 2^103
    // Between the largest single and the overflow bound, the value is clamped with its sign kept.
    // From the bound on, it is refused.
    if (std::fabs(v) <= largest)
        return float(v);
    if (std::fabs(v) < overflow)
        return v < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return std::nullopt;
}

} // namespace

QString ItemCsvColumns::name(int index) {
    // An index outside the table gives an empty name.
    return inTable(index) ? resolved().names[index] : QString();
}

const QStringList& ItemCsvColumns::names() {
    return resolved().names;
}

int ItemCsvColumns::indexOf(QStringView name) {
    // An exact, case-sensitive match; an unknown name gives -1.
    return resolved().byName.value(name.toString(), -1);
}

ItemCsvColumns::Kind ItemCsvColumns::kind(int index) {
    return inTable(index) ? resolved().kinds[size_t(index)] : Kind::None;
}

const MemberInfo* ItemCsvColumns::member(int index) {
    return inTable(index) ? resolved().members[size_t(index)] : nullptr;
}

// An empty Variant for a column without a member or outside the table.
Variant ItemCsvColumns::value(const clsPellorItem& item, int index) {
    const MemberInfo* m = member(index);
    return m ? m->get(item) : Variant();
}

namespace {

// The shortest digits that give the value back, as the document writer's number text rules
// have them for exchange files. ASCII, with "." and "E".
int realDigits(float value, char* buf, size_t) {
    return NumberText::formatSingleExact(value, buf);
}

} // namespace

QChar ItemCsvColumns::decimalPoint(const QLocale& locale) {
    return decimalPointOf(locale);
}

qsizetype ItemCsvColumns::formatReal(float value, QChar point, char16_t* out) {
    // Whole numbers of up to four digits are written as such (as the shortest form has them)
    // and read back exactly: no check needed.
    if (value > -10000.0f && value < 10000.0f && value == float(int(value)) &&
        !(value == 0.0f && std::signbit(value))) {
        // Eight characters hold the longest case, "-9999".
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, int(value)).ptr;
        std::copy(digits, end, out);
        return end - digits;
    }
    // out must have room for every character realDigits produces. Each '.' becomes point, and the
    // other characters are copied as they are.
    char buf[64];
    const int n = realDigits(value, buf, sizeof buf);
    for (int i = 0; i < n; ++i)
        out[i] = buf[i] == '.' ? point.unicode() : char16_t(buf[i]);
    return n;
}

QString ItemCsvColumns::formatReal(float value, const QLocale& locale) {
    char buf[64];
    const int n = realDigits(value, buf, sizeof buf);
    QString text = QString::fromLatin1(buf, n);
    const QString point = locale.decimalPoint();
    // The locale's separator may be longer than one character, so it replaces the '.' as a whole
    // string.
    if (point != u".")
        text.replace(u'.', point);
    return text;
}

QString ItemCsvColumns::text(const Variant& value, const QLocale& locale) {
    // Only singles depend on the locale; every other value uses its own text.
    if (const float* f = value.get<float>())
        return formatReal(*f, locale);
    return value.text(); // text, "True"/"False", integers in decimal, Empty as ""
}

namespace {

std::optional<bool> parseBoolean(QStringView text, const QLocale& locale) {
    // Exports write "True" and "False" exactly, so those are matched before any trimming.
    if (text == u"True") // what exports write
        return true;
    if (text == u"False")
        return false;
    const QStringView t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Any number is accepted: nonzero is true, so "2" gives true and "0" gives false.
    const auto v = parseNumber(t, locale);
    return v ? std::optional<bool>(*v != 0.0) : std::nullopt;
}

std::optional<qint32> parseLong(QStringView text, const QLocale& locale) {
    // A plain integer outside the qint32 range is refused, not wrapped. Any other text goes
    // through parseNumber and NumberText::toLong.
    if (const auto plain = plainInteger(text)) // exact: no rounding to do
        return *plain >= -2147483648LL && *plain <= 2147483647LL ? std::optional<qint32>(qint32(*plain))
                                                                 : std::nullopt;
    const auto v = parseNumber(text, locale);
    return v ? NumberText::toLong(*v) : std::nullopt;
}

std::optional<float> parseSingle(QStringView text, const QLocale& locale) {
    const auto v = parseNumber(text, locale);
    return v ? toSingle(*v) : std::nullopt;
}

// The field is written only when the value parsed, so a failed parse leaves the member as it was.
template <class T> bool store(void* field, const std::optional<T>& value) {
    if (!value)
        return false;
    *static_cast<T*>(field) = *value;
    return true;
}

} // namespace

// Text columns take the text as it is, untrimmed. A column outside the table or without a member
// gives nullopt.
std::optional<Variant> ItemCsvColumns::parse(int index, QStringView text, const QLocale& locale) {
    switch (kind(index)) {
    case Kind::None:
        return std::nullopt;
    case Kind::Text:
        return Variant(text.toString());
    case Kind::Boolean:
        if (const auto b = parseBoolean(text, locale))
            return Variant(*b);
        return std::nullopt;
    case Kind::Integer:
        if (const auto l = parseLong(text, locale))
            return Variant(*l);
        return std::nullopt;
    case Kind::Real:
        if (const auto f = parseSingle(text, locale))
            return Variant(*f);
        return std::nullopt;
    }
    return std::nullopt;
}

ItemCsvColumns::Target ItemCsvColumns::target(int index) {
    // Built once from a default item. Each member's address on that probe, minus the probe's own
    // address, gives the member's offset in any item.
    static const std::array<Target, Count> targets = [] {
        std::array<Target, Count> all{};
        clsPellorItem probe;
        for (int i = 0; i < Count; ++i) {
            Target& t = all[size_t(i)];
            t.column = i;
            t.kind = kind(i);
            if (const MemberInfo* m = member(i)) {
                t.type = m->type;
                // A member without an address accessor keeps Target's default offset.
                if (m->address)
                    t.offset = static_cast<char*>(m->address(probe)) - reinterpret_cast<char*>(&probe);
            }
        }
        return all;
    }();
    return inTable(index) ? targets[size_t(index)] : Target{};
}

bool ItemCsvColumns::setValue(clsPellorItem& item, const Target& target, QStringView text,
                              const QLocale& locale) {
    // Fields of the common types take the converted text directly; others go through a
    // variant and the member's own assignment.
    if (target.offset >= 0) {
        void* field = reinterpret_cast<char*>(&item) + target.offset;
        switch (target.type) {
        case MemberType::String:
            *static_cast<QString*>(field) = text.toString();
            return true;
        case MemberType::Boolean:
            // A failed parse here returns false without trying the variant path.
            return store(field, parseBoolean(text, locale));
        case MemberType::Long:
            return store(field, parseLong(text, locale));
        case MemberType::Single:
            return store(field, parseSingle(text, locale));
        default:
            break;
        }
    }
    const MemberInfo* m = member(target.column);
    if (!m)
        return false;
    const auto v = parse(target.column, text, locale);
    return v && m->set(item, *v);
}

bool ItemCsvColumns::setValue(clsPellorItem& item, int index, QStringView text,
                              const QLocale& locale) {
    // An index outside the table gives false and changes nothing.
    return inTable(index) && setValue(item, target(index), text, locale);
}

std::vector<int> ItemCsvColumns::allColumns() {
    std::vector<int> all;
    for (int i = 0; i < Count; ++i)
        all.push_back(i);
    return all;
}

std::optional<std::vector<int>> ItemCsvColumns::columnsFor(const QStringList& names,
                                                           QString* unknown) {
    // An empty list of names chooses every column.
    if (names.isEmpty())
        return allColumns();
    std::array<bool, Count> chosen{};
    // The name and group-membership columns are always chosen, whether they are named or not.
    chosen[NameColumn] = chosen[GroupMemberColumn] = true;
    for (const QString& n : names) {
        const int i = indexOf(n);
        // The first unknown name stops the search and is handed back through unknown.
        if (i < 0) {
            if (unknown)
                *unknown = n;
            return std::nullopt;
        }
        // A name given twice still chooses its column only once. The result keeps table order, not
        // the order of the names.
        chosen[size_t(i)] = true;
    }
    std::vector<int> columns;
    for (int i = 0; i < Count; ++i)
        if (chosen[size_t(i)])
            columns.push_back(i);
    return columns;
}

} // namespace pellor
