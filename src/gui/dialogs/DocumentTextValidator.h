#pragma once

#include <QValidator>

namespace pellor {

// Refuses a text box's text once it is longer than a document can store in one field
// (DocumentTextLimit), so that what the user types or pastes can always be saved and read back.
class DocumentTextValidator : public QValidator {
    Q_OBJECT

public:
    explicit DocumentTextValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

} // namespace pellor
