/*
 * Builds a framed row of four line edits, with a dot label between each pair, for entering an IP
 * address, and keeps each field's limits in m_min and m_max. Each field's validator reads its
 * entry of m_max by reference, so SetFieldRange changes what can be typed without replacing the
 * validator. m_min is only enforced afterwards by applyMinimum, either on focus loss or inside
 * SetFieldRange. The control filters key and focus events of its own fields to move the caret
 * between octets, and it forwards every text change as addressChanged. Its size is fixed and is
 * recomputed by fixSize whenever the font changes.
 */
#include "gui/wizards/uctIPAddressCtrl.h"

#include "core/robot/ConnectionParameter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace pellor {

namespace {

// The size of the control: 160 by 21 pixels, taller only when the font needs it.
constexpr int FixedWidth = 160;
constexpr int FixedHeight = 21;

// One octet field: up to three digits, no value above the field's maximum.
class OctetValidator : public QValidator {
public:
    // Keeps a reference to the control's m_max entry rather than a copy, so a later SetFieldRange
    // narrows or widens the accepted values at once.
    OctetValidator(const int& maximum, QObject* parent) : QValidator(parent), m_max(maximum) {}
    // The whole text is checked on every keystroke. Empty is Intermediate so a field may be
    // cleared, and more than three characters, a non-digit or a number above the maximum is
    // refused. With a maximum of 200, typing 2, 0, 5 accepts 2 and 20 but refuses 205, leaving 20.
    // The minimum is not checked here: a prefix such as 1 has to be allowed on the way to 150, and
    // applyMinimum raises too small values later.
    State validate(QString& input, int&) const override {
        if (input.isEmpty())
            return Intermediate;
        if (input.size() > 3)
            return Invalid;
        for (QChar c : std::as_const(input)) {
            if (c < u'0' || c > u'9')
                return Invalid;
        }
        return input.toInt() <= m_max ? Acceptable : Invalid;
    }

private:
    const int& m_max;
};

} // namespace

// Fields are built left to right, with a dot label after each one except the last. Each field gets
// stretch 1, so the dots keep their natural width.
uctIPAddressCtrl::uctIPAddressCtrl(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setObjectName(QStringLiteral("uctIPAddressCtrl"));
    setAttribute(Qt::WA_StyledBackground);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    for (int i = 0; i < FieldCount; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("txtOctet_%1").arg(i));
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaxLength(3);
        // The validator is owned by its field and bound to m_max[i].
        edit->setValidator(new OctetValidator(m_max[i], edit));
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->installEventFilter(this);
        // textEdited fires only for user edits, so SetIPAddress never triggers the auto-advance.
        // The caret check keeps an edit in the middle of a full field, such as 12 becoming 152
        // with the caret at 2, from jumping away.
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            // A third digit completes the octet: go on to the next one.
            if (text.size() == 3 && i + 1 < FieldCount && m_fields[i]->cursorPosition() == 3)
                moveTo(i + 1);
        });
        // textChanged also fires for programmatic text, so SetIPAddress, Clear and the range
        // clamps emit addressChanged too, once for each field whose text actually changes.
        connect(edit, &QLineEdit::textChanged, this, &uctIPAddressCtrl::addressChanged);
        m_fields[i] = edit;
        layout->addWidget(edit, 1);
        if (i + 1 < FieldCount) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setObjectName(QStringLiteral("lblDot_%1").arg(i));
            dot->setAlignment(Qt::AlignCenter);
            m_dots[i] = dot;
            layout->addWidget(dot);
        }
    }
    // Focus given to the control is passed to the first field. StrongFocus lets both Tab and
    // clicks reach it.
    setFocusProxy(m_fields[0]);
    setFocusPolicy(Qt::StrongFocus);
    // The default address is set before any outside receiver can be connected, so this first round
    // of addressChanged reaches nobody outside.
    SetIPAddress(127, 0, 0, 1);
    fixSize();
}

void uctIPAddressCtrl::fixSize() {
    // For example, a 13-pixel font line with a 1-pixel frame needs 13 + 2 + 4 = 19, so the height
    // stays 21, while a 20-pixel line needs 26. The width stays 160 either way.
    const int needed = fontMetrics().height() + 2 * frameWidth() + 4;
    setFixedSize(FixedWidth, qMax(FixedHeight, needed));
}

// Values are checked only against 0 to 255, not against limits set by SetFieldRange. A value of
// 300 or -1 leaves that field empty.
void uctIPAddressCtrl::SetIPAddress(int first, int second, int third, int fourth) {
    const int values[FieldCount] = {first, second, third, fourth};
    for (int i = 0; i < FieldCount; ++i) {
        const bool valid = values[i] >= 0 && values[i] <= 255;
        m_fields[i]->setText(valid ? QString::number(values[i]) : QString());
    }
}

// Each field is read through ConnectionParameter::octet. A field it cannot read yields 0, so a
// partly blank control reads as 0 in those places.
void uctIPAddressCtrl::GetIPAddress(int& first, int& second, int& third, int& fourth) const {
    int values[FieldCount];
    for (int i = 0; i < FieldCount; ++i)
        values[i] = ConnectionParameter::octet(m_fields[i]->text()).value_or(0);
    first = values[0];
    second = values[1];
    third = values[2];
    fourth = values[3];
}

