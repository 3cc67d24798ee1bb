/*
 * Runs the CSV export and import commands: each picks a controller node, asks for a file through a
 * frmExport chooser, then runs that chooser modally with a callback that does the file work
 * through CsvExport or CsvImport. The callback sets m_succeeded, which the command returns once
 * exec ends, and m_chooser points at the chooser just while exec runs. Failures go through failed,
 * which logs any detail and shows a localized message, and the document's counters are
 * re-announced after either command, whether the chooser ran its work or was closed.
 */
#include "gui/editor/CsvActions.h"

#include "core/bulk/TreeOrder.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/exchange/CsvExport.h"
#include "core/exchange/CsvImport.h"
#include "core/model/TreeNode.h"
#include "core/platform/PellorLog.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/dialogs/frmExport.h"
#include "gui/editor/ConfigTreeView.h"
#include "gui/widgets/Hourglass.h"

#include <QFile>
#include <QGuiApplication>
#include <QWidget>

namespace pellor {

namespace {

// text ids: 20040
constexpr int kImportEditName = 20040;

} // namespace

frmExport* CsvActions::chooser() const {
    return m_chooser;
}

CsvActions::CsvActions(ConfigDocument& document, Prompter& prompter, const modLocale& locale,
                       QWidget* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_locale(locale),
      m_shiftHeld(
          [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }) {}

QWidget* CsvActions::parentWidget() const {
    return qobject_cast<QWidget*>(parent());
}

void CsvActions::failed(const QString& detail) {
    // Without a detail the message is text 206 alone; with one, the detail is logged and also
    // shown after a blank line.
    if (!detail.isEmpty())
        qCWarning(lcPellor).noquote() << "CSV:" << detail;
    const QString text = detail.isEmpty()
                             ? m_locale.GetString(206)
                             : m_locale.GetString(206) + QStringLiteral("\n\n") + detail;
    m_locale.ShowMessage(m_prompter, text, MessageStyle::OkOnly + MessageStyle::Exclamation, 207);
}

std::vector<TreeNode*> CsvActions::selectedItemsToExport() const {
    // Fewer than two selected rows can never give a multi-item export, so the tree order and
    // controller checks are skipped.
    if (!m_view || m_view->selectedCount() < 2)
        return {};
    std::vector<TreeNode*> items;
    const TreeNode* ctrl = nullptr;
    // Walks in tree order so the file lists the items as the tree does; non-items are skipped
    // rather than rejected.
    for (TreeNode* node : TreeOrder::sorted(m_view->selectedNodes())) {
        if (!TreeRules::itemOf(node))
            continue;
        const TreeNode* owner = TreeRules::GetParentController(node);
        // ctrl is still null for the first item, so that item only records its controller; any
        // later item under another controller gives up on the whole selection.
        if (ctrl && owner != ctrl)
            return {}; // a file holds the items of one controller
        ctrl = owner;
        items.push_back(node);
    }
    // Dropping non-items can leave one item, e.g. an item and a group selected: that counts as no
    // multi-item export, so the caller falls back to the selected node.
    return items.size() > 1 ? items : std::vector<TreeNode*>{};
}

bool CsvActions::ExportCsv() {
    const std::vector<TreeNode*> selected = selectedItemsToExport();
    // With no multi-item selection the document's selected node is used as is, and it must pass
    // TreeRules::controllerOf.
    TreeNode* node = selected.empty() ? m_document.selectedNode()
                                      : TreeRules::GetParentController(selected.front());
    if (!TreeRules::controllerOf(node))
        return false;
    frmExport chooser(m_locale, parentWidget());
    chooser.SetMode(frmExport::Export);
    chooser.SetControllerNode(node);
    if (!chooser.SaveDlgExportFile(m_prompter))
        return false;
    // Cleared first so a chooser closed without running its callback makes the command return
    // false.
    m_succeeded = false;
    const std::vector<const TreeNode*> items(selected.begin(), selected.end());
    // The lambda holds items by reference; this is sound because exec returns before items leaves
    // scope.
    chooser.setRun([this, &items](frmExport& c) { return runExport(c, items); });
    m_chooser = &chooser;
    chooser.exec();
    m_chooser = nullptr;
    emit m_document.countersChanged();
    return m_succeeded;
}

bool CsvActions::runExport(frmExport& chooser, const std::vector<const TreeNode*>& items) {
    bool ok = false;
    QString detail;
    {
        Hourglass busy;
        CsvExport exporter(m_numbers, m_codePage);
        // No items means every item of the chooser's controller is written.
        if (items.empty()) {
            ok = exporter.WriteExportFile(*chooser.controllerNode(), chooser.chosenColumns(),
                                          chooser.FilePath());
        } else {
            ok = exporter.WriteExportFile(items, chooser.chosenColumns(), chooser.FilePath());
        }
        detail = exporter.errorString();
    }
    if (!ok) {
        failed(detail);
        return false;
    }
    m_succeeded = true;
    m_locale.ShowMessage(m_prompter, 204, MessageStyle::OkOnly + MessageStyle::Information, 205);
    return true;
}

bool CsvActions::ImportCsv() {
    TreeNode* node = m_document.selectedNode();
    if (!node)
        return false;
    TreeNode* target =
        TreeRules::groupOf(node) ? node->parent() : TreeRules::GetParentController(node);
    if (!TreeRules::controllerOf(target))
        return false;
    frmExport chooser(m_locale, parentWidget());
    chooser.SetMode(frmExport::Import);
    chooser.SetControllerNode(target);
    if (!chooser.OpenDlgImportFile(m_prompter))
        return false;
    {
        // Opened and closed in its own scope just to prove the file is readable, so text 215
        // appears before any column is chosen.
        QFile probe(chooser.FilePath());
        if (!probe.open(QIODevice::ReadOnly)) {
            m_locale.ShowMessage(m_prompter, 215);
            return false;
        }
    }
    m_succeeded = false;
    chooser.setRun([this](frmExport& c) { return runImport(c); });
    m_chooser = &chooser;
    chooser.exec();
    m_chooser = nullptr;
    // Marked modified and announced whatever happened in the chooser, including a cancel.
    m_document.markModified();
    emit m_document.countersChanged();
    emit importFinished(target);
    return m_succeeded;
}

bool CsvActions::runImport(frmExport& chooser) {
    TreeNode* target = chooser.controllerNode();
    auto progress = [&chooser](qsizetype done, qsizetype total) {
        chooser.showProgress(done, total);
    };
    // Held in an optional so the busy cursor can be ended before a message box, both after a
    // failed read and after applying the rows.
    auto busy = std::make_optional<Hourglass>();
    CsvImport importer(m_numbers, m_codePage);
    if (!importer.ReadImportFile(chooser.FilePath())) {
        busy.reset();
        // A header failure shows text 221 first, then the general failure message.
        if (importer.headerFailed())
            m_locale.ShowMessage(m_prompter, 221);
        failed(importer.errorString());
        return false;
    }
    // Shift held while answering makes the answer hold for the rest of this import.
    std::optional<CsvImport::Answer> forAll;
    auto question = [this, &forAll](const QString& name) {
        // Once an answer holds for all, no more questions are asked. Yes means Update and any
        // other button Skip; e.g. No with Shift held on the first duplicate skips every later one
        // silently.
        if (forAll)
            return *forAll;
        const int pressed = m_locale.ShowMessage(
            m_prompter, 208, MessageStyle::YesNo + MessageStyle::Information, 210, {name});
        const auto answer =
            pressed == MessageResult::Yes ? CsvImport::Answer::Update : CsvImport::Answer::Skip;
        if (m_shiftHeld && m_shiftHeld())
            forAll = answer;
        return answer;
    };
    // The edit's name, text 20040 with the target's text, is passed to ApplyImportRows along with
    // the rows' question and progress callbacks.
    const bool ok = importer.ApplyImportRows(
        m_document, *target, chooser.chosenColumns(), question,
        m_locale.GetStringArgs(kImportEditName, {target->text()}), progress);
    busy.reset();
    if (!ok) {
        failed(importer.errorString());
        return false;
    }
    m_succeeded = true;
    m_locale.ShowMessage(m_prompter, 202, MessageStyle::OkOnly + MessageStyle::Information, 203);
    return true;
}

} // namespace pellor
