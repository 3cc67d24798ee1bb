/*
 * Collects XML output in one fixed heap buffer and hands it to the device only when the buffer
 * fills or on flush. Each writing method first asks reserve for room, fills bytes through a raw
 * pointer, then sets m_length from how far the pointer went. Element state lives in m_depth,
 * m_startTagOpen and m_hasChildren: a start tag stays open until text or a child closes it with
 * '>', or until endElement closes it as '/>'. After a failed device write the error is set, and
 * buffered bytes are dropped from then on.
 */
#include "core/xml/XmlWriter.h"

#include <cerrno>
#include <cstring>

namespace pellor {

// The buffer is allocated once, uninitialised, at full capacity; the device is only used here,
// never deleted.
XmlWriter::XmlWriter(QIODevice* device) : m_device(device), m_buffer(new char[kCapacity]) {}

XmlWriter::~XmlWriter() {
    // Writes what is still buffered but cannot report the outcome, so callers that need it call
    // flush first.
    flush();
}

// Copies in pieces of at most kCapacity bytes, since reserve can only promise that much room; e.g.
// 1,200,000 bytes go as 524288, 524288 and 151424.
void XmlWriter::put(const char* s, size_t n) {
    while (n > 0) {
        const size_t chunk = std::min(n, kCapacity);
        std::memcpy(reserve(chunk), s, chunk);
        m_length += chunk;
        s += chunk;
        n -= chunk;
    }
}

void XmlWriter::flushBuffer() {
    if (m_length == 0)
        return;
    if (!m_error) {
        // Cleared first so a reason left over from earlier calls is not taken for this write's.
        errno = 0;
        const qint64 written = m_device->write(m_buffer.get(), qint64(m_length));
        if (written != qint64(m_length)) {
            // A short write (a full disk) leaves the device without an error of its own:
            // the system's reason says what happened.
            const int reason = errno;
            m_error = true;
            m_errorString = m_device->errorString();
            if (reason != 0 && (m_errorString.isEmpty() || m_errorString == u"Unknown error"))
                m_errorString = QString::fromLocal8Bit(std::strerror(reason));
        }
    }
    // Emptied even after an error, so later output keeps reusing the buffer and is never written
    // out.
    m_length = 0;
}

bool XmlWriter::flush() {
    flushBuffer();
    return !m_error;
}

void XmlWriter::startElement(const char* name) {
    closeStartTag();
    const size_t nameLength = std::strlen(name);
    // The indent is capped at kMaxIndent tabs so the request to reserve stays bounded in deep
    // trees; the 3 extra bytes are CR, LF and '<'.
    const int indent = std::min(m_depth, kMaxIndent);
    char* p = reserve(size_t(indent) + nameLength + 3);
    // The first element gets no line break before it, so it follows directly whatever writeRaw put
    // first; e.g. '<a' and then a child at depth 1 gives '>\r\n\t<b'.
    if (!m_first) {
        *p++ = '\r';
        *p++ = '\n';
        std::memset(p, '\t', size_t(indent));
        p += indent;
    }
    m_first = false;
    *p++ = '<';
    std::memcpy(p, name, nameLength);
    p += nameLength;
    m_length = size_t(p - m_buffer.get());
    m_startTagOpen = true;
    // A new element has no child elements yet; endElement of a child sets this back to true for
    // it.
    m_hasChildren = false;
    ++m_depth;
}

void XmlWriter::attribute(const char* name, QStringView value) {
    const size_t nameLength = std::strlen(name);
    // Written into the still open start tag; room is taken for the space, '=' and opening quote,
    // while the value is escaped separately and may flush in between.
    char* p = reserve(nameLength + 3);
    *p++ = ' ';
    std::memcpy(p, name, nameLength);
    p += nameLength;
    *p++ = '=';
    *p++ = '"';
    m_length = size_t(p - m_buffer.get());
    putEscaped(value);
    put('"');
}

void XmlWriter::attributeAscii(const char* name, const char* value, qsizetype length) {
    const size_t nameLength = std::strlen(name);
    // The value is copied unescaped, so it must hold no character needing escaping; when name,
    // value and the 4 punctuation bytes could not fit even an empty buffer, the escaping path
    // takes over.
    if (nameLength + size_t(length) + 4 > kCapacity) {
        attribute(name, QString::fromLatin1(value, length));
        return;
    }
    char* p = reserve(nameLength + size_t(length) + 4);
    *p++ = ' ';
    std::memcpy(p, name, nameLength);
    p += nameLength;
    *p++ = '=';
    *p++ = '"';
    std::memcpy(p, value, size_t(length));
    p += length;
    *p++ = '"';
    m_length = size_t(p - m_buffer.get());
}

void XmlWriter::text(QStringView value) {
    closeStartTag();
    putEscaped(value);
}

void XmlWriter::textAscii(const char* value, qsizetype length) {
    closeStartTag();
    // Copied as is, without escaping.
    put(value, size_t(length));
}

void XmlWriter::endElement(const char* name) {
    // Decremented first, so a closing tag lines up with its own start tag.
    --m_depth;
    // Neither text nor a child closed the start tag, so the element ends as '<name/>'.
    if (m_startTagOpen) {
        char* p = reserve(2);
        p[0] = '/';
        p[1] = '>';
        m_length += 2;
        m_startTagOpen = false;
    } else {
        const size_t nameLength = std::strlen(name);
        // Text-only elements close on the same line; e.g. <a> holding <b>x</b>: b closes as
        // '</b>', marks a as having children, and a then closes as '\r\n</a>'.
        const int indent = m_hasChildren ? std::min(m_depth, kMaxIndent) : 0;
        char* p = reserve(size_t(indent) + nameLength + 5);
        if (m_hasChildren) {
            *p++ = '\r';
            *p++ = '\n';
            std::memset(p, '\t', size_t(indent));
            p += indent;
        }
        *p++ = '<';
        *p++ = '/';
        std::memcpy(p, name, nameLength);
        p += nameLength;
        *p++ = '>';
        m_length = size_t(p - m_buffer.get());
    }
    m_hasChildren = true; // the parent of this element now has a child element
}

void XmlWriter::putEscaped(QStringView value) {
    const char16_t* s = value.utf16();
    const char16_t* const end = s + value.size();
    while (s < end) {
        // Worst case 6 bytes per UTF-16 unit ("&quot;"); work in slices that fit the buffer.
        const size_t slice = std::min<size_t>(size_t(end - s), 4096);
        // 4096 units times 6 bytes is 24576, far below kCapacity, so one reserve covers the whole
        // slice.
        char* p = reserve(slice * 6);
        const char16_t* const sliceEnd = s + slice;
        while (s < sliceEnd) {
            const char16_t c = *s++;
            if (c < 0x80) {
                // Fast path: every unit from 0x40 to 0x7F, and every one from 0x20 up except the
                // four that need escaping.
                if (c >= 0x40 || (c >= 0x20 && c != u'&' && c != u'<' && c != u'>' && c != u'"')) {
                    *p++ = char(c);
                    continue;
                }
                switch (c) {
                case u'&':
                    std::memcpy(p, "&amp;", 5), p += 5;
                    break;
                case u'<':
                    std::memcpy(p, "&lt;", 4), p += 4;
                    break;
                case u'>':
                    std::memcpy(p, "&gt;", 4), p += 4;
                    break;
                case u'"':
                    std::memcpy(p, "&quot;", 6), p += 6;
                    break;
                // CR goes out as a character reference so a reader's line-end normalisation cannot
                // turn it into LF.
                case u'\r':
                    std::memcpy(p, "&#13;", 5), p += 5;
                    break;
                case u'\t':
                case u'\n':
                    *p++ = char(c);
                    break;
                default:
                    break; // other control characters cannot appear in XML 1.0
                }
            } else if (c < 0x800) {
                *p++ = char(0xC0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3F));
            } else if (c >= 0xD800 && c <= 0xDBFF) {
                // A high surrogate followed by a low one is one character; anything else is
                // left out. The pair may straddle the slice end, so look at the whole text.
                if (s < end && *s >= 0xDC00 && *s <= 0xDFFF) {
                    // E.g. D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F
                    // 98 80.
                    const char32_t u =
                        0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*s++) - 0xDC00);
                    *p++ = char(0xF0 | (u >> 18));
                    *p++ = char(0x80 | ((u >> 12) & 0x3F));
                    *p++ = char(0x80 | ((u >> 6) & 0x3F));
                    *p++ = char(0x80 | (u & 0x3F));
                }
            } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
                // unpaired low surrogate or a non-character: left out
            } else {
                *p++ = char(0xE0 | (c >> 12));
                *p++ = char(0x80 | ((c >> 6) & 0x3F));
                *p++ = char(0x80 | (c & 0x3F));
            }
        }
        // Set once per slice from the pointer, since the escaped length is only known after the
        // loop.
        m_length = size_t(p - m_buffer.get());
    }
}

} // namespace pellor
