#include "gui/dialogs/TextLimits.h"

#include "core/platform/Prompter.h"
#include "core/platform/modLocale.h"
#include "core/document/DocumentTextLimit.h"
#include "gui/dialogs/DocumentTextValidator.h"

#include <Qsci/qsciscintilla.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>

namespace pellor {

namespace {
// text ids: 20060
constexpr int kMsgTextTooLong = 20060;

// A multi-line box cannot refuse an edit beforehand: the edit that went past the limit is
// undone as soon as it is complete.
template <class Box>
void undoWhenTooLong(Box* box, const std::function<bool()>& fits, const std::function<bool()>& canUndo,
                     const std::function<void()>& refused) {
    auto pending = std::make_shared<bool>(false);
    QObject::connect(box, &Box::textChanged, box, [box, fits, canUndo, refused, pending] {
        if (*pending || fits())
            return;
        *pending = true;
        QTimer::singleShot(0, box, [box, fits, canUndo, refused, pending] {
            bool undone = false;
            while (!fits() && canUndo()) {
                box->undo();
                undone = true;
            }
            *pending = false;
            if (undone) // a text the program set is not the user's edit
                refused();
        });
    });
}
} // namespace

void limitTextsToDocument(QWidget* window, const modLocale& locale, Prompter& prompter) {
    const std::function<void()> refused = [&locale, &prompter] {
        locale.ShowMessage(prompter, kMsgTextTooLong, MessageStyle::OkOnly + MessageStyle::Exclamation, {},
                           {QString::number(DocumentTextLimit::kMaxBytes)});
    };
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        box->setMaxLength(std::numeric_limits<int>::max());
        if (box->validator())
            continue;
        box->setValidator(new DocumentTextValidator(box));
        // The box reports the refusal before it puts its text back; a text set by the program
        // is reported too but kept. Once the edit is complete, a box whose text fits again
        // refused the user's edit: one message for it.
        auto pending = std::make_shared<bool>(false);
        QObject::connect(box, &QLineEdit::inputRejected, box, [box, refused, pending] {
            if (*pending)
                return;
            *pending = true;
            QTimer::singleShot(0, box, [box, refused, pending] {
                *pending = false;
                if (DocumentTextLimit::fits(box->text()))
                    refused();
            });
        });
    }
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        undoWhenTooLong(
            box, [box] {
                // Short texts need no counting; line ends may be stored as CR LF.
                if (qsizetype(box->document()->characterCount()) * 4 <= DocumentTextLimit::kMaxBytes)
                    return true;
                const QString text = box->toPlainText();
                return DocumentTextLimit::utf8Length(text) + text.count(u'\n') <= DocumentTextLimit::kMaxBytes;
            },
            [box] { return box->document()->isUndoAvailable(); }, refused);
    for (QsciScintilla* editor : window->findChildren<QsciScintilla*>()) {
        undoWhenTooLong(editor, [editor] {
            return editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) <= DocumentTextLimit::kMaxBytes;
        }, [editor] { return editor->isUndoAvailable(); }, refused);
    }
}

} // namespace pellor
