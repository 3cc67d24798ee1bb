#include "FuzzProfile.h"

#include "FuzzCheck.h"

#include "core/profile/ProfileText.h"
#include "core/profile/clsProfile.h"

#include <QFile>
#include <QStringDecoder>

namespace pellor::fuzz {

namespace {

// The next field of the input up to a NUL (or the end); pos moves past the NUL.
QByteArray field(const QByteArray& input, qsizetype& pos) {
    const qsizetype nul = input.indexOf('\0', pos);
    const qsizetype end = nul < 0 ? input.size() : nul;
    const QByteArray f = input.mid(pos, end - pos);
    pos = nul < 0 ? input.size() + 1 : nul + 1;
    return f;
}

// UTF-8 as the profile's own texts are: a leading U+FEFF is a character like any other.
QString decode(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString describe(const QString& text) {
    return QStringLiteral("\"") + printable(text.toUtf8()) + QStringLiteral("\"");
}

} // namespace

int fuzzProfile(const uint8_t* data, size_t size) {
    if (size > kMaxInputSize)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype pos = 0;
    const QString section = decode(field(input, pos));
    const QString key = decode(field(input, pos));
    const QString value = decode(field(input, pos));
    const bool hasFile = pos <= input.size();
    const QByteArray before = hasFile ? input.mid(pos) : QByteArray();

    const QString path = workFolder() + QStringLiteral("/profile.ini");
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".lock"));
    if (hasFile) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(before) != before.size()) {
            checkFailed("write the profile", __FILE__, __LINE__, path);
            return 1;
        }
    }

    // The text parser on its own, on the file as it was.
    const ProfileText text(before);
    PELLOR_FUZZ_CHECK(text.toBytes() == before,
                      QStringLiteral("an unchanged profile text is not written back as it was: ") +
                          firstDifference(before, text.toBytes()));

    clsProfile profile;
    profile.setFileName(path);
    if (!profile.WriteString(section, key, value))
        return 0; // refused: nothing more to check
    // A line break cannot be a value, so this default never passes for one.
    const QString missing = QStringLiteral("\n(missing)");
    const QString back = profile.GetString(section, key, missing);
    QFile file(path);
    const QByteArray after = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    PELLOR_FUZZ_CHECK(back == value,
                      QStringLiteral("section %1 key %2: wrote %3, read back %4; file now \"%5\"")
                          .arg(describe(section), describe(key), describe(value),
                               back == missing ? QStringLiteral("nothing") : describe(back),
                               printable(after, 400)));
    profile.GetInt(section, key, 0);
    profile.GetSectNames();
    return 0;
}

} // namespace pellor::fuzz
