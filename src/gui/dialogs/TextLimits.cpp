#include "gui/dialogs/TextLimits.h"

#include <QLineEdit>

#include <limits>

namespace pellor {

void allowLongTexts(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        box->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace pellor
