/*
 * Builds the filter strip above the tree: the text box fills the first row, and the field chooser
 * and the match count share the row below it. Typing emits filterChanged with the text and the
 * chosen field, while changing the field emits it only when the box holds text. Every label comes
 * from the text source by id, so retranslate has to run before the texts read right and again
 * whenever the language changes. An event filter on the box makes Esc clear text that is there.
 */
#include "gui/editor/FindBar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace pellor {

namespace {

// Text ids.
enum : int {
    kBoxName = 20105,
    kPlaceholder = 20106,
    kFieldName = 20107,
    // retranslate gives chooser row i the text kFirstField + i, so ids 20108 to 20113 must follow
    // the order of kFields.
    kFirstField = 20108, // Any, Name, Variable Name, Description, Link Item, EU Unit
    kStatusName = 20140,
    kBoxTip = 20139,
};

constexpr ItemMatch::Field kFields[] = {
    ItemMatch::Field::Any,         ItemMatch::Field::Name,     ItemMatch::Field::VariableName,
    ItemMatch::Field::Description, ItemMatch::Field::LinkItem, ItemMatch::Field::EuUnit};

} // namespace

FindBar::FindBar(TextSource text, QWidget* parent) : QWidget(parent), m_text(std::move(text)) {
    setObjectName(QStringLiteral("fraFind"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(1);
    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("txtFind"));
    m_box->setClearButtonEnabled(true);
    m_box->installEventFilter(this);
    m_field = new QComboBox(this);
    m_field->setObjectName(QStringLiteral("cmbFindField"));
    for (ItemMatch::Field f : kFields)
        m_field->addItem(ItemMatch::fieldName(f), int(f));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblFindStatus"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The box takes the pane's width; the field chooser and the count share the line below,
    // so a narrow tree pane still shows the text typed.
    m_box->setMinimumWidth(60);
    m_field->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_status->setMinimumWidth(0);
    // Ignored lets a long count shrink with the pane instead of widening it; showStatus also puts
    // the whole text in the tooltip for when it is cut off.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_box, 0, 0, 1, 2);
    layout->addWidget(m_field, 1, 0);
    layout->addWidget(m_status, 1, 1);
    layout->setColumnStretch(1, 1);
    // This fires on every keystroke and also when clear() empties the box, so clearing removes the
    // filter.
    connect(m_box, &QLineEdit::textChanged, this, [this] { emit filterChanged(this->text(), field()); });
    connect(m_field, &QComboBox::currentIndexChanged, this, [this] {
        if (!this->text().isEmpty())
            emit filterChanged(this->text(), field());
    });
}

QString FindBar::text() const {
    return m_box->text();
}

ItemMatch::Field FindBar::field() const {
    return ItemMatch::Field(m_field->currentData().toInt());
}

void FindBar::setField(ItemMatch::Field field) {
    m_field->setCurrentIndex(m_field->findData(int(field)));
}

void FindBar::focusBox() {
    m_box->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    m_box->selectAll();
}

void FindBar::clear() {
    m_box->clear();
}

void FindBar::showStatus(const QString& status) {
    m_status->setText(status);
    m_status->setToolTip(status);
}

void FindBar::retranslate() {
    m_box->setAccessibleName(m_text(kBoxName));
    m_box->setPlaceholderText(m_text(kPlaceholder));
    m_box->setToolTip(m_text(kBoxTip));
    m_field->setAccessibleName(m_text(kFieldName));
    for (int i = 0; i < m_field->count(); ++i)
        m_field->setItemText(i, m_text(kFirstField + i));
    m_status->setAccessibleName(m_text(kStatusName));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !m_box->text().isEmpty()) {
        clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pellor
