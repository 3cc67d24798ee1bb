#include "core/platform/Utf8Text.h"

#include <QStringDecoder>

namespace pellor::Utf8Text {

QString decode(QByteArrayView utf8) {
    if (!utf8.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8); // the common case, as fast as it gets
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

} // namespace pellor::Utf8Text
