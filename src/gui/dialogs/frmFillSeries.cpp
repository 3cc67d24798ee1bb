/*
 * Fills one of four text fields of the chosen items in tree order with values generated from a
 * pattern. The items come from the selection, sorted by TreeOrder and filtered by
 * SeriesFill::itemsOf when the dialog is built. Each change of field or pattern calls showPreview,
 * which shows the first and last generated values and a status line. refusal parses the pattern
 * and plans the fill; both the preview and accept rely on it. Accepting pushes a SetItemsFields
 * command onto the document, or discards it when it would change nothing.
 */
#include "gui/dialogs/frmFillSeries.h"

#include "core/bulk/BulkTexts.h"
#include "core/bulk/SeriesFill.h"
#include "core/bulk/SetItemsFields.h"
#include "core/bulk/TreeOrder.h"
#include "core/document/ConfigDocument.h"
#include "core/document/TreeRules.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/BulkDialogLayout.h"
#include "gui/dialogs/TextLimits.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pellor {

namespace {
// text ids: 20435-20438 (the fields, in SeriesFill::kFields order)
constexpr int kFieldFirst = 20435;
constexpr int kItemCount = 20408; // text ids: 20408
} // namespace

frmFillSeries::frmFillSeries(ConfigDocument& document, const std::vector<TreeNode*>& nodes,
                             const modLocale& locale, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_document(document), m_items(SeriesFill::itemsOf(TreeOrder::sorted(nodes))),
      m_locale(locale), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmFillSeries"));
    setWindowTitle(QStringLiteral("Fill Series#20400"));
    cmbField = new QComboBox(this);
    cmbField->setObjectName(QStringLiteral("cmbField"));
    txtPattern = new QLineEdit(this);
    txtPattern->setObjectName(QStringLiteral("txtPattern"));
    txtFirst = new QLineEdit(this);
    txtFirst->setObjectName(QStringLiteral("txtFirst"));
    txtLast = new QLineEdit(this);
    txtLast->setObjectName(QStringLiteral("txtLast"));
    for (QLineEdit* preview : {txtFirst, txtLast})
        preview->setReadOnly(true);
    const BulkDialogLayout parts =
        BulkDialogLayout::build(this, {{"&Field : #20401", cmbField},
                                       {"&Pattern : #20402", txtPattern},
                                       {"First value : #20403", txtFirst},
                                       {"Last value : #20404", txtLast}});
    lblStatus = parts.status;
    cmdOK = parts.ok;
    cmdCancel = parts.cancel;
    txtPattern->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);

    LocalizeForm(m_locale, this);
    txtPattern->setToolTip(m_locale.GetString(20407));
    // Combo entry i gets text kFieldFirst + i, so the combo index matches SeriesFill::kFields[i].
    for (int i = 0; i < int(std::size(SeriesFill::kFields)); ++i)
        cmbField->addItem(m_locale.GetString(kFieldFirst + i));
    AccessibleNames::nameControls(this);
    lblStatus->setAccessibleName(m_locale.GetString(20400));
    limitTextsToDocument(this, m_locale, m_prompter);

    connect(cmbField, &QComboBox::currentIndexChanged, this, &frmFillSeries::showPreview);
    connect(txtPattern, &QLineEdit::textChanged, this, &frmFillSeries::showPreview);
    showPreview();
}

// A parse error gives the text for that error, and a refused plan gives a message naming the
// offending item and value; otherwise the result is empty, and the planned values are moved into
// values when it is not null.
QString frmFillSeries::refusal(std::vector<QString>* values) const {
    SeriesPattern::Error error = SeriesPattern::Error::None;
    const auto pattern = SeriesPattern::parse(txtPattern->text(), &error);
    if (!pattern)
        return m_locale.GetString(BulkTexts::patternError(error));
    // qBound keeps the index within the four fields, so an index of -1 selects the first field.
    const SeriesFill::Field field = SeriesFill::kFields[qBound(0, cmbField->currentIndex(), 3)];
    SeriesFill::Plan plan = SeriesFill::plan(*pattern, field, m_items);
    if (!plan.accepted())
        return m_locale.GetStringArgs(
            BulkTexts::fillRefusal(plan.reason),
            {TreeRules::itemReference(m_items[size_t(plan.offending)]), plan.offendingValue});
    if (values)
        *values = std::move(plan.values);
    return {};
}

QString frmFillSeries::statusText() const {
    return lblStatus->text();
}

void frmFillSeries::showPreview() {
    const auto pattern = SeriesPattern::parse(txtPattern->text());
    // A value is empty when the pattern does not parse, the index is negative or the pattern
    // yields no value there; with no items the last index is -1.
    const auto at = [&](qsizetype index) {
        const auto value = pattern && index >= 0 ? pattern->value(index) : std::nullopt;
        return value ? value->trimmed() : QString();
    };
    txtFirst->setText(at(0));
    // With 5 items the previews are the values at index 0 and index 4.
    txtLast->setText(at(qsizetype(m_items.size()) - 1));
    const QString refused = refusal();
    lblStatus->setText(refused.isEmpty()
                           ? m_locale.GetStringArgs(kItemCount, {QString::number(m_items.size())})
                           : refused);
}

void frmFillSeries::accept() {
    std::vector<QString> values;
    // The pattern is planned again here, not taken from the preview, so the values pushed match
    // the current field and pattern.
    const QString refused = refusal(&values);
    // On refusal the message is shown, the focus returns to the pattern and the dialog stays open.
    if (!refused.isEmpty()) {
        m_locale.ShowMessage(m_prompter, refused);
        txtPattern->setFocus();
        return;
    }
    const SeriesFill::Field field = SeriesFill::kFields[qBound(0, cmbField->currentIndex(), 3)];
    SeriesFill::Plan plan;
    plan.values = std::move(values);
    auto* fill = new SetItemsFields(
        m_document, SeriesFill::values(plan, field, m_items),
        m_locale.GetStringArgs(BulkTexts::kFillSeriesItems, {QString::number(m_items.size())}));
    // A command that would change nothing is deleted, so no empty step reaches the document.
    if (fill->changesNothing())
        delete fill;
    else
        m_document.push(fill);
    // The dialog closes whether or not a command was pushed.
    QDialog::accept();
}

} // namespace pellor
