#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pellor {

class TreeNode;

// The link pop-up: while it is open, the user builds an item's link text by clicking items in
// the tree. A borderless window, always on top, that does not block the main window.
class frmLinkSetting : public QDialog {
    Q_OBJECT

public:
    // alert: the text shown when an alias item is offered as a link.
    explicit frmLinkSetting(const QString& alert, QWidget* parent = nullptr);

    // The link text given to the pop-up and, after OK, the result.
    QString m_strLink;
    // Shows m_strLink in the text box.
    void load();
    // Adds the reference of the item at referencePath ("Engine\RC1\[G1]Temp"; without its
    // first component it is "RC1\[G1]Temp") unless the text holds it already or it is the
    // reference of the link-target item itself. An alias item is not added: the alert says
    // why.
    void SetLinkString(const QString& targetReference, const QString& referencePath, bool alias);
    void ClearAlert();
    // A click on a node of the tree while the pop-up is open: an item offers its reference
    // (its controller's path, "\" and its name) for the link of target; other nodes nothing.
    void offerNode(const TreeNode* target, const TreeNode* node);
    // Shows the pop-up with its right edge on the button's right edge and its bottom edge on
    // the button's top edge; without room above the button it opens below it, and it always
    // stays on the screen.
    void showBeside(const QWidget* button);

    QLabel* Label1;
    QPlainTextEdit* txtCreateLink;
    QLabel* lblAlert;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

signals:
    // OK: the link text to store.
    void linkAccepted(const QString& link);
    // The pop-up went away (OK, Cancel or closed).
    void unloaded();

protected:
    void done(int result) override;

private:
    QString m_alert;
};

} // namespace pellor
