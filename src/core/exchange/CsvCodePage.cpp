#include "core/exchange/CsvCodePage.h"

namespace pellor::CsvCodePage {

namespace {
bool isSystem(const QByteArray& name) {
    return name.isEmpty() || name.compare("System", Qt::CaseInsensitive) == 0;
}
} // namespace

QStringDecoder decoder(const QByteArray& name) {
    return isSystem(name) ? QStringDecoder(QStringConverter::System)
                          : QStringDecoder(name.constData());
}

QStringEncoder encoder(const QByteArray& name) {
    return isSystem(name) ? QStringEncoder(QStringConverter::System)
                          : QStringEncoder(name.constData());
}

bool lowBytesStandAlone(const QByteArray& name) {
    for (int b = 0; b < 0x40; ++b) {
        QStringDecoder d = decoder(name);
        const char byte = char(b);
        const QString text = d.decode(QByteArrayView(&byte, 1));
        // Some code pages give control characters other meanings (Shift_JIS here reads 0x1A
        // as U+001C); what counts is that the byte is one character by itself.
        if (!d.isValid() || text.size() != 1)
            return false;
    }
    return true;
}

QString displayName(const QByteArray& name) {
    if (!isSystem(name))
        return QString::fromLatin1(name);
#ifdef Q_OS_WIN
    const char* n = QStringConverter::nameForEncoding(QStringConverter::System);
    return n ? QString::fromLatin1(n) : QStringLiteral("System");
#else
    return QStringLiteral("UTF-8"); // what the locale's code page always is here
#endif
}

} // namespace pellor::CsvCodePage
