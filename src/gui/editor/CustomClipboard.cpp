/*
 * Keeps a registry of clipboard format names, where a name's position in m_names plus
 * kFirstFormatId is its id, and reads and writes the application's QClipboard as QMimeData under
 * those names. The open flag belongs to this object alone: it gates clearing and storing but not
 * reading. Text is converted with the system code page, and the reason for a failure is kept in
 * m_error.
 */
#include "gui/editor/CustomClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>
#include <QStringEncoder>

namespace pellor {

long CustomClipboard::AddFormat(const QString& name) {
    // An empty name gets 0, which can never be an id since ids start at kFirstFormatId.
    if (name.isEmpty())
        return 0;
    // A name already registered keeps its id: the first name gets 49153, a second 49154, the first
    // again 49153.
    qsizetype at = m_names.indexOf(name);
    if (at < 0) {
        m_names.append(name);
        at = m_names.size() - 1;
    }
    return kFirstFormatId + long(at);
}

QString CustomClipboard::formatName(long id) const {
    const long at = id - kFirstFormatId;
    // An id outside the registered range gives an empty name, which every caller treats as an
    // unknown format.
    return at >= 0 && at < m_names.size() ? m_names.at(at) : QString();
}

bool CustomClipboard::IsDataAvailableForFormat(long id) const {
    const QString name = formatName(id);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return !name.isEmpty() && data && data->hasFormat(name);
}

bool CustomClipboard::ClipboardOpen() {
    m_open = true;
    return true;
}

bool CustomClipboard::ClearClipboard() {
    if (!m_open) {
        m_error = QStringLiteral("the clipboard is not open");
        return false;
    }
    QGuiApplication::clipboard()->clear();
    return true;
}

bool CustomClipboard::SetTextData(long id, const QString& text) {
    const QString name = formatName(id);
    if (!m_open || name.isEmpty() || text.isEmpty()) {
        // A closed clipboard is reported first; an unknown format and an empty text share the same
        // message.
        m_error = !m_open ? QStringLiteral("the clipboard is not open")
                          : QStringLiteral("nothing to store");
        return false;
    }
    QStringEncoder encoder(QStringConverter::System);
    QByteArray bytes = encoder.encode(text);
    // On an encoding error nothing is placed on the clipboard and its content stays as it was.
    if (encoder.hasError()) {
        m_error = QStringLiteral("the text holds characters the locale's code page cannot hold");
        return false;
    }
    auto* data = new QMimeData;
    data->setData(name, bytes);
    // The clipboard takes ownership of the new QMimeData, which replaces all its previous content.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool CustomClipboard::GetTextData(long id, QString& text, qsizetype maxBytes) const {
    const QString name = formatName(id);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (name.isEmpty() || !data || !data->hasFormat(name)) {
        m_error = QStringLiteral("the clipboard holds no data of this format");
        return false;
    }
    const QByteArray bytes = data->data(name);
    // A negative maxBytes means no limit; the message rounds down to whole MB, e.g. a
    // 5,000,000-byte limit reads "more than 4 MB".
    if (maxBytes >= 0 && bytes.size() > maxBytes) {
        m_error = QStringLiteral("more than %1 MB").arg(maxBytes / (1024 * 1024));
        return false;
    }
    QStringDecoder decoder(QStringConverter::System);
    // text is overwritten even when decoding then fails.
    text = decoder.decode(bytes);
    if (decoder.hasError()) {
        m_error = QStringLiteral("the data is not text in the locale's code page");
        return false;
    }
    return true;
}

} // namespace pellor
