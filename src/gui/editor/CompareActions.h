#pragma once

#include <QObject>
#include <QString>

class QMainWindow;

namespace pellor {

class CompareDock;
class ConfigDocument;
class Prompter;
class modLocale;

// File > Compare With... and Compare with Saved Version: reads another configuration
// document and lists in a dock what differs between it and the open one (the core's
// DocumentComparison, as `plrtool diff` prints it, the other document as the old side).
// Double-clicking a difference selects its node, or the nearest node above it that the
// open configuration still has.
class CompareActions : public QObject {
    Q_OBJECT

public:
    CompareActions(ConfigDocument& document, Prompter& prompter, const modLocale& locale,
                   QMainWindow* window);

    // Compares with the document at path; an empty path asks with the open dialog. False
    // when nothing was compared (cancelled, or the document could not be read: message).
    bool CompareWithFile(const QString& path = QString());
    // Compares with the document as last saved at savedPath (what saving would change).
    // False, with a message, when the document has never been saved or cannot be read.
    bool CompareWithSaved(const QString& savedPath);

    CompareDock* dock() const { return m_dock; }

private:
    bool compareWith(const QString& path, int summaryId, int sameId);
    void showNode(const QString& key);
    int warn(int id, const QStringList& args = {});

    ConfigDocument& m_document;
    Prompter& m_prompter;
    const modLocale& m_locale;
    CompareDock* m_dock;
};

} // namespace pellor
