// CSV records read and written: the splitting rules, quoted fields that hold commas,
// quotes, line breaks and spaces, the limits, and code pages.
#include "core/exchange/CsvReader.h"
#include "core/exchange/CsvWriter.h"
#include "core/exchange/modCSV.h"
#include "targets/PieceDevice.h"

#include <QBuffer>
#include <QIODevice>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

using namespace pellor;
using pellor::fuzz::PieceDevice;

namespace {

// Outcome of reading one device to its end: every record read before any failure, in order, plus
// the reader's error text when reading stopped on a failure.
struct Read {
    QList<QStringList> records;
    QString error; // empty when every record was read
};

// A device that hands its bytes over a few at a time (1 to 5 bytes a read, in a fixed
// pattern), as a pipe or a slow disk may: every record then ends up split across pieces.
class TrickleDevice : public QIODevice {
public:
    // Opens itself read-only at once, so a CsvReader can be built on it straight away; being
    // sequential, it offers no seeking and no known size.
    explicit TrickleDevice(const QByteArray& bytes) : m_bytes(bytes) { open(ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // The piece size cycles 1, 2, 3, 4, 5, 1, … with the count of calls, capped by maxSize and
        // by the bytes left; once every byte has gone out, n is 0 and the device reports nothing
        // more.
        const qint64 n = std::min({maxSize, qint64(1 + m_reads++ % 5), qint64(m_bytes.size()) - m_pos});
        std::copy(m_bytes.constData() + m_pos, m_bytes.constData() + m_pos + n, data);
        m_pos += n;
        return n;
    }
    // Writing always fails; the device exists only to be read.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    // Offset of the next byte to hand over; m_reads counts calls and drives the piece size.
    qint64 m_pos = 0;
    qint64 m_reads = 0;
};

// Calls readRecord until EndOfFile or Failed, and takes any other result as a record whose fields
// are appended; on a failure the records read so far are kept, so tests can count how far reading
// got. One CsvRecord is reused for every call.
Read readFrom(QIODevice& device, const QByteArray& encoding) {
    CsvReader reader(device, encoding);
    Read r;
    CsvRecord record;
    for (;;) {
        const auto result = reader.readRecord(record);
        if (result == CsvReader::EndOfFile)
            break;
        if (result == CsvReader::Failed) {
            r.error = reader.errorString();
            break;
        }
        r.records << record.fields();
    }
    return r;
}


// A file that never ends: a head, then one pattern over and over, made as it is read. Counts
// the bytes handed over.
class EndlessDevice : public QIODevice {
public:
    EndlessDevice(const QByteArray& head, const QByteArray& pattern)
        : m_head(head), m_pattern(pattern) {
        open(ReadOnly);
    }
    bool isSequential() const override { return true; }
    // Total bytes produced so far, used to prove the reader stopped near the limit.
    qint64 handedOver() const { return m_pos; }

protected:
    // Always fills all maxSize bytes and never returns 0, so the reader never sees an end. Byte p
    // is head[p] while p is inside the head, then pattern[(p − head size) % pattern size]: with
    // head "a\r\n" and pattern "x y ", byte 5 is pattern[2], 'y'.
    qint64 readData(char* data, qint64 maxSize) override {
        for (qint64 i = 0; i < maxSize; ++i, ++m_pos)
            data[i] = m_pos < m_head.size()
                          ? m_head[m_pos]
                          : m_pattern[(m_pos - m_head.size()) % m_pattern.size()];
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    QByteArray m_pattern;
    qint64 m_pos = 0;
};

// A device that takes a few bytes and then no more, as a full disk does.
class FullDisk : public QIODevice {
public:
    // Opens write-only at construction; reading is refused.
    FullDisk() { open(WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override {
        // errno is set to ENOSPC before each short count, so the writer can report the system's
        // reason; each call takes at most 10 bytes, so a 16-byte write is only partly taken.
        errno = ENOSPC;
        return std::min<qint64>(len, 10);
    }
};

// Reads bytes held whole in a QBuffer; the code page defaults to UTF-8.
Read readAll(const QByteArray& bytes, const QByteArray& encoding = "UTF-8") {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(buffer, encoding);
}

// Reads the same bytes through TrickleDevice, a few at a time.
Read readTrickled(const QByteArray& bytes, const QByteArray& encoding = "UTF-8") {
    TrickleDevice device(bytes);
    return readFrom(device, encoding);
}

// Writes records in order and stops at the first one refused, storing its error when error is
// non-null. flush runs even after a refusal, so the returned bytes hold exactly the records
// accepted before it.
QByteArray writeAll(const QList<QStringList>& records, const QByteArray& encoding = "UTF-8",
                    QString* error = nullptr) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvWriter writer(buffer, encoding);
    for (const QStringList& r : records) {
        if (!writer.WriteCsvRecord(r)) {
            if (error)
                *error = writer.errorString();
            break;
        }
    }
    writer.flush();
    return buffer.data();
}

} // namespace

using Records = QList<QStringList>;
// Lets QTest columns and QFETCH carry a list of records.
Q_DECLARE_METATYPE(Records)

class TestCsvRecords : public QObject {
    Q_OBJECT

private slots:
    void splitting_data();
    void splitting();
    void failures_data();
    void failures();
    void quoting_data();
    void quoting();
    void writtenValuesReadBackUnchanged_data();
    void writtenValuesReadBackUnchanged();
    void longFieldsAcrossReadChunks();
    void readsTheSameHoweverTheBytesArrive();
    void everyPlaceOfARecordOnAReadBoundary();
    void codePageThatCannotHoldATextFailsTheRecord();
    void codePageOnReading();
    void headerDecidesHowManyFieldsARecordMayHave();
    void failedExportLeavesTheFileAsItWas();
    void badBytesNameTheirLine_data();
    void badBytesNameTheirLine();
    void aLongFieldFailsAsSoonAsItIsSeen_data();
    void aLongFieldFailsAsSoonAsItIsSeen();
    void aFullDiskSaysSo_data();
    void aFullDiskSaysSo();
};

void TestCsvRecords::splitting_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("records");
    QTest::newRow("a,,b") << QByteArray("a,,b\r\n") << Records{{"a", "", "b"}};
    QTest::newRow("a, gives two fields") << QByteArray("a,\r\n") << Records{{"a", ""}};
    // An empty line is a record of one empty field, not skipped.
    QTest::newRow("empty line: one empty field")
        << QByteArray("a\r\n\r\nb\r\n") << Records{{"a"}, {""}, {"b"}};
    QTest::newRow("spaces around unquoted fields kept")
        << QByteArray("  a  ,   b c   , \r\n") << Records{{"  a  ", "   b c   ", " "}};
    // A space before an opening quote is passed over, and spaces after the closing quote are
    // dropped.
    QTest::newRow("spaces inside quotes kept, before a quote passed over")
        << QByteArray("\" a \", \"b\"  \r\n") << Records{{" a ", "b"}};
    QTest::newRow("a quote after other text is a character")
        << QByteArray(" x \"b\",c\r\n") << Records{{" x \"b\"", "c"}};
    // Anything between a closing quote and the next comma is dropped.
    QTest::newRow("text after the closing quote dropped")
        << QByteArray("\"ab\"x,c\r\n") << Records{{"ab", "c"}};
    QTest::newRow("comma inside quotes") << QByteArray("\"a,b\",c\r\n") << Records{{"a,b", "c"}};
    QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\",x\r\n")
                                   << Records{{"say \"hi\"", "x"}};
    QTest::newRow("leading quote of a value")
        << QByteArray("\"\"\"q\",x\r\n") << Records{{"\"q", "x"}};
    QTest::newRow("quote inside an unquoted field is a character")
        << QByteArray("ab\"c,d\r\n") << Records{{"ab\"c", "d"}};
    QTest::newRow("CR LF inside quotes spans lines")
        << QByteArray("\"line 1\r\nline 2\",x\r\nnext\r\n")
        << Records{{"line 1\r\nline 2", "x"}, {"next"}};
    QTest::newRow("LF and CR inside quotes kept as they are")
        << QByteArray("\"a\nb\rc\",x\r\n") << Records{{"a\nb\rc", "x"}};
    // A lone CR, CR LF and a lone LF each end a line; the last line needs no line end.
    QTest::newRow("lines end at CR, CR LF or LF")
        << QByteArray("a\rb\r\nc\nd") << Records{{"a"}, {"b"}, {"c"}, {"d"}};
    QTest::newRow("no line end at the end") << QByteArray("a,b") << Records{{"a", "b"}};
    QTest::newRow("empty file: no record") << QByteArray() << Records{};
    QTest::newRow("quoted empty field") << QByteArray("\"\",x\r\n") << Records{{"", "x"}};
    QTest::newRow("quoted last field then comma")
        << QByteArray("\"a\",\r\n") << Records{{"a", ""}};
    // 255 commas make 256 empty fields, the most a record may have; the 257-field row in
    // failures_data is one past it.
    QTest::newRow("256 fields") << QByteArray(255, ',') + "\r\n"
                                << Records{QStringList(256, QString())};
    QTest::newRow("tab is not a space") << QByteArray("\ta\t,b\r\n") << Records{{"\ta\t", "b"}};
}

// Each row must read with no error and give exactly the listed records.
void TestCsvRecords::splitting() {
    QFETCH(QByteArray, bytes);
    QFETCH(Records, records);
    const Read r = readAll(bytes);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.records, records);
}

