#pragma once

#include "core/document/commands/SetObjectFields.h"
#include "core/xml/ObjectGraphReader.h"

#include <QStringView>
#include <optional>
#include <string_view>
#include <vector>

namespace pellor {

// The longest text one field of a document may hold: the reader refuses an element text of
// more bytes (UTF-8) than ObjectGraphReader::kMaxTextBytes, so nothing that writes a document
// may store a longer one.
class DocumentTextLimit {
public:
    static constexpr qsizetype kMaxBytes = ObjectGraphReader::kMaxTextBytes;

    // The length of the text in UTF-8, counted as the document writer writes it.
    static qsizetype utf8Length(QStringView text);
    static bool fits(QStringView text);
    // The member of the first text value that does not fit; std::nullopt when all fit.
    static std::optional<std::string_view> firstTooLong(const std::vector<SetObjectFields::Value>& values);
};

} // namespace pellor
