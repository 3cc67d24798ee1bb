// plrtool's set command: fields of every item that matches, for plants that script bulk
// changes.
#include "PlrTool.h"

#include "core/app/ProgramState.h"
#include "core/bulk/FieldAssignment.h"
#include "core/bulk/ItemValueRules.h"
#include "core/bulk/SetItemsFields.h"
#include "core/check/ItemMatch.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorItem.h"

#include <QDir>
#include <QLocale>

#include <functional>

namespace pellor {

namespace {

const char kSetHelp[] =
    "Usage: plrtool set DOC OUT --where FIELD=TEXT [--controller NAME]\n"
    "                   --set FIELD=VALUE [--set FIELD=VALUE ...]\n"
    "\n"
    "Sets fields of every item of the configuration document DOC that --where matches and\n"
    "writes the document to OUT as the editor saves it (OUT may be DOC).\n"
    "\n"
    "  --where FIELD=TEXT   the items whose FIELD holds TEXT, letter case aside, as find\n"
    "                       matches them: FIELD is \"Any\", \"Name\", \"Variable Name\",\n"
    "                       \"Description\", \"Link Item\" or \"EU Unit\"; an empty TEXT\n"
    "                       matches every item (\"--where Any=\").\n"
    "  --controller NAME    only the items of the controller NAME (letter case aside).\n"
    "  --set FIELD=VALUE    FIELD is a column name of csv-export (\"Attribute\", \"Variable\n"
    "                       Name\", \"EU Unit\", ...; letter case aside) but \"Item Name\",\n"
    "                       \"IsGroupMember\" and \"Deactivate\". VALUE as a CSV field gives\n"
    "                       it: True or False, whole numbers, reals with a point (1.5),\n"
    "                       texts as they are. Lists take the number of their entry from 0\n"
    "                       (Attribute: 0 read and write, 1 read only, 2 write only).\n"
    "\n"
    "A value a field cannot take (not of its kind, no entry of its list, a negative count,\n"
    "a text longer than a document holds) fails the command before anything is written.\n"
    "Prints one line: changed=N, the number of items whose fields changed (items that held\n"
    "the values already are not counted).\n"
    "\n"
    "Exit codes: 0 some item matched; 1 no item matched (OUT is written all the same);\n"
    "2 failure, with the reason on stderr and OUT left untouched.\n";

// The column of a name, letter case aside; -1 for none.
int columnNamed(const QString& name) {
    // A linear, case-insensitive search where the first matching column wins; for example "eu
    // unit" finds "EU Unit".
    const QStringList& names = ItemCsvColumns::names();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Phrases used inside error messages such as "'x' is not a whole number". Any kind not listed,
// such as a list or text column, is described as a text.
QString kindText(ItemCsvColumns::Kind kind) {
    switch (kind) {
    case ItemCsvColumns::Kind::Boolean: return QStringLiteral("True or False");
    case ItemCsvColumns::Kind::Integer: return QStringLiteral("a whole number");
    case ItemCsvColumns::Kind::Real: return QStringLiteral("a number");
    default: return QStringLiteral("a text");
    }
}

} // namespace

int PlrTool::set(const QStringList& args) {
    if (wantsHelp(args)) {
        m_out << kSetHelp;
        return 0;
    }
    QStringList positional, where, controllers, sets;
    // The command parses its own options instead of calling parseOptions. A QMap keeps only one
    // value per option, which would collapse repeated --set options; here every occurrence is
    // collected into its own list. Each option accepts both "--set FIELD=VALUE" and
    // "--set=FIELD=VALUE".
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QStringLiteral("--"))) {
            positional << a;
            continue;
        }
        // Only the first '=' splits the name from the value. "--set=EU Unit=kg" gives the name
        // "--set" and the value "EU Unit=kg". In "--set" followed by "EU Unit=kg", the next
        // argument is taken whole.
        const qsizetype eq = a.indexOf(u'=');
        const QString name = eq > 0 ? a.left(eq) : a;
        QStringList* into = name == u"--where"        ? &where
                            : name == u"--controller" ? &controllers
                            : name == u"--set"        ? &sets
                                                      : nullptr;
        if (!into)
            return usage(QStringLiteral("unknown option '%1'").arg(name));
        // A value attached with '=' may be empty ("--where=Any=" yields "Any="). Otherwise the
        // next argument is consumed even if it starts with "--".
        if (eq > 0)
            *into << a.mid(eq + 1);
        else if (i + 1 < args.size())
            *into << args[++i];
        else
            return usage(QStringLiteral("option '%1' needs a value").arg(name));
    }
    if (positional.size() != 2)
        return usage(QStringLiteral("set takes DOC and OUT"));
    // Exactly one --where is needed; an empty TEXT in it is how every item is selected.
    if (where.size() != 1)
        return usage(QStringLiteral("set takes one --where FIELD=TEXT"));
    if (controllers.size() > 1)
        return usage(QStringLiteral("set takes at most one --controller"));
    if (sets.isEmpty())
        return usage(QStringLiteral("set takes at least one --set FIELD=VALUE"));

    // parse splits FIELD=TEXT and gives an empty result when the argument is not of that form.
    const auto condition = FieldAssignment::parse(where.front());
    if (!condition)
        return usage(QStringLiteral("--where takes FIELD=TEXT, not '%1'").arg(where.front()));
    const auto matchField = ItemMatch::fieldNamed(condition->field);
    if (!matchField)
        return usage(QStringLiteral("unknown --where field '%1'").arg(condition->field));

    // Every value is read and checked before the document is.
    std::vector<SetObjectFields::Value> values;
    // Tracks the columns already named, so a second --set for the same column is refused instead
    // of one value silently winning.
    QList<int> columns;
    for (const QString& s : sets) {
        const auto assignment = FieldAssignment::parse(s);
        if (!assignment)
            return usage(QStringLiteral("--set takes FIELD=VALUE, not '%1'").arg(s));
        const int column = columnNamed(assignment->field);
        const MemberInfo* member = column >= 0 ? ItemCsvColumns::member(column) : nullptr;
        // A name that is no column, or a column without a member, is refused. The Name and
        // group-member columns are refused too, even though they parse.
        if (!member || column == ItemCsvColumns::NameColumn ||
            column == ItemCsvColumns::GroupMemberColumn)
            return usage(QStringLiteral("--set cannot set '%1'").arg(assignment->field));
        if (columns.contains(column))
            return usage(QStringLiteral("--set names '%1' twice").arg(ItemCsvColumns::name(column)));
        columns << column;
        // The C locale makes reals use a point whatever the system locale: "1.5" parses as one and
        // a half.
        const auto value = ItemCsvColumns::parse(column, assignment->text, QLocale::c());
        if (!value)
            return usage(QStringLiteral("--set '%1': '%2' is not %3")
                             .arg(ItemCsvColumns::name(column), assignment->text,
                                  kindText(ItemCsvColumns::kind(column))));
        values.push_back({member->nameView, *value});
        // Only the value just added is checked, so the message names the right column. OutOfRange
        // quotes the member's allowed range, TooLong keeps the default text, and any other reason
        // describes the expected kind. It exits with 2 on stderr rather than through usage.
        if (const auto fault = ItemValueRules::check({values.back()})) {
            QString why = QStringLiteral("the text is longer than a document holds");
            if (fault->reason == ItemValueRules::Reason::OutOfRange) {
                const auto range = ItemValueRules::rangeOf(fault->member);
                why = QStringLiteral("not between %1 and %2").arg(range->minimum).arg(range->maximum);
            } else if (fault->reason != ItemValueRules::Reason::TooLong) {
                why = QStringLiteral("not %1").arg(kindText(ItemCsvColumns::kind(column)));
            }
            m_err << "plrtool: --set '" << ItemCsvColumns::name(column) << "': " << why << "\n";
            return 2;
        }
    }

    // The document is opened only after every value has passed, so a bad --set never gets as far
    // as reading DOC or saving to OUT.
    ProgramState state;
    ConfigDocument document(state);
    if (!openDocument(document, positional[0]))
        return 2;
    // Without --controller the search covers the whole tree under the root. A null root leaves
    // nothing to walk, so nothing matches.
    const TreeNode* scope = document.root();
    if (!controllers.isEmpty()) {
        // Only the root's direct children are searched for the name. A child that
        // TreeRules::controllerOf does not accept as a controller is refused like a missing one.
        TreeNode* ctrl = scope ? scope->childByText(controllers.front()) : nullptr;
        if (!TreeRules::controllerOf(ctrl)) {
            m_err << "plrtool: " << QDir::toNativeSeparators(positional[0])
                  << ": no controller named '" << controllers.front() << "'\n";
            return 2;
        }
        scope = ctrl;
    }
    const ItemMatch match(condition->text, *matchField);
    std::vector<TreeNode*> matched;
    // Only the children of each node are tested, so the scope node itself (the root or the
    // controller) is never matched. Descendants are collected in tree order.
    const std::function<void(const TreeNode&)> walk = [&](const TreeNode& node) {
        for (const auto& child : node.children()) {
            if (match.matches(*child))
                matched.push_back(child.get());
            walk(*child);
        }
    };
    if (scope)
        walk(*scope);
    // changedItems, the count printed as changed=N, is read before push hands the edit to the
    // document. It counts only the items whose values differ from the new ones.
    auto* edit = new SetItemsFields(document, matched, values, QStringLiteral("Set fields"));
    const int changed = edit->changedItems();
    document.push(edit);
    // OUT is saved even when nothing matched. A failed save exits with 2 and the document's
    // reason.
    if (!document.save(positional[1])) {
        m_err << "plrtool: " << document.errorString() << "\n";
        return 2;
    }
    m_out << "changed=" << changed << "\n";
    // Exit 1 for no match comes only after OUT has been written, as the help text states.
    return matched.empty() ? 1 : 0;
}

} // namespace pellor
