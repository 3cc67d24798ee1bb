/*
 * Creates the named controls and labels of the pages and lays them out, and adds small helpers for
 * lists, enabling and comparing stored values. addRow and addCell make each label its control's
 * buddy and tag it with a labelColumn property. alignLabels later reads that property, and the row
 * widget's object name lets the accessible-name pass share a label across a row.
 */
#include "gui/widgets/PageControls.h"

#include "gui/widgets/EnableControl.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace pellor::PageControls {

QLineEdit* textBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QCheckBox* checkBox(const QString& name, const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(caption ? QString::fromUtf8(caption) : QString(), parent);
    box->setObjectName(name);
    return box;
}

QComboBox* dropDown(const QString& name, QWidget* parent, bool editable) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    // With a minimum contents length of 6, the box asks room for about six characters rather than
    // its longest entry; keepEntriesWhole can raise that.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
    return box;
}

QPushButton* button(const QString& name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    // Not auto-default, so Enter in a page's text box does not press the nearest button.
    b->setAutoDefault(false);
    return b;
}

QLabel* valueLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(160);
    return label;
}

QLabel* captionLabel(const QString& caption, const QString& name, QWidget* buddy,
                     QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QLabel* noteLabel(const QString& caption, const QString& name, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QLabel* labelFor(QWidget* control, const char* caption) {
    // The label joins the control's parent, so the control must already have one.
    auto* label = new QLabel(QString::fromUtf8(caption), control->parentWidget());
    label->setObjectName(QStringLiteral("lbl_") + control->objectName());
    label->setBuddy(control);
    return label;
}

void addCell(QGridLayout* grid, int row, int column, QWidget* buddy, const char* caption,
             QWidget* field, int span) {
    QLabel* label = labelFor(buddy, caption);
    // Recorded for alignLabels, which widens only the labels of column 0.
    label->setProperty("labelColumn", column);
    grid->addWidget(label, row, column);
    grid->addWidget(field ? field : buddy, row, column + 1, 1, span);
}

void alignLabels(QWidget* page) {
    int widest = 0;
    QList<QLabel*> first;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // Labels without a buddy are skipped. A buddied label with no labelColumn property reads
        // as column 0 and is aligned too, as captionLabel's labels are.
        if (!label->buddy() || label->property("labelColumn").toInt() != 0)
            continue;
        label->setMinimumWidth(0);
        widest = std::max(widest, label->sizeHint().width());
        first.append(label);
    }
    for (QLabel* label : first)
        label->setMinimumWidth(widest);
}

void addRow(QFormLayout* form, QWidget* buddy, const char* caption, QWidget* field) {
    QLabel* label = labelFor(buddy, caption);
    label->setProperty("labelColumn", 0);
    form->addRow(label, field ? field : buddy);
}

QWidget* rowOf(QWidget* parent, std::initializer_list<QWidget*> controls, QWidget* stretch) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("row")); // its label names every control in it
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controls) {
        c->setParent(row);
        layout->addWidget(c, c == stretch ? 1 : 0);
    }
    // Without a stretch control, the trailing stretch keeps the controls packed to the left.
    if (!stretch)
        layout->addStretch(1);
    return row;
}

void applyStates(QWidget* root, const ControlStates& states) {
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        // A key equal to root's own name selects root itself, otherwise the first descendant of
        // that name; enableControl ignores a name that finds nothing.
        QWidget* control = root->objectName() == it.key()
                               ? root
                               : root->findChild<QWidget*>(it.key());
        enableControl(control, it.value());
    }
}

void selectEntry(QComboBox* box, qint32 index) {
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

void fill(QComboBox* box, std::initializer_list<int> ids, const std::function<QString(int)>& text) {
    // Example: a list at entry 2 refilled with three ids returns to entry 2. Refilled with two,
    // index 2 is out of range and the refilled list keeps its own selection.
    const int current = box->currentIndex();
    box->clear();
    for (int id : ids)
        box->addItem(text(id));
    selectEntry(box, current);
}

void keepEntriesWhole(QComboBox* box) {
    // Measured in the list's present font: call it once the window is localised.
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    // The style adds the frame, arrow and margins around the widest text, so the minimum width
    // fits the entry as drawn.
    const QSize whole = box->style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), box);
    box->setMinimumWidth(whole.width());
}

bool sameValues(const std::vector<SetObjectFields::Value>& a,
                const std::vector<SetObjectFields::Value>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].member != b[i].member || !(a[i].value == b[i].value))
            return false;
    return true;
}

} // namespace pellor::PageControls
