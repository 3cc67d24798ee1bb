#pragma once

#include "core/bulk/MixedFields.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/rules/PageEnabling.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellor {

class ReferenceDropBox;
class clsPellorItem;

// The item page (tab 2): the engine variable, description, attribute, links, initial value
// and behaviour of one item.
class ItemPage : public QWidget {
    Q_OBJECT

public:
    explicit ItemPage(PageEnabling::Variant variant, QWidget* parent = nullptr);

    void fillLists(const std::function<QString(int)>& text);
    // Shows the item's fields; objectOption is the object option text the pop-up holds.
    void print(const clsPellorItem& item);
    // Shows several items at once: each field's common value, or where they differ an empty
    // box with mixedText as placeholder, a partly checked box, a list without an entry.
    // caption stands where the item's name does. The next print() shows one item again.
    void printSeveral(const std::vector<MixedFields::Field>& fields, const QString& mixedText,
                      const QString& caption);
    bool showsSeveral() const { return m_several; }
    void endSeveral();
    // The members whose control still shows its mixed state (nothing typed into the empty
    // box, the box still partly checked, still no entry chosen).
    std::vector<std::string_view> leftMixed() const;
    // Every field of the page when any differs from the item (texts compared as typed, stored
    // trimmed except the initial value); nothing when all are equal.
    std::vector<SetObjectFields::Value> changes(const clsPellorItem& item) const;
    ControlStates dependentStates() const;
    // Every field as the page would store it.
    std::vector<SetObjectFields::Value> values() const;
    // Until the next print the page holds nothing of a document: a write-back stores nothing.
    void forgetPrinted() { m_printed.reset(); }
    bool printed() const { return m_printed.has_value(); }
    // The page's values were just stored: they count as printed.
    void keepShown() { m_printed = values(); }
    // The whole page's enabling for an item of that type.
    ControlStates pageStates(qint32 itemType) const;

    // ---- What the property pages read and set ----
    // Empties the name label and chooses the first class (the boxes are emptied with the
    // other pages' boxes).
    void clearShown();
    qint32 attribute() const;    // the attribute list's entry
    bool enabledChecked() const; // chkItem(0)
    QString linkText() const;
    void setLinkText(const QString& link);
    // A dropped reference: the alias item's variable name, or one more link; the box takes
    // the focus.
    void takeVariableName(const QString& reference);
    void appendLink(const QString& reference);
    // Where the object option pop-up opens: below the variable frame by gap pixels, at its
    // left edge, in screen coordinates.
    QPoint objectOptionsPlace(int gap) const;
    // The link pop-up opens beside the link button.
    QWidget* linkButton() const;
    // A robot variable's fields, which are edited on its own page.
    void takeRobotVariable(bool enabled, const QString& name, qint32 classIndex,
                           const QString& objectName);

    // The controls are reached by their object names ("chkItem_0".."chkItem_6",
    // "txtItem_1".."txtItem_6", "cmbItem", "cmbAttr", "cmbInitType", "cmbForce",
    // "cmdReferObjOpt", "cmdReferLink", "cmdDetails", "lblItem_0"): the names the enabling
    // rules and the accessibility names use.

signals:
    void dependentsChanged();
    // The class list went to its first entry while the engine variable is used: the item's
    // object option is cleared.
    void objectOptionCleared();
    // The attribute list was chosen from: the page's enabling is applied again.
    void attributeChosen();
    // chkItem(0) or cmbAttr lost the focus: the item's image follows the page.
    void imageBoxLeft();
    // The link box lost the focus.
    void linkBoxLeft();
    // A reference was dropped on the variable name box (the link box).
    void variableNameDropped(const QString& text);
    void linkDropped(const QString& text);
    // The object option button, the link button, the details button was clicked.
    void objectOptionsRequested();
    void linkRequested();
    void detailsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblItem0;
    QCheckBox* chkItem[7];
    QLineEdit* txtItem[7]; // 1..6; 1 and 3 take dropped references
    ReferenceDropBox* txtVariableName;
    ReferenceDropBox* txtLinkItem;
    QGroupBox* fraVariable;
    QComboBox* cmbItem;
    QComboBox* cmbAttr;
    QComboBox* cmbInitType;
    QComboBox* cmbForce;
    QPushButton* cmdReferObjOpt;
    QPushButton* cmdReferLink;
    QPushButton* cmdDetails;

    PageEnabling::Variant m_variant;
    bool m_several = false;
    std::vector<std::string_view> m_mixed; // the members shown mixed by printSeveral
    // values() right after printing: a page nobody changed since is not written back, even
    // where it cannot show what the object holds.
    std::optional<std::vector<SetObjectFields::Value>> m_printed;
};

} // namespace pellor
