/*
 * Creates a wizard's Back, Next and Cancel buttons with their object names, owned by the window,
 * and makes Next the default button. Stacks the pages above a right-aligned button row with a
 * small gap before Cancel.
 */
#include "gui/wizards/WizardButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellor {

WizardButtons layOutWizard(QDialog* window, QWidget* pages) {
    const auto named = [window](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), window);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    WizardButtons b{named("< Back#13011", "cmdPrev"), named("Next >#13012", "cmdNext"),
                    named("Cancel#13013", "cmdCancel")};
    b.next->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(b.prev);
    row->addWidget(b.next);
    row->addSpacing(8);
    row->addWidget(b.cancel);
    auto* layout = new QVBoxLayout(window);
    // Stretch factor 1 gives the pages all the spare height, while the button row keeps its
    // natural height.
    layout->addWidget(pages, 1);
    layout->addLayout(row);
    return b;
}

} // namespace pellor
