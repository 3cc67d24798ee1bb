#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pellor {

class clsPellorItem;

// The object option pop-up of the item page: a borderless window with one multi-line text
// of the item's object options. It keeps a working copy that the item page prints into and
// stores back from.
class frmObjOptSetting : public QDialog {
    Q_OBJECT

public:
    explicit frmObjOptSetting(QWidget* parent = nullptr);

    // Loads the working copy from the item (a default item's, empty, for none).
    void PrintWorkingItemObjectOption(const clsPellorItem* item);
    // The text the item's m_strSysObjOption is to hold.
    QString workingText() const;
    // Empties the working copy; the item's option follows at the next write-back.
    void ClearItemObjectOption();

    // The caption above the text (the window's name for accessibility).
    QString caption() const;

    QString CtrlName;
    QString ItemName;
    qint32 ItemType = 0;

    // The controls are reached by their object names: "lblObjopt", "txtObjectOption",
    // "cmdOK".

private:
    QLabel* lblObjopt;
    QPlainTextEdit* txtObjectOption;
    QPushButton* cmdOK;

    // The option as the item holds it, until the user edits the text (line ends CR LF).
    QString m_value;
    bool m_printing = false;

protected:
    // Closing from the window menu only hides it, like OK.
    void closeEvent(QCloseEvent* event) override;
};

} // namespace pellor
