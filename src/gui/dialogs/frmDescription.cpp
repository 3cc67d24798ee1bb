/*
 * Shows a UPnP device description as a two-column grid, with row 0 as headers and rows 1 to 11
 * pairing each name in UpnpDescription::kRows with the value read from the workspace. A borderless
 * line edit laid over a value cell does the editing. Double-clicking, typing on the grid or moving
 * to a cell starts it. Enter, losing focus, changing cell, scrolling or closing ends it. When an
 * edit ends, the text is checked by UpnpDescription::fitsCell and written back to the row in
 * m_editRow. m_printed keeps the values of the last print so that only edited values are handed
 * back. m_ending stops the focus changes caused by hiding the box or showing a message from ending
 * the same edit twice.
 */
#include "gui/dialogs/frmDescription.h"

#include "core/document/DetailValues.h"
#include "core/model/ClassInfo.h"
#include "core/model/clsPellorWorkspace.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/rules/UpnpDescription.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/TextLimits.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pellor {

namespace {
// text ids: 183-197
constexpr int kWriteFailed = 196;
constexpr int kTooLong = 197;
constexpr int kTwipsPerPixel = 15;
// Minimum sizes are given in twips and turned into pixels, for example 1800 / 15 = 120 for the
// name column, 3960 / 15 = 264 for the value column and 300 / 15 = 20 for a row.
constexpr int kNameWidth = 1800 / kTwipsPerPixel;
constexpr int kValueWidth = 3960 / kTwipsPerPixel;
constexpr int kRowHeight = 300 / kTwipsPerPixel;

// Looks the member up by name in the workspace's class info and reads it through its getter; an
// unknown member or one without a getter gives an empty string.
QString memberValue(const clsPellorWorkspace& ws, std::string_view member) {
    const MemberInfo* info = ws.classInfo().find(member);
    return info && info->get ? info->get(ws).text() : QString();
}
} // namespace