void TestCsvRecords::failures_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("recordsBefore");
    QTest::addColumn<QString>("error");
    QTest::newRow("257 fields") << QByteArray("a\r\n") + QByteArray(256, ',') + "\r\n" << 1
                                << "line 2: more than 256 fields";
    QTest::newRow("unterminated quote names the line it opened on")
        << QByteArray("a\r\nb,\"never closed\r\nc\r\nd\r\n") << 1
        << "line 2: a quoted field is not closed before the end of the file";
    // The explicit length keeps the NUL and the bytes after it in the array.
    QTest::newRow("NUL byte") << QByteArray("a\r\nb\0c\r\n", 8) << 1 << "line 2: a NUL character";
    QTest::newRow("NUL inside quotes") << QByteArray("\"b\0c\"\r\n", 7) << 0
                                       << "line 1: a NUL character";
    QTest::newRow("invalid UTF-8 names its line")
        << QByteArray("a\r\nb,c\xff\xfe\r\n") << 1
        << "line 2: bytes that are not text in the code page UTF-8";
    QTest::newRow("invalid UTF-8 inside quotes")
        << QByteArray("\"a\r\nb\xff\"\r\n") << 0
        << "line 2: bytes that are not text in the code page UTF-8";
}

// Checks both the exact error text and how many records were read before it.
void TestCsvRecords::failures() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, recordsBefore);
    QFETCH(QString, error);
    const Read r = readAll(bytes);
    QCOMPARE(r.error, error);
    QCOMPARE(r.records.size(), recordsBefore);
}

