/*
 * Provides the profile get and write calls for one INI file, reading it through ProfileText. Every
 * getter loads the file afresh, so only the file name and the owner-only flag persist between
 * calls. Every write goes through change(): it takes the lock file, loads the file, lets a
 * callback edit the ProfileText, and replaces the file through QSaveFile and SafeFile::commit only
 * when the callback reports an edit. The getters shape their results like the system calls: text
 * is cut at MaxTextLength, integers go through profileInteger, and section names pass through a
 * NUL-separated buffer.
 */
#include "core/profile/clsProfile.h"

#include "core/profile/ProfileText.h"
#include "core/platform/PellorLog.h"
#include "core/platform/ProgramPaths.h"
#include "core/platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace pellor {

namespace {

// How long change() waits for the lock file before it gives up.
constexpr int kLockTimeoutMs = 10000;
// The system reads integers through a buffer of this many characters.
constexpr qsizetype kIntegerBuffer = 30;

// Characters that would split a line or cut the text on reading, so WriteString refuses them.
bool hasLineBreakOrNul(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
           text.contains(QChar(0));
}

// Cuts at the first NUL, then drops trailing spaces only. For example, "abc" plus two spaces gives
// "abc", but trailing tabs stay.
QString withoutTrailingSpaces(QString text) {
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The integer of a text as the system's profile functions read it.
qint32 profileInteger(QStringView text) {
    qsizetype pos = 0;
    // Every character up to U+0020 is skipped, control characters included.
    while (pos < text.size() && text[pos].unicode() <= ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
    }
    quint32 base = 10;
    // A prefix needs a '0' followed by one more character. "0x1F" reads in base 16 as 31 and
    // "0b101" reads as 5. The prefix letters are lower case only, so "0X1F" reads in base 10 and
    // stops at 'X', giving 0.
    if (pos + 1 < text.size() && text[pos] == QLatin1Char('0')) {
        const char16_t p = text[pos + 1].unicode();
        base = p == 'b' ? 2 : p == 'o' ? 8 : p == 'x' ? 16 : 10;
        if (base != 10)
            pos += 2;
    }
    quint32 value = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        // 99 marks a non-digit. Any character whose digit value reaches the base ends the number,
        // so "12ab" reads 12 and "0b102" reads 2.
        quint32 digit = 99;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        if (digit >= base)
            break;
        // The arithmetic wraps modulo 2^32 rather than stopping on overflow.
        value = value * base + digit;
    }
    // The sign is applied in unsigned form before the cast. For "-5", 0u - 5 is 4294967291, which
    // becomes -5 as qint32.
    return qint32(negative ? 0u - value : value);
}

} // namespace

clsProfile::clsProfile() : m_fileName(defaultFileName()) {}

QString clsProfile::defaultFileName() {
    return ProgramPaths::configFolder() + ProgramPaths::programName() + QStringLiteral(".ini");
}

bool clsProfile::load(ProfileText* text) const {
    const QFileInfo info(m_fileName);
    // A missing file counts as an empty profile, so reads return defaults and a write creates the
    // file.
    if (!info.exists()) {
        *text = ProfileText();
        return true;
    }
    QFile file(m_fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPellor).noquote()
            << "Profile" << m_fileName << "cannot be read:"
            << (info.isDir() ? QStringLiteral("it is a folder") : file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A read error after the file opened also counts as failure, so partial bytes are never
    // parsed.
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcPellor).noquote()
            << "Profile" << m_fileName << "cannot be read:" << file.errorString();
        return false;
    }
    *text = ProfileText(bytes);
    return true;
}

bool clsProfile::change(const std::function<bool(ProfileText&)>& apply) {
    // The lock is held from before the read until the new file is in place. Two writers therefore
    // cannot both read the same old text and drop each other's change.
    QLockFile lock(m_fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs)) {
        qCWarning(lcPellor).noquote() << "Profile" << m_fileName << "cannot be locked";
        return false;
    }
    ProfileText text;
    if (!load(&text))
        return false;
    // When apply returns false there is no edit, and nothing is written. An existing owner-only
    // file still has its mode set to 0600.
    if (!apply(text)) {
        if (m_ownerOnly && QFileInfo::exists(m_fileName))
            return QFile::setPermissions(m_fileName, QFile::ReadOwner | QFile::WriteOwner);
        return true;
    }

    QSaveFile file(m_fileName);
    QString error;
    bool written = file.open(QIODevice::WriteOnly);
    if (written && m_ownerOnly)
        written = ::fchmod(file.handle(), S_IRUSR | S_IWUSR) == 0;
    if (written) {
        const QByteArray bytes = text.toBytes();
        written = file.write(bytes) == bytes.size();
    }
    if (written)
        written = SafeFile::commit(file, &error);
    else
        error = file.errorString();
    if (!written) {
        // cancelWriting discards the temporary file and leaves the previous profile as it was.
        file.cancelWriting();
        qCWarning(lcPellor).noquote() << "Profile" << m_fileName << "cannot be written:" << error;
    }
    return written;
}

