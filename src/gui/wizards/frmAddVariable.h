#pragma once

#include "core/robot/RobotCatalogue.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace pellor {

class modLocale;
class Prompter;

// The add-variable wizard of the KESTRIN variant. Page 0 asks for the item name, page 1 for
// the robot variable the item reads: class, kind, number, task or program name, with the
// catalogue's information text for the choice. The controller's provider, given when the
// wizard is created, chooses the model whose kinds are offered.
//
// The caller sets CurrentPage and SelectPage (and for an edit calls ReadParam), runs the
// dialog modally, and reads m_strNewItemName, m_strNewVarName, m_lNewSystemType and
// m_strNewObjectText unless Cancel is true.
class frmAddVariable : public QDialog {
    Q_OBJECT

public:
    frmAddVariable(const modLocale& locale, Prompter& prompter, const QString& provider,
                   QWidget* parent = nullptr);
    ~frmAddVariable() override;

    qint32 CurrentPage = 0;  // 0 item name, 1 variable
    bool SelectPage = false; // only the page CurrentPage, without Back
    bool Cancel = false;
    QString m_strNewItemName;
    QString m_strNewVarName;
    qint32 m_lNewSystemType = 0;
    QString m_strNewObjectText;

    // Shows a stored variable: its class, the task or program name, its kind and number.
    // A name whose kind the class does not offer is reported with message 355.
    void ReadParam(const QString& strVarName, qint32 lClassIndex, const QString& strObjectText);
    // The position in the kind list of the name's text before its first digit; -1 when
    // there is none.
    qint32 GetVarTypeListIndex(const QString& strVarName) const;

    RobotModel model() const { return m_model; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPages();
    void ShowPage(int page);
    void FillClassList();
    void FillKindList();
    void ArrangeNameBoxes();
    void cmbVariableType_Click();
    void cmdNext_Click();
    bool finish();
    void refuse(int textId);

    const modLocale& m_locale;
    Prompter& m_prompter;
    RobotModel m_model;

    QStackedWidget* m_pages = nullptr;
    std::array<QWidget*, 2> fraPage{};
    std::array<QLabel*, 2> lblCaption{};
    QLabel* lblVarName = nullptr;
    QLineEdit* txtVarName = nullptr;
    QLabel* lblClass = nullptr;
    QComboBox* cmbClass = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbVariableType = nullptr;
    QLabel* lblVarNo = nullptr;
    QLineEdit* txtVariableNo = nullptr;
    QLabel* lblTask = nullptr;
    QLineEdit* txtTaskName = nullptr;
    QLabel* lblProgram = nullptr;
    QLineEdit* txtProgName = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblKestrinVarInfo = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace pellor
