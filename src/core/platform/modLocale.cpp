/*
 * Holds the chosen interface language as an LCID plus the QTranslator loaded from that language's
 * file, and answers text lookups by numeric id. InitLocale picks the language by trying candidates
 * in turn through tryLanguage. Every lookup goes through GetString, and GetStringArgs,
 * TranslateCaption and ShowMessage build on it. Lookups made before InitLocale find no translator
 * and give empty texts for ids.
 */
#include "core/platform/modLocale.h"

#include "core/platform/DataFiles.h"
#include "core/platform/NumberText.h"
#include "core/platform/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <unicode/uloc.h>

namespace pellor {

// The default constructor reads the system language from ICU; the other constructor lets tests
// supply their own source.
modLocale::modLocale() : modLocale(&modLocale::systemDefaultLanguage) {}

modLocale::modLocale(LanguageSource systemLanguage) : m_systemLanguage(std::move(systemLanguage)) {}

modLocale::~modLocale() = default;

QString modLocale::defaultLibraryPath() {
    const QString found = DataFiles::locate(QStringLiteral("LangRes"));
    if (!found.isEmpty() && QFileInfo(found).isDir())
        return QDir::cleanPath(found) + QLatin1Char('/');
    return ProgramPaths::folder() + QStringLiteral("LangRes/");
}

QString modLocale::languageFileName(int lcid) {
    return QStringLiteral("LangRes_%1.qm").arg(lcid);
}

int modLocale::systemDefaultLanguage() {
    return static_cast<int>(uloc_getLCID(uloc_getDefault()));
}

void modLocale::InitLocale(int requestedLcid, const QString& libraryPath) {
    m_translator.reset();
    m_folder =
        ProgramPaths::withTrailingSlash(libraryPath.isEmpty() ? defaultLibraryPath() : libraryPath);

    // Resetting first means a failed InitLocale never keeps the earlier language's texts.
    if (requestedLcid > 0 && tryLanguage(requestedLcid))
        return;
    // An empty source function is skipped. A source that returns 0 fails inside tryLanguage.
    if (m_systemLanguage && tryLanguage(m_systemLanguage()))
        return;
    if (tryLanguage(UsEnglish))
        return;
    m_translator.reset();
    // tryLanguage has left m_lcid at the last language it tried, so it is set back to 1033 here.
    m_lcid = UsEnglish;
}

bool modLocale::tryLanguage(int lcid) {
    // m_lcid is set before any check, so after a failed try it still holds the id that was tried.
    m_lcid = lcid;
    if (lcid <= 0)
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(m_folder + languageFileName(lcid)))
        return false;
    m_translator = std::move(translator);
    // The translator is installed before this check because GetString looks through m_translator.
    // A file that loads but has no id 0 is dropped again.
    if (!GetString(0).isEmpty())
        return true;
    m_translator.reset();
    return false;
}

QString modLocale::GetString(const TextOrId& idOrText) const {
    const std::optional<int> id = idOrText.id();
    if (!id)
        return idOrText.text();
    if (!m_translator || *id < 0)
        return QString();
    // The key is the id's decimal text under a null context, so id 542 is looked up as "542".
    return m_translator->translate(nullptr, QByteArray::number(*id).constData());
}

QString modLocale::GetStringArgs(const TextOrId& idOrText, const QStringList& values) const {
    // One pass over the text, so a value that holds a placeholder ("a%2%b") stays as it is.
    const QString text = GetString(idOrText);
    QString result;
    result.reserve(text.size());
    // Only %digits% with at least one digit and a closing '%' is replaced, and only when n is
    // between 1 and values.size(). With values ["a", "b"], "%1% to %2% %3% %%" gives "a to b %3%
    // %%".
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'%') {
            qsizetype j = i + 1;
            while (j < text.size() && text[j] >= u'0' && text[j] <= u'9')
                ++j;
            if (j > i + 1 && j < text.size() && text[j] == u'%') {
                const int n = QStringView(text).mid(i + 1, j - i - 1).toInt();
                if (n >= 1 && n <= values.size()) {
                    result += values.at(n - 1);
                    i = j + 1;
                    continue;
                }
            }
        }
        result += text[i++];
    }
    return result;
}

QString modLocale::ReplaceArg(const QString& text, int n, const QString& value) {
    const QString placeholder = QLatin1Char('%') + QString::number(n) + QLatin1Char('%');
    QString result = text;
    qsizetype at = result.indexOf(placeholder);
    while (at >= 0) {
        result.replace(at, placeholder.size(), value);
        // Searching goes on after the inserted value. For example, "%1%-%1%" with the value "x%1%"
        // gives "x%1%-x%1%".
        at = result.indexOf(placeholder, at + value.size());
    }
    return result;
}

QString modLocale::TranslateCaption(const QString& caption) const {
    const qsizetype hash = caption.lastIndexOf(QLatin1Char('#'));
    if (hash < 0)
        return caption;
    const std::optional<double> number = NumberText::parse(QStringView(caption).mid(hash + 1));
    if (!number)
        return caption;
    // A number that does not fit a 32-bit id leaves the caption unchanged. A valid id with no text
    // gives an empty caption.
    const std::optional<qint32> id = NumberText::toLong(*number);
    if (!id)
        return caption;
    return GetString(static_cast<int>(*id));
}

int modLocale::ShowMessage(Prompter& prompter, const TextOrId& message, int style,
                           const TextOrId& title, const QStringList& args) const {
    const QString text = GetStringArgs(message, args);
    // A missing title falls back to the program's name instead of an empty caption.
    const QString caption = title.isMissing() ? ProgramPaths::programName() : GetString(title);
    return prompter.messageBox(text, style, caption);
}

} // namespace pellor