frmDescription::frmDescription(const modLocale& locale, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_locale(locale), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmDescription"));
    setWindowTitle(QStringLiteral("UPnP Device Description#7000"));
    // With kRows = 12 there is one header row and eleven value rows.
    gridDesc = new QTableWidget(kRows, 2, this);
    gridDesc->setObjectName(QStringLiteral("gridDesc"));
    gridDesc->horizontalHeader()->hide();
    gridDesc->verticalHeader()->hide();
    gridDesc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridDesc->setSelectionMode(QAbstractItemView::SingleSelection);
    gridDesc->setTabKeyNavigation(false);
    // The box is a child of the viewport because visualRect gives cell rectangles in viewport
    // coordinates, so a cell's rectangle can be used directly as the box's geometry.
    txtInput = new QLineEdit(gridDesc->viewport());
    txtInput->setObjectName(QStringLiteral("txtInput"));
    txtInput->setFrame(false);
    txtInput->hide();
    OKButton = new QPushButton(QStringLiteral("OK#7001"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gridDesc, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    layout->addLayout(buttons);
    LocalizeForm(m_locale, this);
    gridDesc->setAccessibleName(m_locale.GetString(7000));
    txtInput->setAccessibleName(m_locale.GetString(UpnpDescription::kValueHeaderId));
    AccessibleNames::nameControls(this);
    limitTextsToDocument(this, m_locale, m_prompter);

    // All three filters go to eventFilter: the grid's keys start editing, mouse presses on the
    // viewport are held back while a value is refused, and the box handles Enter and focus-out.
    gridDesc->installEventFilter(this);
    gridDesc->viewport()->installEventFilter(this);
    txtInput->installEventFilter(this);
    connect(gridDesc, &QTableWidget::cellDoubleClicked, this, [this] {
        // Only rows 2 and up start editing on a double click.
        if (gridDesc->currentRow() >= 2)
            BeginCellEdit();
    });
    connect(gridDesc, &QTableWidget::currentCellChanged, this, [this] {
        // A refused value keeps the grid on the cell it is typed in.
        if (!EndCellEdit(true))
            keepEditedCellCurrent();
    });
    // Scrolling ends the edit; if the value is refused, the box is moved onto the cell's new
    // position so it stays over the row it edits.
    for (QScrollBar* bar : {gridDesc->verticalScrollBar(), gridDesc->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!EndCellEdit(true))
                txtInput->setGeometry(gridDesc->visualRect(gridDesc->model()->index(m_editRow, 1)));
        });
    connect(OKButton, &QPushButton::clicked, this, &frmDescription::accept);
    PrintWorkingUPnPDescriptionData(nullptr);
}

void frmDescription::ResetDescriptionGrid() {
    txtInput->hide();
    gridDesc->clear();
    gridDesc->setRowCount(kRows);
    gridDesc->setColumnCount(2);
    // A row is at least 20 pixels tall, or the font height plus 6 if that is more; a 16-pixel font
    // gives 22.
    const int rowHeight = std::max(kRowHeight, fontMetrics().height() + 6);
    for (int r = 0; r < kRows; ++r)
        gridDesc->setRowHeight(r, rowHeight);
    // Both columns are at least their twips minimum, widened to 10 and 22 widths of 'M' for larger
    // fonts.
    gridDesc->setColumnWidth(0, std::max(kNameWidth, fontMetrics().horizontalAdvance(QLatin1Char('M')) * 10));
    gridDesc->setColumnWidth(1, std::max(kValueWidth, fontMetrics().horizontalAdvance(QLatin1Char('M')) * 22));
    const QBrush fixed = palette().button();
    // Header cells are enabled but not selectable and use the button colour, so they read as fixed
    // labels.
    const auto header = [&](int row, int column, const QString& text, Qt::Alignment align) {
        auto* cell = new QTableWidgetItem(text);
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(fixed);
        cell->setTextAlignment(align | Qt::AlignVCenter);
        gridDesc->setItem(row, column, cell);
    };
    header(0, 0, m_locale.GetString(UpnpDescription::kCornerId), Qt::AlignHCenter);
    header(0, 1, m_locale.GetString(UpnpDescription::kValueHeaderId), Qt::AlignHCenter);
    for (int r = 1; r < kRows; ++r) {
        header(r, 0, m_locale.GetString(UpnpDescription::kRows[size_t(r - 1)].nameId), Qt::AlignLeft);
        auto* value = new QTableWidgetItem;
        value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        value->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Row 1's value cell takes the header colour as well.
        if (r == 1)
            value->setBackground(fixed);
        gridDesc->setItem(r, 1, value);
    }
    // Names longer in some languages ("Presentation URL") widen their column to stay whole.
    const int margin = gridDesc->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, gridDesc) + 1;
    int nameWidth = gridDesc->columnWidth(0);
    for (int r = 0; r < kRows; ++r)
        nameWidth = std::max(nameWidth, gridDesc->fontMetrics().horizontalAdvance(gridDesc->item(r, 0)->text()) +
                                            2 * margin + 2);
    gridDesc->setColumnWidth(0, nameWidth);
    // The minimum width holds both columns, the frame on each side and a vertical scroll bar, and
    // the height holds all twelve rows, so the whole grid shows without scrolling.
    const int width = gridDesc->columnWidth(0) + gridDesc->columnWidth(1) + 2 * gridDesc->frameWidth() +
                      gridDesc->verticalScrollBar()->sizeHint().width();
    const int height = rowHeight * kRows + 2 * gridDesc->frameWidth();
    gridDesc->setMinimumSize(width, height);
    // Without the blocker, setting the current cell would emit currentCellChanged and run
    // EndCellEdit during a rebuild.
    const QSignalBlocker block(gridDesc);
    gridDesc->setCurrentCell(2, 1);
}

void frmDescription::PrintWorkingUPnPDescriptionData(const clsPellorWorkspace* clsWS) {
    clsPellorWorkspace fresh;
    // With nullptr a default-constructed workspace supplies the values.
    const clsPellorWorkspace& ws = clsWS ? *clsWS : fresh;
    ResetDescriptionGrid();
    for (int r = 1; r < kRows; ++r)
        gridDesc->item(r, 1)->setText(memberValue(ws, UpnpDescription::kRows[size_t(r - 1)].member));
    // The snapshot taken right after printing is what SetWorkingUPnPDescriptionData compares
    // against.
    m_printed = values();
}

QString frmDescription::cellText(int row) const {
    const QTableWidgetItem* cell = gridDesc->item(row, 1);
    return cell ? cell->text() : QString();
}

// One entry per value row, in kRows order, each pairing the member name with the cell text.
std::vector<SetObjectFields::Value> frmDescription::values() const {
    std::vector<SetObjectFields::Value> v;
    for (int r = 1; r < kRows; ++r)
        v.push_back({UpnpDescription::kRows[size_t(r - 1)].member, cellText(r)});
    return v;
}

std::vector<SetObjectFields::Value> frmDescription::SetWorkingUPnPDescriptionData() const {
    // Passes the current values and the printed snapshot to DetailValues::edited.
    return DetailValues::edited(values(), m_printed);
}

