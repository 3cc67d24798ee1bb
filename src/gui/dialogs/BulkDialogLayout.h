#pragma once

#include <QString>
#include <utility>
#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace pellor {

// The layout the bulk editing windows share: rows of a caption and its box, a status line
// that wraps, and OK and Cancel at the bottom right (OK the default button, wired to accept()
// and reject()). Captions are written "English text#id" for LocalizeForm.
struct BulkDialogLayout {
    QLabel* status = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

    static BulkDialogLayout build(QDialog* dialog,
                                  const std::vector<std::pair<const char*, QWidget*>>& rows);
};

} // namespace pellor
