#pragma once

#include "core/document/commands/SetObjectFields.h"
#include "core/rules/PageEnabling.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;
class QMenu;
class QPushButton;
class QToolBar;
class QsciScintilla;

namespace pellor {

class clsPellorController;
class modLocale;

// The script editor of a controller: its VBScript text in a code editor whose keywords are
// coloured from the keyword file "VBScript.lng", and the not-safe-mode switch, which is shown
// only when asked for (Ctrl and Shift held on the page's Edit button).
class frmScript : public QDialog {
    Q_OBJECT

public:
    // keywordFile: empty means defaultKeywordFile().
    frmScript(const modLocale& locale, PageEnabling::Variant variant, QWidget* parent = nullptr,
              const QString& keywordFile = QString());

    // "VBScript.lng" beside the executable, else the installed one in ../share/pellorconfig/.
    static QString defaultKeywordFile();
    // The not-safe-mode box is offered when both Ctrl and Shift are held.
    static bool notSafeRequested(Qt::KeyboardModifiers modifiers);

    // The editor shows the script exactly (any characters, NUL included) and the box the
    // switch; a new controller's for nullptr.
    void PrintWorkingCtrlScriptData(const clsPellorController* clsCtrl);
    // The members the user changed since the last print (compared exactly); empty when none.
    std::vector<SetObjectFields::Value> SetWorkingCtrlScriptData() const;
    std::vector<SetObjectFields::Value> values() const;
    // Puts the caret at line a, column b (0, 0: the start of the text).
    void CaretPos(int a, int b);
    // Pellor and KESTRIN: the editor and the box can be changed; other variants: read only.
    void SetModeEnableScript(qint32 lCtrlType);

    // The editor's whole text, and setting it.
    QString scriptText() const;
    void setScriptText(const QString& text);
    // The keywords read from the keyword file (lower case).
    const QStringList& keywords() const { return m_keywords; }

    // The comment commands on the lines of the selection (the caret's line without one).
    void insertComment();
    void removeComment();

    bool Cancel() const { return m_cancel; }

    QString CtrlName;
    qint32 CtrlType = 0;
    bool NotSafe = false;

    QToolBar* tbrScript;
    QsciScintilla* edrixScript;
    QCheckBox* chkNotSafeMode;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QMenu* mnuPopup;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void loadKeywords(const QString& path);
    // The editor and the box show what was printed last.
    void discardEdits();
    void commentLines(bool insert);

    const modLocale& m_locale;
    PageEnabling::Variant m_variant;
    QStringList m_keywords;
    bool m_cancel = false;
    std::vector<SetObjectFields::Value> m_printed;
};

} // namespace pellor
