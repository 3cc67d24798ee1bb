/*
 * Turns captions into the text a screen reader should say and names a window's controls with it.
 * nameControlsForAccessibility walks the window's child labels twice, first naming their buddy
 * controls and then the labels, then names the buttons. Each pass runs the caption through
 * accessibleText and leaves any control that already has an accessible name untouched.
 */
#include "gui/wizards/AccessibleNames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace pellor {

QString accessibleText(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" with a following character is skipped and the next one kept, so "a&&b" gives
        // "a&b". A "&" at the very end has no next character and is kept.
        if (caption.at(i) == u'&' && i + 1 < caption.size()) {
            ++i; // "&&" is one "&", "&x" is x
        }
        text += caption.at(i);
    }
    // Trimming before the colon check lets "Port No. : " lose its colon; the second trim removes
    // the space that was in front of it.
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

void nameControlsForAccessibility(QWidget* window) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (QWidget* buddy = label->buddy(); buddy && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(accessibleText(label->text()));
    }
    for (QLabel* label : labels) {
        if (label->accessibleName().isEmpty() && !label->text().isEmpty())
            label->setAccessibleName(accessibleText(label->text()));
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(accessibleText(button->text()));
    }
}

} // namespace pellor
