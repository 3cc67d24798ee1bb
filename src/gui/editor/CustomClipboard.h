#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace pellor {

// The desktop clipboard with formats registered by name, as the editor exchanges subtrees
// between its windows and with other running editors. A format's payload is the text in
// the locale's code page, stored as exactly those bytes. Storing and clearing need the
// clipboard opened by this object; it closes again when the object goes.
class CustomClipboard {
public:
    static constexpr long kFirstFormatId = 49153;

    CustomClipboard() = default;
    ~CustomClipboard() { ClipboardClose(); }
    CustomClipboard(const CustomClipboard&) = delete;
    CustomClipboard& operator=(const CustomClipboard&) = delete;

    // Registers a format by name; its id (from kFirstFormatId on), the same for the same name.
    long AddFormat(const QString& name);
    bool IsDataAvailableForFormat(long id) const;

    bool ClipboardOpen();
    void ClipboardClose() { m_open = false; }
    bool isOpen() const { return m_open; }
    // Empties the clipboard; false when it is not open.
    bool ClearClipboard();
    // Stores the text as the only content of the clipboard under the format. False for an
    // empty text, a closed clipboard, an unknown format, or a text the code page cannot hold.
    bool SetTextData(long id, const QString& text);
    // The format's payload as text; false when the format is absent, not decodable or larger
    // than maxBytes (when given).
    bool GetTextData(long id, QString& text, qsizetype maxBytes = -1) const;

    // Why the last call failed.
    QString errorString() const { return m_error; }

private:
    QString formatName(long id) const;

    QStringList m_names; // by id - kFirstFormatId
    bool m_open = false;
    mutable QString m_error;
};

} // namespace pellor
