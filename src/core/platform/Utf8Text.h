#pragma once

#include <QByteArrayView>
#include <QString>

namespace pellor::Utf8Text {

// UTF-8 bytes as text, keeping a U+FEFF at the start as the character it is (QString::fromUtf8
// takes it for a byte-order mark and drops it, so a value starting with it would change).
QString decode(QByteArrayView utf8);

} // namespace pellor::Utf8Text