QString clsProfile::GetString(const QString& Section, const QString& Key,
                              const QString& defVal) const {
    ProfileText text;
    std::optional<QString> value;
    // An unreadable file behaves like a missing key, so the default is used.
    if (load(&text))
        value = text.value(Section, Key);
    // The trailing-space rule applies only to the default. A value that was found already had its
    // blanks trimmed by ProfileText.
    QString result = value ? *value : withoutTrailingSpaces(defVal);
    result.truncate(MaxTextLength);
    return result;
}

qint32 clsProfile::GetInt(const QString& Section, const QString& Key, qint32 defVal) const {
    QString text = GetString(Section, Key, QString());
    // One character of the buffer is left over, so only the first 29 characters are parsed and any
    // digits after them are ignored.
    text.truncate(kIntegerBuffer - 1);
    // The text is empty only when the value is missing or empty. A value like "abc" is not empty
    // and parses to 0.
    if (text.isEmpty())
        return defVal;
    return profileInteger(text);
}

QStringList clsProfile::GetSectNames() const {
    ProfileText text;
    if (!load(&text))
        return {};
    // The names as the system lists them: each followed by a NUL, in a buffer of
    // MaxTextLength characters; trailing NULs dropped, the rest split at each NUL.
    QString buffer;
    for (const QString& name : text.sectionNames()) {
        buffer += name;
        buffer += QChar(0);
    }
    // Example: sections a and b give "a NUL b NUL", which becomes "a NUL b" after the trailing
    // NULs are dropped and splits into a and b. A long list is cut at MaxTextLength - 1
    // characters, which can shorten the last name. An empty-named section in the middle stays as
    // an empty entry.
    buffer.truncate(MaxTextLength - 1);
    while (buffer.endsWith(QChar(0)))
        buffer.chop(1);
    if (buffer.isEmpty())
        return {};
    return buffer.split(QChar(0));
}

bool clsProfile::WriteString(const QString& Section, const QString& Key, const QString& Data) {
    const QString key = ProfileText::asName(Key);
    // The key is checked the way reading would take it. A key holding '=' would split at a
    // different place on reading, and one starting with '[' could read as a section header, so
    // both are refused.
    if (hasLineBreakOrNul(Section) || hasLineBreakOrNul(Key) || hasLineBreakOrNul(Data) ||
        key.isEmpty() || key.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char('[')) ||
        key.startsWith(QLatin1Char(';')) || Data.size() > MaxTextLength) {
        qCWarning(lcPellor).noquote()
            << "Profile" << m_fileName << "refuses key" << Key << "of section" << Section;
        return false;
    }
    bool readsBack = true;
    // readsBack stays true when setValue reports no change, so writing a value that is already
    // there returns true without writing the file.
    const bool done = change([&](ProfileText& text) {
        if (!text.setValue(Section, Key, Data))
            return false;
        // What is written must read back as written; otherwise nothing is written.
        readsBack = ProfileText(text.toBytes()).value(Section, Key) == Data;
        return readsBack;
    });
    if (!readsBack)
        qCWarning(lcPellor).noquote() << "Profile" << m_fileName << "refuses key" << Key
                                      << "of section" << Section << ": it would not read back";
    return done && readsBack;
}

bool clsProfile::DeleteKey(const QString& Section, const QString& Key) {
    // A missing file already lacks the key, so this returns true without taking the lock or
    // creating the file.
    if (!QFileInfo::exists(m_fileName))
        return true;
    // A key that is not there makes apply return false, so change() writes nothing and still
    // returns true.
    return change([&](ProfileText& text) { return text.removeKey(Section, Key); });
}

bool clsProfile::DeleteSection(const QString& Section) {
    if (!QFileInfo::exists(m_fileName))
        return true;
    // As with DeleteKey, a missing section means apply returns false and nothing is written.
    return change([&](ProfileText& text) { return text.removeSection(Section); });
}

} // namespace pellor
