/*
 * Holds what the property-page parts share and a few helpers on it: the variant for enabling, link
 * mode read from the document's state, localized messages, the tree's link tool tip, control
 * states applied across the tabs, and bringing a tab to the front.
 */
#include "gui/pages/PageContext.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/model/clsPellorItem.h"
#include "core/platform/modLocale.h"
#include "gui/widgets/PageControls.h"

#include <QTabWidget>

namespace pellor {

namespace {
constexpr int kLinkToolTip = 161; // text id
} // namespace

PageContext::PageContext(QTabWidget* tabs, ConfigDocument& document, Prompter& prompter,
                         const modLocale& locale, const ProgramVariant& variant, QObject* parent)
    : QObject(parent), tabs(tabs), document(document), prompter(prompter), locale(locale),
      variant(variant), shown(document) {}

PageEnabling::Variant PageContext::pageVariant() const {
    return {variant.number, variant.robotMode != 0};
}

bool PageContext::isLinkMode() const {
    return document.state().isLinkMode();
}

int PageContext::message(int id, int style) {
    return locale.ShowMessage(prompter, id, style);
}

QString PageContext::linkToolTip(const clsPellorItem& item) const {
    // No link gives an empty tip; otherwise text 161 takes the link text as its argument.
    return item.LinkItem.isEmpty() ? QString()
                                   : locale.GetStringArgs(kLinkToolTip, {item.LinkItem});
}

void PageContext::applyStates(const ControlStates& states) {
    PageControls::applyStates(tabs, states);
}

void PageContext::bringToFront(int tab) {
    // The earlier flag is restored afterwards, so nested calls keep the outer value; settingTab()
    // is true while the index changes.
    const bool was = m_settingTab;
    m_settingTab = true;
    tabs->setCurrentIndex(tab);
    m_settingTab = was;
    // Every tab other than the front one is disabled.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->widget(i)->setEnabled(i == tab);
}

} // namespace pellor