// Each row gives a value and the exact text QuoteCsvField must produce: quotes only for a comma, a
// quote, a line break or a leading or trailing space, with inner quotes doubled; empty and
// inner-space values stay bare.
void TestCsvRecords::quoting_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("inner space") << "a b" << "a b";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "a\"b" << "\"a\"\"b\"";
    QTest::newRow("comma and quote") << "a,\"b\"" << "\"a,\"\"b\"\"\"";
    QTest::newRow("leading quote") << "\"a" << "\"\"\"a\"";
    QTest::newRow("line break") << "a\r\nb" << "\"a\r\nb\"";
    QTest::newRow("leading space") << " a" << "\" a\"";
    QTest::newRow("trailing space") << "a " << "\"a \"";
    QTest::newRow("only spaces") << "   " << "\"   \"";
}

void TestCsvRecords::quoting() {
    QFETCH(QString, value);
    QFETCH(QString, written);
    QCOMPARE(CsvWriter::QuoteCsvField(value), written);
}

void TestCsvRecords::writtenValuesReadBackUnchanged_data() {
    QTest::addColumn<QStringList>("values");
    QTest::newRow("mixed") << QStringList{"a,b", "say \"hi\"", "\"lead", "x\r\ny", " pad ", "",
                                          "end"};
    QTest::newRow("all empty") << QStringList{"", "", ""};
    QTest::newRow("lone CR and LF") << QStringList{"a\rb", "c\nd"};
    QTest::newRow("quote and comma only") << QStringList{"\"", ",", "\",\""};
    QTest::newRow("non-ASCII") << QStringList{"温度", "Ä,ö"};
}

