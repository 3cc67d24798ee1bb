/*
 * Checks that a configuration document survives a save and reload unchanged, along two paths.
 * fileRoundTrip goes through DocumentFile load and save on files in the work folder, with a new
 * ProgramState and tree for each load. textRoundTrip decodes the input as UTF-8 and uses
 * clsNodesSerializer on strings through TextReader. On both paths, an input that does not read
 * ends that path with 0. Once an input reads, its first output must read back and serialize again
 * to the same bytes or text. The file path runs first, and the text path runs only when the file
 * path passes.
 */
#include "FuzzDocument.h"

#include "FuzzCheck.h"

#include "core/app/ProgramState.h"
#include "core/document/DocumentFile.h"
#include "core/document/DocumentOwner.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/xml/clsNodesSerializer.h"

#include <QFile>
#include <QStringDecoder>

#include <memory>

namespace pellor::fuzz {

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // flush is part of the result, so a buffered write that fails is reported here and not lost at
    // close.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The serializer set up as DocumentFile::load sets it up, reading into tree.
struct TextReader {
    // Member order matters: owner is constructed from state and serializer, so both must be
    // declared above it.
    ProgramState state;
    clsNodesSerializer serializer;
    DocumentOwner owner{state, serializer};
    std::shared_ptr<NodeTree> tree = std::make_shared<NodeTree>();

    TextReader() {
        // Owner, tree and serializer are linked before any read, so a successful read fills tree.
        owner.setTree(tree);
        serializer.setOwner(&owner);
        serializer.Unicode = true;
        serializer.UTF8 = true;
        serializer.Tag = QStringLiteral("INodes");
    }
    bool read(const QString& xml) { return serializer.Deserialize({}, xml, {}); }
};

bool serializeText(const NodeTree& tree, QString& xml, QString* error) {
    // For writing, no owner or tag is set, unlike in TextReader. The error text is copied out even
    // when the write succeeds.
    clsNodesSerializer serializer;
    serializer.Unicode = true;
    serializer.UTF8 = true;
    const bool ok = serializer.Serialize(tree, xml);
    *error = serializer.errorString();
    return ok;
}

// The file path: DocumentFile as plrtool uses it.
int fileRoundTrip(const QByteArray& input) {
    const QString folder = workFolder();
    const QString in = folder + QStringLiteral("/input.plr");
    const QString first = folder + QStringLiteral("/first.plr");
    const QString second = folder + QStringLiteral("/second.plr");
    // Outputs of an earlier run are removed first, so a save that creates no file cannot pass by
    // leaving an old file in place.
    QFile::remove(first);
    QFile::remove(second);
    if (!writeFile(in, input)) {
        checkFailed("writeFile(in, input)", __FILE__, __LINE__, in);
        return 1;
    }

    ProgramState state;
    auto tree = std::make_shared<NodeTree>();
    DocumentFile reader(state);
    if (!reader.load(in, tree, NodeImages::RootPellor))
        return 0; // not a document: nothing more to check

    DocumentFile writer(state);
    PELLOR_FUZZ_CHECK(writer.save(*tree, first),
                      QStringLiteral("a document that reads does not save: ") +
                          writer.errorString());

    // The reload gets its own ProgramState and tree, so nothing from the first load carries into
    // it.
    ProgramState state2;
    auto tree2 = std::make_shared<NodeTree>();
    DocumentFile reader2(state2);
    PELLOR_FUZZ_CHECK(reader2.load(first, tree2, NodeImages::RootPellor),
                      QStringLiteral("the saved document does not read back: ") +
                          reader2.errorString());

    DocumentFile writer2(state2);
    PELLOR_FUZZ_CHECK(writer2.save(*tree2, second),
                      QStringLiteral("the document read back does not save: ") +
                          writer2.errorString());
    // The input is never compared, only the two saves, which must be identical.
    const QByteArray a = readFile(first);
    const QByteArray b = readFile(second);
    PELLOR_FUZZ_CHECK(a == b, QStringLiteral("saving the saved document changes it: ") +
                                  firstDifference(a, b));
    return 0;
}

// The text path: Deserialize and Serialize on strings, for input that is UTF-8.
int textRoundTrip(const QByteArray& input) {
    // Any invalid UTF-8 makes hasError true and ends the text path with 0; the file path has
    // already seen those bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString xml = decoder.decode(input);
    if (decoder.hasError())
        return 0;

    TextReader reader;
    if (!reader.read(xml))
        return 0;
    QString first;
    QString error;
    PELLOR_FUZZ_CHECK(serializeText(*reader.tree, first, &error),
                      QStringLiteral("a text that reads does not serialize: ") + error);

    // A second TextReader, with its own state and tree, keeps the reread independent of the first
    // read.
    TextReader reader2;
    PELLOR_FUZZ_CHECK(reader2.read(first), QStringLiteral("the serialized text does not read: ") +
                                               reader2.serializer.errorString());
    QString second;
    PELLOR_FUZZ_CHECK(serializeText(*reader2.tree, second, &error),
                      QStringLiteral("the text read back does not serialize: ") + error);
    // Differing texts are compared through their UTF-8 bytes, so firstDifference can be reused for
    // them.
    PELLOR_FUZZ_CHECK(first == second,
                      QStringLiteral("serializing the serialized text changes it: ") +
                          firstDifference(first.toUtf8(), second.toUtf8()));
    return 0;
}

} // namespace

int fuzzDocument(const uint8_t* data, size_t size) {
    if (size > kMaxInputSize)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // The text path runs only after the file path has returned 0.
    if (const int rc = fileRoundTrip(input))
        return rc;
    return textRoundTrip(input);
}

} // namespace pellor::fuzz
