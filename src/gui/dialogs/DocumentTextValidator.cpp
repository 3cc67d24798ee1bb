/*
 * Accepts text only while DocumentTextLimit says it fits one document field; longer text is
 * Invalid, so the box refuses the edit. The cursor position is ignored.
 */
#include "gui/dialogs/DocumentTextValidator.h"

#include "core/document/DocumentTextLimit.h"

namespace pellor {

DocumentTextValidator::DocumentTextValidator(QObject* parent) : QValidator(parent) {
    setObjectName(QStringLiteral("documentTextValidator"));
}

QValidator::State DocumentTextValidator::validate(QString& input, int&) const {
    return DocumentTextLimit::fits(input) ? Acceptable : Invalid;
}

} // namespace pellor