void TestCsvRecords::writtenValuesReadBackUnchanged() {
    QFETCH(QStringList, values);
    // A "next" record follows each value set, so reading back also proves the tricky record ended
    // in the right place; the bytes ending in "next\r\n" show CR LF after every record.
    const QByteArray bytes = writeAll({values, {"next"}});
    QVERIFY(bytes.endsWith("next\r\n"));
    const Read r = readAll(bytes);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.records, (Records{values, {"next"}}));
}

// Fields of a megabyte, quoted and not, cross the reader's buffer many times.
void TestCsvRecords::longFieldsAcrossReadChunks() {
    // 2^20 x's, a comma and 1000 quotes: the field must be quoted and every quote doubled; plain
    // is as long but written bare.
    const QString big = QString(1 << 20, u'x') + u',' + QString(1000, u'"');
    const QString plain(1 << 20, u'y');
    const QByteArray bytes = writeAll({{big, plain}, {"z"}});
    const Read r = readAll(bytes);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.records.size(), 2);
    // A failing QVERIFY prints only the expression, not the megabyte values QCOMPARE would show.
    QVERIFY(r.records[0][0] == big);
    QVERIFY(r.records[0][1] == plain);
}

// The same records, or the same failure, whether the file comes whole or a few bytes at a
// time: the table's cases and many texts made of the characters that matter.
void TestCsvRecords::readsTheSameHoweverTheBytesArrive() {
    // Fixed cases: empty fields, doubled and quoted quotes with a quoted line break, all three
    // line ends, an unclosed quote, a NUL, bad bytes, and a 256-field line followed by a 257-field
    // one.
    QList<QByteArray> inputs{
        "a,,b\r\n",
        "\"q\"\"q\",\"a\r\nb\",  x  ,\"\"\r\n",
        "a\rb\r\nc\nd",
        "\"never closed\r\nx",
        QByteArray("a\r\nb\0c\r\n", 8),
        "caf\xc3\xa9,\xff\r\n",
        QByteArray(255, ',') + "\r\n" + QByteArray(256, ','),
    };
    const QByteArray alphabet[] = {"a", "b", ",", "\"", "\r", "\n", " ", "\xc3\xa9", "\r\n"};
    // With the seed fixed, the 400 generated texts are the same on every run; each draw advances
    // the seed and uses its bits above the lowest 16.
    quint32 seed = 7;
    for (int n = 0; n < 400; ++n) {
        QByteArray text;
        // Each text has 0 to 39 pieces.
        const int length = int((seed = seed * 1103515245u + 12345u) >> 16) % 40;
        for (int i = 0; i < length; ++i)
            text += alphabet[((seed = seed * 1103515245u + 12345u) >> 16) % std::size(alphabet)];
        inputs << text;
    }
    for (const QByteArray& bytes : inputs) {
        const Read whole = readAll(bytes);
        const Read trickled = readTrickled(bytes);
        // On a mismatch the input is shown percent-encoded, so control bytes print.
        QVERIFY2(whole.error == trickled.error && whole.records == trickled.records,
                 qPrintable(QString::fromLatin1(bytes.toPercentEncoding())));
    }
}

