/*
 * Derives screen-reader names from captions and applies them across a window in one pass.
 * nameControls first maps each label's buddy to that label's caption, then names tool-bar buttons
 * from their actions' tool tips, then walks every focusable child widget. Each source text is
 * cleaned by fromCaption before use.
 */
#include "gui/widgets/AccessibleNames.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace pellor::AccessibleNames {

QString fromCaption(const QString& caption) {
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A single & marks a mnemonic and is dropped, while a doubled && stands for one literal &,
        // so "Save && &Close" becomes "Save & Close".
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                name += u'&', ++i;
            continue;
        }
        name += caption[i];
    }
    name = name.trimmed();
    // Trailing colons and spaces are stripped together, and the ellipsis is cut only after that;
    // the final trim then removes a space left in front of it, so "Open ..." becomes "Open".
    while (name.endsWith(u':') || name.endsWith(u' '))
        name.chop(1);
    if (name.endsWith(QLatin1String("...")))
        name.chop(3);
    return name.trimmed();
}

void nameControls(QWidget* window) {
    // Built before any control is named, so that the later loop can prefer a label's text over the
    // control's own caption.
    QHash<QWidget*, QString> labelled;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && !label->text().isEmpty())
            labelled.insert(label->buddy(), fromCaption(label->text()));
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                if (button->accessibleName().isEmpty() && !action->toolTip().isEmpty())
                    button->setAccessibleName(fromCaption(action->toolTip()));
        }
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Widgets that never take focus are skipped, as are widgets already named, which keeps the
        // tool-bar names set above.
        if (w->focusPolicy() == Qt::NoFocus || !w->accessibleName().isEmpty())
            continue;
        QString name = labelled.value(w);
        if (name.isEmpty())
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                name = fromCaption(button->text());
        if (name.isEmpty() && !w->toolTip().isEmpty())
            name = fromCaption(w->toolTip());
        // Controls side by side behind one label (a check box and its text box) share it.
        if (name.isEmpty() && w->parentWidget() &&
            w->parentWidget()->objectName() == QLatin1String("row")) {
            // Inside a row, the buddy of the row's label is one of the siblings. A row with no
            // labelled sibling leaves the control unnamed.
            for (QObject* sibling : w->parentWidget()->children())
                if (auto* s = qobject_cast<QWidget*>(sibling); s && labelled.contains(s))
                    name = labelled.value(s);
        }
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

} // namespace pellor::AccessibleNames
