#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace pellor {

// Qt's own texts (message-box buttons, file dialogs, the context menus of text boxes) in the
// user-interface language: Qt's "qtbase" translation of that language, installed on the
// application while this object holds it.
class QtOwnTranslation {
public:
    QtOwnTranslation();
    ~QtOwnTranslation();
    QtOwnTranslation(const QtOwnTranslation&) = delete;
    QtOwnTranslation& operator=(const QtOwnTranslation&) = delete;

    // The ICU locale name of a Windows language id ("ja_JP" for 1041), empty when it has none.
    static QString localeName(int lcid);
    // Qt's translation folder of this Qt installation.
    static QString defaultFolder();

    // Removes the translation installed earlier, then installs "qtbase_<language>.qm" of the
    // language from the folder (empty: defaultFolder()). False when the language has no
    // locale or Qt has no translation for it: Qt's texts then stay in English.
    bool install(int lcid, const QString& folder = QString());
    void remove();
    bool isInstalled() const { return m_translator != nullptr; }

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace pellor
