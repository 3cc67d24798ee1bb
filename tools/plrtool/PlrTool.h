#pragma once

#include <QMap>
#include <QStringList>
#include <optional>
#include <vector>
#include <QTextStream>
#include <memory>

namespace pellor {

class ConfigDocument;
class NodeTree;

// The headless command-line tool over the core library: commands on configuration
// documents for people who script their configurations.
class PlrTool {
public:
    PlrTool(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}

    // args without the program name; returns the exit code (0 success, 2 failure).
    int run(const QStringList& args);

private:
    int stats(const QStringList& args);
    int resave(const QStringList& args);
    int csvExport(const QStringList& args);
    int csvImport(const QStringList& args);
    int diff(const QStringList& args);
    int dump(const QStringList& args);
    int check(const QStringList& args);
    int find(const QStringList& args);
    int set(const QStringList& args);
    int usage(const QString& problem);
    // Reads a document as the editor opens one; on failure says why on stderr and returns null.
    std::shared_ptr<NodeTree> readDocument(const QString& path);
    // Opens a document to be edited and written again; false after saying why on stderr.
    bool openDocument(ConfigDocument& document, const QString& path);
    static bool wantsHelp(const QStringList& args);
    // True when both paths name one existing file.
    static bool sameFile(const QString& a, const QString& b);
    // True, after saying why on stderr, when out is the input file (what it is) itself.
    bool refuseOverwrite(const QString& out, const QString& input, const char* what);
    // Splits arguments into positional ones and the values of the named options; false, after
    // saying why on stderr, for an unknown option or one without its value.
    bool parseOptions(const QStringList& args, const QStringList& known, QStringList& positional,
                      QMap<QString, QString>& options);
    // The columns of --columns (all when absent); empty after saying why on stderr.
    std::optional<std::vector<int>> columnsOption(const QMap<QString, QString>& options);

    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace pellor