bool frmDescription::isEditing() const {
    return !txtInput->isHidden();
}

// The edit is tied to the row in m_editRow, not to the grid's current cell, which may move before
// the edit ends.
void frmDescription::BeginCellEdit() {
    const int row = gridDesc->currentRow();
    const int column = gridDesc->currentColumn();
    // Only value cells in rows 1 and up can be edited.
    if (row < 1 || column != 1)
        return;
    const QRect cell = gridDesc->visualRect(gridDesc->model()->index(row, column));
    txtInput->setGeometry(cell);
    m_editRow = row;
    txtInput->setText(cellText(row));
    txtInput->show();
    txtInput->setFocus(Qt::OtherFocusReason);
    // The text is not selected and the caret sits at its end, so a key passed on from the grid is
    // added to the text and does not replace it.
    txtInput->deselect();
    txtInput->setCursorPosition(int(txtInput->text().size()));
}

bool frmDescription::StoreCellText() {
    // The value belongs to the cell it was typed in, wherever the grid's current cell is.
    QTableWidgetItem* cell = gridDesc->item(m_editRow, 1);
    // A missing item or a row below 1 shows message 196, and nothing is written.
    if (!cell || m_editRow < 1) {
        m_locale.ShowMessage(m_prompter, kWriteFailed);
        return false;
    }
    cell->setText(txtInput->text());
    return true;
}

bool frmDescription::EndCellEdit(bool refocusGrid) {
    // Returns true with nothing to do when the box is hidden or an end is already under way.
    if (txtInput->isHidden() || m_ending)
        return true;
    if (!UpnpDescription::fitsCell(txtInput->text())) {
        // The message box takes the focus, which sends the box a FocusOut; m_ending makes that
        // nested EndCellEdit return at once, so the message does not show twice.
        m_ending = true; // the message takes the focus for a moment
        m_locale.ShowMessage(m_prompter, kTooLong);
        m_ending = false;
        txtInput->setFocus(Qt::OtherFocusReason);
        // When the focus is moving away right now, it is taken back once the move is done.
        QTimer::singleShot(0, txtInput, [this] {
            if (isEditing())
                txtInput->setFocus(Qt::OtherFocusReason);
        });
        return false;
    }
    // Hiding the focused box sends it a FocusOut, which would call EndCellEdit again without
    // m_ending.
    m_ending = true;
    txtInput->hide();
    StoreCellText();
    m_ending = false;
    // Callers pass false when the focus is already going somewhere else, such as the OK button or
    // another control.
    if (refocusGrid)
        gridDesc->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmDescription::keepEditedCellCurrent() {
    // Blocking signals keeps setCurrentCell from emitting currentCellChanged, which would run the
    // refused edit again.
    if (gridDesc->currentRow() == m_editRow && gridDesc->currentColumn() == 1)
        return;
    const QSignalBlocker block(gridDesc);
    gridDesc->setCurrentCell(m_editRow, 1);
}

bool frmDescription::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gridDesc->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        isEditing() && !UpnpDescription::fitsCell(txtInput->text())) {
        // The box has refused to be left (its focus-out came first, with the message): the
        // click must not choose another cell under it, which would refuse it a second time.
        return true;
    }
    // Navigation, Escape and modifier keys on the grid pass through; any other key starts editing
    // and is consumed, so the grid does not act on it.
    if (watched == gridDesc && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape:
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
            return QDialog::eventFilter(watched, event);
        default:
            break;
        }
        BeginCellEdit();
        const QString typed = key->text();
        // Only one printable character above a space is added; pressing "a" on a value cell opens
        // the box with the cell's text followed by "a", while a space only opens it.
        if (!txtInput->isHidden() && typed.size() == 1 && typed[0] > QLatin1Char(' ') && typed[0].isPrint())
            txtInput->insert(typed);
        return true;
    }
    if (watched == txtInput) {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            // Enter ends the edit and is consumed, so it does not also press the default OK
            // button.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                EndCellEdit(true);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost to a popup or another window does not end the edit.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                EndCellEdit(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDescription::accept() {
    // The dialog closes only when any edit in progress could be ended.
    if (EndCellEdit(false))
        QDialog::accept();
}

void frmDescription::reject() {
    // Cancelling is handled like OK, so Escape also goes through ending the edit.
    accept();
}

void frmDescription::closeEvent(QCloseEvent* event) {
    // The close is ignored here and routed through accept, so a refused value keeps the dialog
    // open.
    event->ignore();
    accept();
}

} // namespace pellor
