/*
 * Each time the clone dialog needs a result, it rebuilds a ClonePlan from the item and the two
 * spin box values, and it keeps none between calls. The preview runs on every value change,
 * refusal() supplies the status text or the message, and accept() uses a fresh plan before
 * pushing. The dialog therefore always works from the current values. A refused plan leaves the
 * window open. An accepted one becomes a single CloneItem command on the document's undo stack,
 * and only then does the dialog close.
 */
#include "gui/dialogs/frmClone.h"

#include "core/bulk/BulkTexts.h"
#include "core/bulk/CloneItem.h"
#include "core/bulk/ClonePlan.h"
#include "core/document/ConfigDocument.h"
#include "core/model/TreeNode.h"
#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/AccessibleNames.h"
#include "gui/widgets/LocalizeForm.h"
#include "gui/dialogs/BulkDialogLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace pellor {

namespace {
// Message ids formatted with GetStringArgs: kRange joins two differing names, and kWhere fills the
// status line with the original item's text.
constexpr int kRange = 20429;  // text ids: 20429
constexpr int kWhere = 20430;  // text ids: 20430
} // namespace

frmClone::frmClone(ConfigDocument& document, TreeNode& item, const modLocale& locale,
                   Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_document(document), m_item(item), m_locale(locale),
      m_prompter(prompter) {
    setObjectName(QStringLiteral("frmClone"));
    spnCount = new QSpinBox(this);
    spnCount->setObjectName(QStringLiteral("spnCount"));
    // QSpinBox starts at 0, and setRange lifts it to the lower bound of 1. The first preview
    // therefore asks for one copy with step 1.
    spnCount->setRange(1, ClonePlan::kMaxCount);
    spnStep = new QSpinBox(this);
    spnStep->setObjectName(QStringLiteral("spnStep"));
    spnStep->setRange(1, ClonePlan::kMaxStep);
    txtNames = new QLineEdit(this);
    txtNames->setObjectName(QStringLiteral("txtNames"));
    txtVariables = new QLineEdit(this);
    txtVariables->setObjectName(QStringLiteral("txtVariables"));
    // The two previews only display results of the plan, so the user cannot type into them.
    for (QLineEdit* preview : {txtNames, txtVariables})
        preview->setReadOnly(true);
    const BulkDialogLayout parts =
        BulkDialogLayout::build(this, {{"Number of &copies : #20425", spnCount},
                                       {"&Step : #20426", spnStep},
                                       {"Names : #20427", txtNames},
                                       {"Variable names : #20428", txtVariables}});
    lblStatus = parts.status;
    cmdOK = parts.ok;
    cmdCancel = parts.cancel;
    txtNames->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);

    LocalizeForm(m_locale, this);
    setWindowTitle(m_locale.GetStringArgs(20424, {m_item.text()}));
    AccessibleNames::nameControls(this);
    // The status label is named by the window title. This must come after setWindowTitle so it
    // takes the formatted title.
    lblStatus->setAccessibleName(windowTitle());

    connect(spnCount, &QSpinBox::valueChanged, this, &frmClone::showPreview);
    connect(spnStep, &QSpinBox::valueChanged, this, &frmClone::showPreview);
    // The signals are connected only after the ranges are set. Without this call the previews
    // would stay empty until the user changes a value.
    showPreview();
}

// A name refusal uses the plan's own message id with the refused text. Every other reason is
// mapped to a text id through BulkTexts::cloneRefusal and formatted with the plan's name.
QString frmClone::refusal() const {
    const ClonePlan::Result plan = ClonePlan::make(m_item, spnCount->value(), spnStep->value());
    if (plan.accepted())
        return {};
    if (plan.reason == ClonePlan::Reason::NameRefused)
        return m_locale.GetStringArgs(plan.messageId, {plan.refused});
    return m_locale.GetStringArgs(BulkTexts::cloneRefusal(plan.reason), {plan.name});
}

void frmClone::showPreview() {
    const ClonePlan::Result plan = ClonePlan::make(m_item, spnCount->value(), spnStep->value());
    if (plan.accepted()) {
        const ClonePlan::Copy& first = plan.copies.front();
        const ClonePlan::Copy& last = plan.copies.back();
        // Equal names are shown alone. For example, a count of 1 makes first and last the same
        // copy, so one name appears and no range text.
        const auto range = [this](const QString& a, const QString& b) {
            return a == b ? a : m_locale.GetStringArgs(kRange, {a, b});
        };
        txtNames->setText(range(first.name, last.name));
        txtVariables->setText(range(first.variableName, last.variableName));
        lblStatus->setText(m_locale.GetStringArgs(kWhere, {m_item.text()}));
    } else {
        txtNames->clear();
        txtVariables->clear();
        lblStatus->setText(refusal());
    }
}

void frmClone::accept() {
    const ClonePlan::Result plan = ClonePlan::make(m_item, spnCount->value(), spnStep->value());
    // A refusal is reported in a message and focus returns to the count. The window stays open
    // because QDialog::accept is not reached.
    if (!plan.accepted()) {
        m_locale.ShowMessage(m_prompter, refusal());
        spnCount->setFocus();
        return;
    }
    const int count = int(plan.copies.size());
    m_document.push(new CloneItem(
        m_document, m_item, plan.copies,
        m_locale.GetStringArgs(BulkTexts::kCloneItem, {m_item.text(), QString::number(count)})));
    QDialog::accept();
}

} // namespace pellor
