/*
 * Round-trips registry text. Bytes the reader accepts become a key tree, which the writer turns
 * into text. That text must read back into a tree with no difference from the first, and writing
 * that second tree must give identical bytes. Input the reader refuses ends the run with 0.
 */
#include "FuzzRegistry.h"

#include "FuzzCheck.h"

#include "core/registry/RegistryKeyNode.h"
#include "core/registry/RegistryTextReader.h"
#include "core/registry/RegistryTextWriter.h"

#include <utility>
#include <vector>

namespace pellor::fuzz {

namespace {

// Name, numeric type and at most 40 printable bytes of data, used to list a key's values in a
// failure message.
QString describe(const RegistryValue& v) {
    return QStringLiteral(" [%1 type %2 %3]")
        .arg(v.name, QString::number(v.type), printable(v.data, 40));
}

// Where two trees of keys differ (names, values in order, subkeys in order); empty when
// they hold the same. Walks without recursion, so deep trees cannot exhaust the stack here.
QString difference(const RegistryKeyNode& a, const RegistryKeyNode& b) {
    // Pairs wait on an explicit stack and the last pushed pair is compared first, so subkeys are
    // walked depth first; the first difference found is returned.
    std::vector<std::pair<const RegistryKeyNode*, const RegistryKeyNode*>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        // Values are compared as whole lists, so order counts as well as contents.
        if (x->values() != y->values()) {
            QString detail = QStringLiteral("values of key \"%1\" differ:").arg(x->name());
            for (const RegistryValue& v : x->values())
                detail += describe(v);
            detail += QStringLiteral(" / read back:");
            for (const RegistryValue& v : y->values())
                detail += describe(v);
            return detail;
        }
        // Counts must match before subkeys are paired by position.
        if (x->children().size() != y->children().size())
            return QStringLiteral("key \"%1\" has %2 subkeys, read back %3")
                .arg(x->name(), QString::number(x->children().size()),
                     QString::number(y->children().size()));
        for (size_t i = 0; i < x->children().size(); ++i) {
            const RegistryKeyNode* cx = x->children()[i].get();
            const RegistryKeyNode* cy = y->children()[i].get();
            if (cx->name() != cy->name())
                return QStringLiteral("subkey \"%1\" of \"%2\" reads back as \"%3\"")
                    .arg(cx->name(), x->name(), cy->name());
            pending.emplace_back(cx, cy);
        }
    }
    return QString();
}

} // namespace

int fuzzRegistry(const uint8_t* data, size_t size) {
    if (size > kMaxInputSize)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    RegistryKeyNode root;
    RegistryTextReader reader(QStringLiteral("input.reg"));
    // Refused input ends the run, since only accepted text has a round trip to check.
    if (!reader.read(input, root))
        return 0; // not a registry file: nothing more to check

    const QByteArray first = RegistryTextWriter::registryText(root);
    RegistryKeyNode back;
    RegistryTextReader reader2(QStringLiteral("written.reg"));
    PELLOR_FUZZ_CHECK(reader2.read(first, back),
                      QStringLiteral("the written text does not read back: ") +
                          reader2.errorString() + QStringLiteral(" in \"") + printable(first) +
                          QStringLiteral("\""));
    const QString diff = difference(root, back);
    PELLOR_FUZZ_CHECK(diff.isEmpty(), diff);

    const QByteArray second = RegistryTextWriter::registryText(back);
    // Writing the read-back tree must reproduce the first text byte for byte, so output is stable
    // after one pass.
    PELLOR_FUZZ_CHECK(first == second, QStringLiteral("writing the text read back changes it: ") +
                                           firstDifference(first, second));
    return 0;
}

} // namespace pellor::fuzz
