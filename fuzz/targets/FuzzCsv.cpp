/*
 * Runs each input through two CSV checks: reader consistency, then an import and export round
 * trip. readInPieces reads the same bytes with CsvReader twice, once from a QBuffer and once from
 * a PieceDevice that hands them out in small pieces, under three encodings, and compares the
 * record lists that records builds. roundTrip writes the bytes to a file and imports them into one
 * controller of a fresh document. It exports that controller, imports the export into a second,
 * empty controller and exports that one, and both exports must be byte-identical. The files go to
 * a folder in /dev/shm when one can be created, otherwise to the shared work folder.
 */
#include "FuzzCsv.h"

#include "FuzzCheck.h"
#include "PieceDevice.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/exchange/CsvExport.h"
#include "core/exchange/CsvImport.h"
#include "core/exchange/CsvReader.h"
#include "core/model/ItemCsvColumns.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace pellor::fuzz {

namespace {


// The records of a device, then the error (empty at the end of the file).
QStringList records(QIODevice& device, const QByteArray& encoding) {
    CsvReader reader(device, encoding);
    // The same cap and message are set for both reads, so a field over the cap fails the same way
    // whole and in pieces.
    reader.setMaxFieldLength(4096, QStringLiteral("too long"));
    QStringList out;
    CsvRecord record;
    for (;;) {
        const CsvReader::Result r = reader.readRecord(record);
        if (r != CsvReader::Record) {
            // A line with two faults may name either first (a field too long, bad bytes);
            // the line is what must agree.
            out << (r == CsvReader::Failed ? reader.errorString().section(u':', 0, 0) : QString());
            return out;
        }
        // Each record becomes its line number, a colon and its fields joined by U+001F. A record
        // that lands on another line therefore counts as a difference, even when its fields match.
        out << QString::number(reader.recordLine()) + u':' + record.fields().join(u'\x1f');
    }
}

int readInPieces(const QByteArray& input) {
    for (const char* encoding : {"UTF-8", "Shift_JIS", "windows-1252"}) {
        // Each encoding gets a fresh QBuffer and PieceDevice, because the reader consumes its
        // device.
        QBuffer whole;
        whole.setData(input);
        whole.open(QIODevice::ReadOnly);
        const QStringList a = records(whole, encoding);
        // The piece size is derived from the input length: 1 to 7 bytes. For example, a 10-byte
        // input is served 4 bytes at a time.
        PieceDevice pieces(input, 1 + qint64(input.size() % 7));
        const QStringList b = records(pieces, encoding);
        PELLOR_FUZZ_CHECK(a == b, QStringLiteral("%1: read whole [%2], in pieces [%3]")
                                      .arg(QString::fromLatin1(encoding), a.join(u'|').left(300),
                                           b.join(u'|').left(300)));
    }
    return 0;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TreeNode* addController(ConfigDocument& doc, const QString& name) {
    auto c = std::make_shared<clsPellorController>();
    c->Initialize(name);
    return doc.insertNew(c);
}

// The export commits its file with fsync, which on a disk costs far more than the rest of a
// run: the files go to memory (/dev/shm) where there is such a place.
QString fileFolder() {
    // Being static, the folder is made once per process, and each run overwrites the same three
    // files. Where /dev/shm cannot take the folder, it is invalid and workFolder is used instead.
    static QTemporaryDir memory(QStringLiteral("/dev/shm/pellor-fuzz-csv-XXXXXX"));
    return memory.isValid() ? memory.path() : workFolder();
}

int roundTrip(const QByteArray& input) {
    const QString folder = fileFolder();
    const QString in = folder + QStringLiteral("/input.csv");
    const QString first = folder + QStringLiteral("/first.csv");
    const QString second = folder + QStringLiteral("/second.csv");
    {
        // The scope closes the QFile before the importer opens the path, so the written bytes are
        // on the file by then.
        QFile file(in);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input) != input.size()) {
            checkFailed("write input", __FILE__, __LINE__, in);
            return 1;
        }
    }
    ProgramState state;
    ConfigDocument doc(state);
    // Every run builds a new state and document with two controllers: RC1 receives the input and
    // RC2 receives the re-import. No items carry over between runs.
    doc.newDocument(NodeImages::RootPellor);
    TreeNode* source = addController(doc, QStringLiteral("RC1"));
    TreeNode* target = addController(doc, QStringLiteral("RC2"));
    PELLOR_FUZZ_CHECK(source && target, QStringLiteral("no controllers"));
    // The same callback answers every question of both imports with Update.
    const auto update = [](const QString&) { return CsvImport::Answer::Update; };
    CsvImport importer(QLocale::c(), "UTF-8");
    // An input the importer cannot read is not a finding: only what reads is held to the round
    // trip.
    if (!importer.ReadImportFile(in))
        return 0;
    importer.ApplyImportRows(doc, *source, ItemCsvColumns::allColumns(), update,
                             QStringLiteral("Import"));
    // Rows applied before a row that failed stay: they go round too.

    CsvExport exporter(QLocale::c(), "UTF-8");
    PELLOR_FUZZ_CHECK(exporter.WriteExportFile(*source, ItemCsvColumns::allColumns(), first),
                      QStringLiteral("the imported items do not export: ") + exporter.errorString());
    CsvImport again(QLocale::c(), "UTF-8");
    PELLOR_FUZZ_CHECK(again.ReadImportFile(first),
                      QStringLiteral("the export does not read: ") + again.errorString());
    // RC2 starts empty, so every exported row must be added. None may be updated or skipped, and
    // the count added must equal the rows the first export wrote.
    PELLOR_FUZZ_CHECK(again.ApplyImportRows(doc, *target, ItemCsvColumns::allColumns(), update,
                                            QStringLiteral("Import")),
                      QStringLiteral("the export does not import: ") + again.errorString());
    PELLOR_FUZZ_CHECK(again.outcome().added == exporter.rowCount() &&
                          again.outcome().updated == 0 && again.outcome().skipped == 0,
                      QStringLiteral("%1 rows exported, the import added %2, updated %3, skipped %4")
                          .arg(exporter.rowCount())
                          .arg(again.outcome().added)
                          .arg(again.outcome().updated)
                          .arg(again.outcome().skipped));
    CsvExport exporter2(QLocale::c(), "UTF-8");
    PELLOR_FUZZ_CHECK(exporter2.WriteExportFile(*target, ItemCsvColumns::allColumns(), second),
                      QStringLiteral("the re-imported items do not export: ") +
                          exporter2.errorString());
    // The input itself is never compared, only the two exports, which must match byte for byte.
    const QByteArray a = readFile(first);
    const QByteArray b = readFile(second);
    PELLOR_FUZZ_CHECK(a == b, QStringLiteral("the items imported from the export differ: ") +
                                  firstDifference(a, b));
    return 0;
}

} // namespace

int fuzzCsv(const uint8_t* data, size_t size) {
    if (size > kMaxInputSize)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // A failure in readInPieces returns at once and skips the round trip.
    if (const int rc = readInPieces(input))
        return rc;
    return roundTrip(input);
}

} // namespace pellor::fuzz
