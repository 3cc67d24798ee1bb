#include "core/document/DocumentTextLimit.h"

namespace pellor {

qsizetype DocumentTextLimit::utf8Length(QStringView text) {
    qsizetype bytes = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1].unicode() >= 0xDC00 &&
                   text[i + 1].unicode() <= 0xDFFF) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3; // the writer leaves unpaired surrogates out: never more than this
        }
    }
    return bytes;
}

bool DocumentTextLimit::fits(QStringView text) {
    // Every UTF-16 unit takes at most three bytes: short texts need no counting.
    return text.size() * 3 <= kMaxBytes || utf8Length(text) <= kMaxBytes;
}

std::optional<std::string_view>
DocumentTextLimit::firstTooLong(const std::vector<SetObjectFields::Value>& values) {
    for (const SetObjectFields::Value& v : values) {
        if (const QString* text = v.value.stringPtr(); text && !fits(*text))
            return v.member;
    }
    return std::nullopt;
}

} // namespace pellor