// The file is read in pieces of 256 KiB: a record with doubled quotes, a quoted line break
// and a CR LF end is put so that a piece ends at each of its characters in turn.
void TestCsvRecords::everyPlaceOfARecordOnAReadBoundary() {
    const QByteArray tricky = "\"q\"\"q\",\"a\r\nb\",  x  ,\"\"\r\n";
    const QStringList trickyFields{"q\"q", "a\r\nb", "  x  ", ""};
    const qsizetype boundary = 256 * 1024;
    // The line before tricky ends exactly shift bytes before the 256 KiB mark, so the mark falls
    // at offset shift inside tricky: 0 puts it just before the opening quote, tricky.size() just
    // after the final CR LF.
    for (qsizetype shift = 0; shift <= tricky.size(); ++shift) {
        QByteArray bytes;
        const QByteArray filler = "filler,row\r\n";
        // Filler lines stop while 9 to 20 bytes are left, so the padding line below has 7 to 18
        // z's and is never empty.
        while (bytes.size() + filler.size() < boundary - shift - 8)
            bytes += filler;
        bytes += QByteArray(boundary - shift - bytes.size() - 2, 'z') + "\r\n";
        QCOMPARE(bytes.size(), boundary - shift);
        bytes += tricky + "end\r\n";
        const Read r = readAll(bytes);
        QCOMPARE(r.error, QString());
        QVERIFY(r.records.size() > 2);
        // The filler rows come first, tricky is second to last, and "end" is last, so nothing was
        // merged or split at the mark.
        QCOMPARE(r.records[r.records.size() - 2], trickyFields);
        QCOMPARE(r.records.back(), QStringList{"end"});
        QCOMPARE(r.records.front(), (QStringList{"filler", "row"}));
    }
}

void TestCsvRecords::codePageThatCannotHoldATextFailsTheRecord() {
    QString error;
    const QByteArray bytes = writeAll({{"Name", "Description"}, {"A", "café"}, {"B", "温度"}},
                                      "windows-1252", &error);
    QCOMPARE(error,
             QStringLiteral("line 3: the text \"温度\" cannot be written in the code page windows-1252"));
    // Nothing is replaced with '?', and the failed record leaves no partial bytes: only the first
    // two lines are written.
    QVERIFY(!bytes.contains('?'));
    QCOMPARE(bytes, QByteArray("Name,Description\r\nA,caf\xe9\r\n"));
}

// The same reader decodes with whichever code page it was given.
void TestCsvRecords::codePageOnReading() {
    const Read latin = readAll("caf\xe9,x\r\n", "windows-1252");
    QCOMPARE(latin.records, (Records{{"café", "x"}}));
    const Read sjis = readAll("\x89\xb7\x93\x78\r\n", "Shift_JIS");
    QCOMPARE(sjis.records, (Records{{"温度"}}));
}

// Header "A,B" has two fields: records with one or two fields read (0 returned), one with three
// fails (−1), with the file path before the line number in the error.
void TestCsvRecords::headerDecidesHowManyFieldsARecordMayHave() {
    QTemporaryDir dir;
    const QString path = dir.filePath("h.csv");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("A,B\r\n1\r\n1,2\r\n1,2,3\r\n");
    f.close();
    modCSV csv("UTF-8");
    QVERIFY(csv.OpenCsvForRead(path));
    CsvRecord r;
    QCOMPARE(csv.ReadCsvRecord(1, r), 0);
    QCOMPARE(csv.ReadCsvRecord(2, r), 0);
    QCOMPARE(r.size(), 1); // fewer fields than the header are allowed
    QCOMPARE(csv.ReadCsvRecord(3, r), 0);
    QCOMPARE(csv.ReadCsvRecord(4, r), -1);
    QCOMPARE(csv.errorString(), path + ": line 4: 3 fields, more than the 2 of the header");
    csv.CloseCsvRead();
    // After CloseCsvRead the file can be opened again and read from its first record.
    QVERIFY(csv.OpenCsvForRead(path));
    QCOMPARE(csv.ReadCsvRecord(1, r), 0);
    // A missing file fails to open, and its error also starts with the path.
    QVERIFY(!csv.OpenCsvForRead(dir.filePath("missing.csv")));
    QVERIFY(csv.errorString().startsWith(dir.filePath("missing.csv") + ": "));
}