// Each field that held text emits addressChanged when it is cleared.
void uctIPAddressCtrl::Clear() {
    for (QLineEdit* edit : m_fields)
        edit->clear();
}

bool uctIPAddressCtrl::IsBlank() const {
    for (const QLineEdit* edit : m_fields) {
        if (!edit->text().isEmpty())
            return false;
    }
    return true;
}

// Indices outside 0 to 3 are ignored. Otherwise the field gets focus with its text selected, just
// as Tab does.
void uctIPAddressCtrl::SetFieldFocus(int field) {
    if (field < 0 || field >= FieldCount)
        return;
    moveTo(field);
}

// Note the argument order: maximum before minimum. The maximum is clamped to 0..255 and the
// minimum to 0..maximum, so SetFieldRange(0, 300, -5) gives 0..255 and SetFieldRange(0, 100, 150)
// gives 100..100. The current text is then clamped both ways at once, without waiting for focus
// loss.
void uctIPAddressCtrl::SetFieldRange(int field, int maximum, int minimum) {
    if (field < 0 || field >= FieldCount)
        return;
    m_max[field] = qBound(0, maximum, 255);
    m_min[field] = qBound(0, minimum, m_max[field]);
    const std::optional<int> value = ConnectionParameter::octet(m_fields[field]->text());
    if (value && *value > m_max[field])
        m_fields[field]->setText(QString::number(m_max[field]));
    applyMinimum(field);
}

void uctIPAddressCtrl::setFontBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void uctIPAddressCtrl::setFontItalic(bool italic) {
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}

void uctIPAddressCtrl::setFontName(const QString& name) {
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

// A size of zero or less is ignored. Every font setter goes through setFont, and the FontChange
// event that follows makes changeEvent resize the control.
void uctIPAddressCtrl::setFontSize(qreal points) {
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

// Returns -1 for any watched object that is not one of the four fields, and eventFilter passes
// such objects on unchanged.
int uctIPAddressCtrl::indexOf(QObject* field) const {
    for (int i = 0; i < FieldCount; ++i) {
        if (m_fields[i] == field)
            return i;
    }
    return -1;
}

// Selecting the whole text lets the next digits replace the octet instead of being appended, which
// the three-character limit would otherwise block.
void uctIPAddressCtrl::moveTo(int field) {
    QLineEdit* edit = m_fields[field];
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
}

// Empty or unreadable text is left alone, and only a number below the field's minimum is raised.
void uctIPAddressCtrl::applyMinimum(int field) {
    const std::optional<int> value = ConnectionParameter::octet(m_fields[field]->text());
    if (value && *value < m_min[field])
        m_fields[field]->setText(QString::number(m_min[field]));
}

bool uctIPAddressCtrl::eventFilter(QObject* watched, QEvent* event) {
    const int index = indexOf(watched);
    if (index < 0)
        return QFrame::eventFilter(watched, event);
    // Focus loss is not consumed: the minimum is applied and the base filter still runs.
    if (event->type() == QEvent::FocusOut) {
        applyMinimum(index);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl or Alt are left to their default handling.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // From the last field Tab is not consumed, so the normal focus chain takes the focus out
        // of the control.
        if (key->key() == Qt::Key_Tab && plain && !(key->modifiers() & Qt::ShiftModifier) &&
            index + 1 < FieldCount) {
            moveTo(index + 1);
            return true;
        }
        // Shift+Tab may arrive either as Backtab or as Tab with Shift. From the first field it is
        // passed on.
        if ((key->key() == Qt::Key_Backtab ||
             (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier))) &&
            index > 0) {
            moveTo(index - 1);
            return true;
        }
        if (key->text() == u"." || key->key() == Qt::Key_Period) {
            // The separator is never typed into a field. It moves on from a field that holds a
            // number, so that a dot typed after a field filled itself does not skip one.
            if (index + 1 < FieldCount && !m_fields[index]->text().isEmpty())
                moveTo(index + 1);
            return true;
        }
        // Backspace in an empty field jumps to the end of the previous field without deleting
        // anything there, because the key is consumed.
        if (key->key() == Qt::Key_Backspace && m_fields[index]->text().isEmpty() && index > 0) {
            QLineEdit* previous = m_fields[index - 1];
            previous->setFocus(Qt::BacktabFocusReason);
            previous->setCursorPosition(int(previous->text().size()));
            return true;
        }
        // Arrow keys cross into the neighbouring field only at the edge of the text, landing at
        // its near end. Anywhere else they move the caret within the field as usual.
        if (key->key() == Qt::Key_Right && plain && index + 1 < FieldCount &&
            m_fields[index]->cursorPosition() == m_fields[index]->text().size()) {
            m_fields[index + 1]->setFocus(Qt::TabFocusReason);
            m_fields[index + 1]->setCursorPosition(0);
            return true;
        }
        if (key->key() == Qt::Key_Left && plain && index > 0 &&
            m_fields[index]->cursorPosition() == 0) {
            QLineEdit* previous = m_fields[index - 1];
            previous->setFocus(Qt::BacktabFocusReason);
            previous->setCursorPosition(int(previous->text().size()));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// The size is refitted before the base class handles the change.
void uctIPAddressCtrl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        fixSize();
    QFrame::changeEvent(event);
}

} // namespace pellor
