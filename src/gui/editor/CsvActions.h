#pragma once

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace pellor {

class ConfigDocument;
class ConfigTreeView;
class Prompter;
class TreeNode;
class frmExport;
class modLocale;

// Items of a controller out to a CSV file and in from one: the File-menu and pop-up
// commands. Each runs the column chooser (frmExport) after its file dialog; the work itself
// is done by the core's CsvExport and CsvImport, so the command-line tool exports and imports
// the same way. An import is one undoable step.
class CsvActions : public QObject {
    Q_OBJECT

public:
    CsvActions(ConfigDocument& document, Prompter& prompter, const modLocale& locale,
               QWidget* parent = nullptr);

    // The tree whose selection Export follows: with several items of one controller selected
    // it exports those items.
    void setTreeView(ConfigTreeView* view) { m_view = view; }
    // Exports the items of the selected controller, or the items selected when several of one
    // controller are. True when a file was written.
    bool ExportCsv();
    // The items selected when they are two or more of one controller (in tree order); empty
    // otherwise.
    std::vector<TreeNode*> selectedItemsToExport() const;
    // Imports into the controller of the selected node (the controller itself, or the one
    // its group or item belongs to). True when the import ran to its end.
    bool ImportCsv();

    // Whether Shift is held as a duplicate question is answered: that answer then holds for
    // every later duplicate of the import. The keyboard's state unless told otherwise.
    void setShiftState(std::function<bool()> shiftHeld) { m_shiftHeld = std::move(shiftHeld); }
    // The number format of reals (the user's locale unless told otherwise) and the code page
    // of the files (the locale's unless told otherwise).
    void setNumberLocale(const QLocale& locale) { m_numbers = locale; }
    void setCodePage(const QByteArray& codePage) { m_codePage = codePage; }

    // The chooser while a command shows it (for tests and the window); nullptr otherwise.
    frmExport* chooser() const;

signals:
    // The import chooser has closed, whatever happened in it: the window gives the tree the
    // focus and shows the target controller on the pages again.
    void importFinished(pellor::TreeNode* controller);

private:
    // items: the items to write, or none for every item of the chooser's controller.
    bool runExport(frmExport& chooser, const std::vector<const TreeNode*>& items);
    bool runImport(frmExport& chooser);
    void failed(const QString& detail);
    QWidget* parentWidget() const;

    ConfigDocument& m_document;
    Prompter& m_prompter;
    const modLocale& m_locale;
    std::function<bool()> m_shiftHeld;
    QLocale m_numbers;
    QByteArray m_codePage = QByteArrayLiteral("System");
    QPointer<frmExport> m_chooser;
    ConfigTreeView* m_view = nullptr;
    bool m_succeeded = false;
};

} // namespace pellor