// The file first holds "old"; a refused record followed by CancelCsvWrite must leave it as it was,
// even though the earlier record "a" had been accepted.
void TestCsvRecords::failedExportLeavesTheFileAsItWas() {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    modCSV csv("windows-1252");
    QVERIFY(csv.OpenCsvForWrite(path));
    QVERIFY(csv.WriteCsvRecord({"a"}));
    QVERIFY(!csv.WriteCsvRecord({"温度"}));
    csv.CancelCsvWrite();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
    f.close();
    // A write session that closes normally replaces the old content wholly with the new records.
    QVERIFY(csv.OpenCsvForWrite(path));
    QVERIFY(csv.WriteCsvRecord({"a", "b,c"}));
    QVERIFY(csv.CloseCsvWrite());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("a,\"b,c\"\r\n"));
}

void TestCsvRecords::badBytesNameTheirLine_data() {
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("records"); // read before the failure, or in all
    QTest::addColumn<int>("line");    // of the bad bytes; 0: none
    const QByteArray filler = QByteArray("x,y\r\n").repeated(20);
    QTest::newRow("UTF-8: unfinished character at the end")
        << QByteArray("UTF-8") << QByteArray("Item Name,Description\r\nNewA,ab\xE2\x82") << 1 << 2;
    QTest::newRow("UTF-8: unfinished character, then a line end")
        << QByteArray("UTF-8") << QByteArray("Item Name\r\nab\xE2\x82\r\n") << 1 << 2;
    QTest::newRow("UTF-8: unfinished character at the end of a quoted field")
        << QByteArray("UTF-8") << QByteArray("a\r\n\"b\r\nc\xF0\x9F\x98\"") << 1 << 3;
    QTest::newRow("UTF-8: a true U+FFFD before the bad bytes")
        << QByteArray("UTF-8") << "a,\xEF\xBF\xBD\r\n" + filler + "b,\xFF\r\n" << 21 << 22;
    QTest::newRow("UTF-8: bad bytes on a line inside a quoted field")
        << QByteArray("UTF-8") << "a\r\n" + filler + "\"1\r\n2\r\n3\xC3\"\r\n" << 21 << 24;
    QTest::newRow("UTF-8: good text only")
        << QByteArray("UTF-8") << "\xEF\xBF\xBD,caf\xC3\xA9\r\n" + filler << 21 << 0;
    QTest::newRow("Shift_JIS: lead byte without a trail byte")
        << QByteArray("Shift_JIS") << "a\r\n\x89\xB7\x93\x78\r\n" + filler + "b,\x82 x\r\n" << 22 << 23;
    QTest::newRow("Shift_JIS: trail bytes that look like ASCII, then bad bytes")
        << QByteArray("Shift_JIS") << "\x83\x5C,\x95\x5C\r\n" + filler + "\xA0\xFF\r\n" << 21 << 22;
    QTest::newRow("Shift_JIS: unfinished character at the end")
        << QByteArray("Shift_JIS") << QByteArray("a\r\nb\x82") << 1 << 2;
    QTest::newRow("Shift_JIS: good text only")
        << QByteArray("Shift_JIS") << "\x89\xB7\x93\x78,\x83\x5C\r\n" + filler << 21 << 0;
    // Every byte is text in windows-1252 (the five unassigned ones read as C1 controls).
    QTest::newRow("windows-1252: every byte is text")
        << QByteArray("windows-1252") << "caf\xE9,\x80\x81\x8D\x8F\x90\x9D\xFF\r\n" + filler << 21 << 0;
    // Even where every byte is text, a NUL is refused, with its own message.
    QTest::newRow("windows-1252: NUL names its line")
        << QByteArray("windows-1252") << "caf\xE9\r\n" + filler + QByteArray("\xE9\0\r\n", 4) << 21 << 22;
}

