// plrtool's find command: the items whose field holds a text, for scripts.
#include "PlrTool.h"

#include "core/check/ItemMatch.h"
#include "core/model/NodeTree.h"

#include <functional>

namespace pellor {

namespace {

const char kFindHelp[] =
    "Usage: plrtool find DOC TEXT [--field NAME]\n"
    "\n"
    "Prints the key of every item of the configuration document DOC whose field holds TEXT\n"
    "(letter case aside), one per line in tree order. NAME is one of \"Any\" (the default:\n"
    "any of the following), \"Name\", \"Variable Name\", \"Description\", \"Link Item\" and\n"
    "\"EU Unit\".\n"
    "\n"
    "Exit codes: 0 something matched, 1 nothing matched, 2 failure (the reason on stderr).\n";

} // namespace

int PlrTool::find(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kFindHelp;
        return 0;
    }
    QStringList positional;
    QMap<QString, QString> options;
    if (!parseOptions(args, {QStringLiteral("--field")}, positional, options))
        return 2;
    if (positional.size() != 2)
        return usage(QStringLiteral("find takes DOC and TEXT"));
    // Without --field the match covers "Any" field. fieldNamed gives an empty result for a name it
    // does not know, which becomes a usage error quoting the raw option value.
    const auto field = ItemMatch::fieldNamed(options.value(QStringLiteral("--field"), QStringLiteral("Any")));
    if (!field)
        return usage(QStringLiteral("unknown --field '%1'").arg(options.value(QStringLiteral("--field"))));
    const auto tree = readDocument(positional[0]);
    if (!tree)
        return 2;
    const ItemMatch match(positional[1], *field);
    int found = 0;
    // std::function lets the lambda call itself. Each node is tested before its children, so keys
    // come out in tree order with a parent above its descendants.
    const std::function<void(const TreeNode&)> walk = [&](const TreeNode& node) {
        if (match.matches(node)) {
            m_out << node.key() << '\n';
            ++found;
        }
        for (const auto& child : node.children())
            walk(*child);
    };
    // Top-level nodes are tested themselves, not only their children.
    for (const auto& top : tree->topLevel())
        walk(*top);
    // Exit 1 when nothing matched is not a failure: the document was read and searched.
    return found > 0 ? 0 : 1;
}

} // namespace pellor