// The failure names the line of the bad bytes, however the file is cut into pieces.
void TestCsvRecords::badBytesNameTheirLine() {
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(int, records);
    QFETCH(int, line);
    QString expected;
    // Only the windows-1252 NUL row expects the NUL message; each other failing row expects the
    // code-page message.
    if (line > 0)
        expected = QStringLiteral("line %1: %2").arg(line).arg(
            bytes.contains('\0') && encoding == "windows-1252"
                ? QStringLiteral("a NUL character")
                : QStringLiteral("bytes that are not text in the code page %1")
                      .arg(QString::fromLatin1(encoding)));
    // Each row is read in pieces of each size in turn through PieceDevice, the last far larger
    // than any input, and then through TrickleDevice; every way must give the same error and
    // count.
    for (const qint64 piece : {qint64(1), qint64(2), qint64(3), qint64(7), qint64(64), qint64(1) << 30}) {
        PieceDevice device(bytes, piece);
        const Read r = readFrom(device, encoding);
        QVERIFY2(r.error == expected,
                 qPrintable(QStringLiteral("pieces of %1: %2").arg(piece).arg(r.error)));
        QCOMPARE(r.records.size(), records);
    }
    QCOMPARE(readTrickled(bytes, encoding).error, expected);
}

void TestCsvRecords::aLongFieldFailsAsSoonAsItIsSeen_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("line"); // where the field passes the limit
    QTest::newRow("unquoted letters") << QByteArray("a,b\r\nc,") << QByteArray("x") << 2;
    QTest::newRow("unquoted with spaces") << QByteArray("a\r\n") << QByteArray("x y ") << 2;
    QTest::newRow("quoted, doubled quotes") << QByteArray("a\r\n\"") << QByteArray("\"\"") << 2;
    // Four characters a line: the 2^20th is passed on the 262,145th line of the field.
    QTest::newRow("quoted, line breaks") << QByteArray("a\r\nb,\"") << QByteArray("xy\r\n") << 262146;
    QTest::newRow("Japanese text") << QByteArray("a\r\n") << QByteArray("\xE6\xB8\xA9") << 2;
}

// A field longer than the limit ends the reading when its first bytes past the limit come in,
// not at the end of a field that may never end.
void TestCsvRecords::aLongFieldFailsAsSoonAsItIsSeen() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, pattern);
    QFETCH(int, line);
    // The limit is 2^20 with the message "too long"; the reader puts the line number in front of
    // it.
    constexpr qsizetype limit = 1 << 20;
    EndlessDevice device(head, pattern);
    CsvReader reader(device, "UTF-8");
    reader.setMaxFieldLength(limit, QStringLiteral("too long"));
    CsvRecord record;
    CsvReader::Result result;
    // The device never ends, so only the field limit can stop this loop.
    while ((result = reader.readRecord(record)) == CsvReader::Record) {
    }
    QCOMPARE(result, CsvReader::Failed);
    QCOMPARE(reader.errorString(), QStringLiteral("line %1: too long").arg(line));
    // Fewer than 16 MiB handed over shows the failure came soon after the limit was passed, not
    // after reading on without end.
    QVERIFY2(device.handedOver() < 16 * limit, qPrintable(QString::number(device.handedOver())));
}

void TestCsvRecords::aFullDiskSaysSo_data() {
    // Covers both ways of writing: records encoded by CsvWriter, and bytes passed to writeEncoded
    // already encoded.
    QTest::addColumn<bool>("encodedElsewhere");
    QTest::newRow("records written by the writer") << false;
    QTest::newRow("records encoded by another writer") << true;
}

// A short write names the system's reason, not "Unknown error".
void TestCsvRecords::aFullDiskSaysSo() {
    QFETCH(bool, encodedElsewhere);
    FullDisk disk;
    CsvWriter writer(disk, "UTF-8");
    // flush runs only when WriteCsvRecord accepted the record.
    const bool ok = encodedElsewhere ? writer.writeEncoded("a,b\r\nc,d\r\ne,f\r\n", 3)
                                     : writer.WriteCsvRecord({"a long enough field", "b"}) &&
                                           writer.flush();
    QVERIFY(!ok);
    // The record written by the writer is line 1; its bytes go out when line 2 is next.
    QCOMPARE(writer.errorString(),
             QStringLiteral("line %1: the file cannot be written (%2)")
                 .arg(encodedElsewhere ? 1 : 2)
                 .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
}

// Runs every test slot with the command-line arguments; qExec returns 0 when all pass.
int runCsvRecordsTests(int argc, char** argv) {
    TestCsvRecords t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_CsvRecords.moc"
