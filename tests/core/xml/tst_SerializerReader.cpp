// How the serializer rebuilds objects: value conversion by declared type and VT, line-end
// normalisation, empty elements, the root target, trigger entries and the locale.
#include "DocumentFixtures.h"

#include "core/model/clsPellorController.h"
#include "core/model/clsPellorItem.h"
#include "core/model/clsPellorTriggerItem.h"

#include <QLocale>
#include <QTest>
#include <clocale>

using namespace pellor;

namespace {

// The script a controller is expected to hold after reading an m_strScript element that is empty
// or only whitespace; its lines end in CR LF, matching the line ends the reader produces.
const QString kDefaultScript = QStringLiteral("Sub Main()\r\n"
                                              "\t' MyCtrl(\"I1\").Value = 123\r\n"
                                              "\t' MyCtrl(\"I2\").Value = MyCtrl(\"I1\").Value\r\n"
                                              "End Sub");

// Turns a VbType into its name so that QCOMPARE failures print a readable type instead of a
// number; a value outside the listed cases gives an empty string, which never matches a non-empty
// expected type.
QString typeName(VbType t) {
    switch (t) {
    case VbType::Empty:
        return QStringLiteral("Empty");
    case VbType::Boolean:
        return QStringLiteral("Boolean");
    case VbType::Integer:
        return QStringLiteral("Integer");
    case VbType::Long:
        return QStringLiteral("Long");
    case VbType::Single:
        return QStringLiteral("Single");
    case VbType::Double:
        return QStringLiteral("Double");
    case VbType::String:
        return QStringLiteral("String");
    case VbType::Object:
        return QStringLiteral("Object");
    }
    return QString();
}

// Reads the text of one object into target, with the document owner's class answers.
bool readInto(const std::shared_ptr<SerialObject>& target, const QString& xml,
              QString* error = nullptr) {
    // The DocumentReader fixture provides the serializer together with the owner that answers
    // class questions; it is made fresh on each call, so one read leaves no state behind for the
    // next.
    fixtures::DocumentReader reader;
    const bool ok = reader.serializer.Deserialize(target, xml, {});
    // The error text is copied whether or not the read succeeded, so callers can print it in
    // QVERIFY2 on failure.
    if (error)
        *error = reader.serializer.errorString();
    return ok;
}

// Sets the C library's and Qt's default locale to one that writes "," as the decimal
// separator, for as long as it lives.
class DecimalCommaLocale {
public:
    // m_qt is taken from QLocale() before the body changes the default, so it holds the default to
    // restore.
    DecimalCommaLocale() : m_qt(QLocale()) {
        // std::setlocale returns a pointer into storage that the next setlocale call may
        // overwrite, so the current LC_NUMERIC name is copied into a QByteArray before any change.
        m_c = QByteArray(std::setlocale(LC_NUMERIC, nullptr));
        // Installed locale names differ between systems, so several spellings are tried and the
        // first one accepted stops the loop; if none is installed the C locale stays as it was and
        // m_cChanged stays false.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (std::setlocale(LC_NUMERIC, name)) {
                m_cChanged = true;
                break;
            }
        // The Qt default is always switched, so the Qt side of the test runs even when no matching
        // C locale exists.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~DecimalCommaLocale() {
        // Restores LC_NUMERIC from the saved copy and then Qt's default, so later tests in the
        // same process see the original locales.
        std::setlocale(LC_NUMERIC, m_c.constData());
        QLocale::setDefault(m_qt);
    }
    bool cLocaleChanged() const { return m_cChanged; }

private:
    QLocale m_qt;
    QByteArray m_c;
    bool m_cChanged = false;
};

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without the suffix.
class TestSerializerReader : public QObject {
    Q_OBJECT

private slots:
    void propertyValues_data();
    void propertyValues();
    void textRoundTrip_data();
    void textRoundTrip();
    void stringStaysTextWhileVariantBecomesANumber();
    void emptiedScriptComesBackAsTheDefault();
    void rootTarget_data();
    void rootTarget();
    void triggerEntriesBeyondTheSecondAreDropped();
    void treeRoundTrip();
    void decimalCommaLocaleChangesNothing();
    void typeCodesANumberCannotHold_data();
    void typeCodesANumberCannotHold();
};

void TestSerializerReader::typeCodesANumberCannotHold_data() {
    // Each code is a value that a 32-bit Long cannot hold as a whole number, such as 2147483648
    // (one above the largest signed 32-bit value), 12.5 (a fraction), 1E+400 (beyond a double) or
    // x (not a number).
    QTest::addColumn<QByteArray>("vt");
    for (const char* vt : {"1E+10", "-1E+300", "1E+400", "2147483648", "12.5", "&amp;HFFFFFFFF", "x"})
        QTest::newRow(vt) << QByteArray(vt);
}

// A type code no Long can hold is no type code: the document reads as if it had none.
void TestSerializerReader::typeCodesANumberCannotHold() {
    // The document root carries only the bad VT; the test expects the read to succeed and leave
    // the tree empty, treating the VT as absent rather than failing.
    QFETCH(QByteArray, vt);
    fixtures::DocumentReader r;
    const QByteArray doc = fixtures::utf8Head() + "<INodes Object=\"True\" VT=\"" + vt + "\"/>";
    QVERIFY(r.readText(QString::fromUtf8(doc)));
    QCOMPARE(r.tree->Count(), 0);
    // In a property it does not turn a number into text either.
    const QByteArray item = fixtures::documentWith(fixtures::nodeElement(
        "clsPellorItem", "I",
        "<clsPellorItem Object=\"True\" Property=\"Tag\"><m_lChatMax VT=\"" + vt +
            "\">7</m_lChatMax></clsPellorItem>"));
    // A second reader is used so that the tree filled by the first read cannot affect this one;
    // only success of the read is checked here.
    fixtures::DocumentReader r2;
    QVERIFY(r2.readText(QString::fromUtf8(item)));
}

void TestSerializerReader::propertyValues_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");
    // The expected column is compared as the value's text, so a number row gives the text the read
    // value prints.
    QTest::addColumn<QString>("type"); // of the value read back; empty: not checked

    const QString c = QStringLiteral("clsPellorController");
    const QString i = QStringLiteral("clsPellorItem");
    // clang-format off
    QTest::newRow("String keeps leading zeros")   << c << "<m_strDescription VT=\"8\">0123</m_strDescription>" << "m_strDescription" << "0123" << "";
    QTest::newRow("String keeps an exponent")     << c << "<m_strDescription VT=\"8\">1E3</m_strDescription>" << "m_strDescription" << "1E3" << "";
    // Without VT the text is taken as a number first, so 0123 comes back as 123 even in a String
    // member.
    QTest::newRow("String without VT converted")  << c << "<m_strDescription>0123</m_strDescription>" << "m_strDescription" << "123" << "";
    // m_lRecInterval is a Variant, so a numeric text becomes a Double while keeping the short form
    // .5 when printed.
    QTest::newRow("Variant number")               << c << "<m_lRecInterval>60</m_lRecInterval>" << "m_lRecInterval" << "60" << "Double";
    QTest::newRow("Variant decimal")              << c << "<m_lRecInterval>.5</m_lRecInterval>" << "m_lRecInterval" << ".5" << "Double";
    // The VB hexadecimal form &H10 reads as 16; the &amp; is only the XML escape for the
    // ampersand.
    QTest::newRow("Variant hexadecimal")          << c << "<m_lRecInterval>&amp;H10</m_lRecInterval>" << "m_lRecInterval" << "16" << "Double";
    QTest::newRow("Variant text")                 << c << "<m_lRecInterval>abc</m_lRecInterval>" << "m_lRecInterval" << "abc" << "String";
    // A comma is not a decimal separator, so 1,5 and +-1 fail as numbers and stay Strings.
    QTest::newRow("Variant with a comma")         << c << "<m_lRecInterval>1,5</m_lRecInterval>" << "m_lRecInterval" << "1,5" << "String";
    QTest::newRow("Variant with signs +-")       << c << "<m_lRecInterval>+-1</m_lRecInterval>" << "m_lRecInterval" << "+-1" << "String";
    QTest::newRow("Variant with VT 8")            << c << "<m_lRecInterval VT=\"8\">60</m_lRecInterval>" << "m_lRecInterval" << "60" << "String";
    // A Long rounds half to even: 2.5 goes to 2 and 3.5 goes to 4, not always upward.
    QTest::newRow("Long half to even down")       << c << "<m_lSamplingRate>2.5</m_lSamplingRate>" << "m_lSamplingRate" << "2" << "Long";
    QTest::newRow("Long half to even up")         << c << "<m_lSamplingRate>3.5</m_lSamplingRate>" << "m_lSamplingRate" << "4" << "Long";
    // 99999999999 exceeds the 32-bit range, so the element is skipped and the member keeps the 300
    // the fresh controller already holds; text that is no number is skipped the same way.
    QTest::newRow("Long overflow skipped")        << c << "<m_lSamplingRate>99999999999</m_lSamplingRate>" << "m_lSamplingRate" << "300" << "";
    QTest::newRow("Long from text skipped")       << c << "<m_lSamplingRate>fast</m_lSamplingRate>" << "m_lSamplingRate" << "300" << "";
    // Booleans accept False, 0 and -1, where -1 is true; text that is none of these is skipped,
    // leaving the member at its existing True.
    QTest::newRow("Boolean False")                << c << "<m_bEnabled>False</m_bEnabled>" << "m_bEnabled" << "False" << "";
    QTest::newRow("Boolean 0")                    << c << "<m_bEnabled>0</m_bEnabled>" << "m_bEnabled" << "False" << "";
    QTest::newRow("Boolean -1")                   << c << "<m_bScript>-1</m_bScript>" << "m_bScript" << "True" << "";
    QTest::newRow("Boolean from text skipped")    << c << "<m_bEnabled>maybe</m_bEnabled>" << "m_bEnabled" << "True" << "";
    QTest::newRow("empty Long element")           << c << "<m_lSamplingRate/>" << "m_lSamplingRate" << "300" << "";
    // An empty or whitespace-only script element gives the default script, while text with other
    // characters keeps its surrounding spaces as in the next row.
    QTest::newRow("empty String element")         << c << "<m_strScript VT=\"8\"></m_strScript>" << "m_strScript" << kDefaultScript << "";
    QTest::newRow("blank text")                   << c << "<m_strScript VT=\"8\">  \r\n\t </m_strScript>" << "m_strScript" << kDefaultScript << "";
    QTest::newRow("spaces around text kept")      << c << "<m_strDescription VT=\"8\">  x  </m_strDescription>" << "m_strDescription" << "  x  " << "";
    // Every lone LF and every lone CR becomes CR LF: in a&#13;&#13;&#10;b the first CR stands
    // alone and becomes one CR LF, the following CR LF stays, giving two line ends.
    QTest::newRow("CR LF references")             << c << "<m_strDescription VT=\"8\">a&#13;&#10;b</m_strDescription>" << "m_strDescription" << "a\r\nb" << "";
    QTest::newRow("literal LF")                   << c << "<m_strDescription VT=\"8\">a\nb</m_strDescription>" << "m_strDescription" << "a\r\nb" << "";
    QTest::newRow("literal CR LF")                << c << "<m_strDescription VT=\"8\">a\r\nb</m_strDescription>" << "m_strDescription" << "a\r\nb" << "";
    QTest::newRow("lone CR reference")            << c << "<m_strDescription VT=\"8\">a&#13;b</m_strDescription>" << "m_strDescription" << "a\r\nb" << "";
    QTest::newRow("CR CR LF")                     << c << "<m_strDescription VT=\"8\">a&#13;&#13;&#10;b</m_strDescription>" << "m_strDescription" << "a\r\n\r\nb" << "";
    QTest::newRow("LF LF")                        << c << "<m_strDescription VT=\"8\">a&#10;&#10;b</m_strDescription>" << "m_strDescription" << "a\r\n\r\nb" << "";
    // CDATA, predefined entities and numeric character references are decoded to the plain
    // characters before the value is stored.
    QTest::newRow("CDATA")                        << c << "<m_strDescription VT=\"8\"><![CDATA[<x> & y]]></m_strDescription>" << "m_strDescription" << "<x> & y" << "";
    QTest::newRow("predefined entities")          << c << "<m_strDescription VT=\"8\">&lt;&amp;&gt;&quot;&apos;</m_strDescription>" << "m_strDescription" << "<&>\"'" << "";
    QTest::newRow("character references")         << c << "<m_strDescription VT=\"8\">&#x6E29;&#24230;</m_strDescription>" << "m_strDescription" << "温度" << "";
    // ClassAttribute cannot be written, so its element is skipped and it keeps 1; an unknown
    // element is skipped too and reading goes on to the next element.
    QTest::newRow("read-only skipped")            << c << "<ClassAttribute>7</ClassAttribute>" << "ClassAttribute" << "1" << "";
    QTest::newRow("unknown property skipped")     << c << "<m_strNoSuchField VT=\"8\">x</m_strNoSuchField><m_strMachine VT=\"8\">M1</m_strMachine>" << "m_strMachine" << "M1" << "";
    QTest::newRow("Parent attribute ignored")     << c << "<m_strMachine VT=\"8\" Parent=\"x\">M1</m_strMachine>" << "m_strMachine" << "M1" << "";
    // When an element repeats, each one is applied in turn, so the last value, 5, is the one left.
    QTest::newRow("last of repeated elements")    << c << "<m_lPriority>1</m_lPriority><m_lPriority>5</m_lPriority>" << "m_lPriority" << "5" << "";
    QTest::newRow("Single one half")              << i << "<m_fMin>.5</m_fMin>" << "m_fMin" << ".5" << "Single";
    // Single values keep the exponent form in their text; 3.5E+38 is beyond the largest float
    // (about 3.4E+38), so it is skipped and m_fMax stays 0.
    QTest::newRow("Single large")                 << i << "<m_fMax>1.5E+20</m_fMax>" << "m_fMax" << "1.5E+20" << "Single";
    QTest::newRow("Single small negative")        << i << "<m_fMax>-1E-05</m_fMax>" << "m_fMax" << "-1E-05" << "Single";
    QTest::newRow("Single overflow skipped")      << i << "<m_fMax>3.5E+38</m_fMax>" << "m_fMax" << "0" << "";
    QTest::newRow("Single from text skipped")     << i << "<m_fMax>abc</m_fMax>" << "m_fMax" << "0" << "";
    // FullName is derived rather than stored: with IsGroupMember true, the bracketed prefix G1 of
    // the item name becomes its own path level between the controller RC1 and the name Temp.
    QTest::newRow("group member flag")            << i << "<m_strItemName VT=\"8\">[G1]Temp</m_strItemName><m_strCtrlName VT=\"8\">RC1</m_strCtrlName><IsGroupMember>True</IsGroupMember>" << "FullName" << "Engine\\RC1\\G1\\Temp" << "";
    // clang-format on
}

void TestSerializerReader::propertyValues() {
    QFETCH(QString, className);
    QFETCH(QString, elements);
    QFETCH(QString, member);
    QFETCH(QString, expected);
    QFETCH(QString, type);

    std::shared_ptr<SerialObject> target;
    // Only two class names are used by the rows, so any name other than the controller gives an
    // item.
    if (className == u"clsPellorController")
        target = std::make_shared<clsPellorController>();
    else
        target = std::make_shared<clsPellorItem>();
    // The elements are wrapped in a root element named after the class with Object="True", which
    // is how the serializer marks an object.
    const QString xml = QString::fromUtf8(fixtures::utf8Head()) +
                        QStringLiteral("<%1 Object=\"True\">%2</%1>").arg(className, elements);
    QString error;
    QVERIFY2(readInto(target, xml, &error), qPrintable(error));

    Variant value;
    // getProperty looks the member up by its Latin-1 name, so derived values like FullName can be
    // checked as well as stored fields.
    QVERIFY(target->getProperty(member.toLatin1().constData(), value));
    QCOMPARE(value.text(), expected);
    // An empty type column means the row only checks the text, for members whose type is fixed by
    // their declaration.
    if (!type.isEmpty())
        QCOMPARE(typeName(value.type()), type);
}

void TestSerializerReader::textRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("markup characters")     << "a&b<c>d\"e'f ]]>" << "a&b<c>d\"e'f ]]>";
    QTest::newRow("CR LF")                 << "l1\r\nl2\r\n" << "l1\r\nl2\r\n";
    QTest::newRow("LF only")               << "l1\nl2" << "l1\r\nl2";
    QTest::newRow("lone CR")               << "l1\rl2" << "l1\r\nl2";
    QTest::newRow("tab")                   << "a\tb" << "a\tb";
    // The literal is split so that the hex escapes end after two digits; otherwise \x01b would
    // take b as a further hex digit. Controls below 0x20 other than tab and line ends are dropped,
    // while 0x7F is kept.
    QTest::newRow("control characters")    << "a\x01" "b\x1F" "c\x7F" << "abc\x7F";
    QTest::newRow("non-ASCII")             << "炉の温度 äöü" << "炉の温度 äöü";
    QTest::newRow("surrogate pair")        << "\xF0\x9F\x98\x80" << "\xF0\x9F\x98\x80";
    // A lone surrogate and U+FFFE cannot appear in XML, so they are dropped and only the following
    // x remains.
    QTest::newRow("unpaired surrogate")    << QString(QChar(0xD800)) + QStringLiteral("x") << "x";
    QTest::newRow("non-character U+FFFE")  << QString(QChar(0xFFFE)) + QStringLiteral("x") << "x";
    QTest::newRow("spaces around")         << "  x  " << "  x  ";
    // 4095 a's put the high surrogate at index 4095 and the low one at 4096, so a split of the
    // text after 4096 code units would fall inside the pair.
    QTest::newRow("pair at a slice end")   << QString(4095, u'a') + QStringLiteral("\U0001F600b") << QString(4095, u'a') + QStringLiteral("\U0001F600b");
    // Each repetition is six UTF-16 code units, giving 600000 in all, with markup, non-ASCII, a
    // surrogate pair and CR LF in every one.
    QTest::newRow("longer than the buffer") << QStringLiteral("&\u00E9\U0001F600\r\n").repeated(100000) << QStringLiteral("&\u00E9\U0001F600\r\n").repeated(100000);
    // Whitespace-only text reads back as empty.
    QTest::newRow("blank")                 << "   " << "";
    // U+FEFF is kept as text even at the start, so it is not mistaken for a byte order mark.
    QTest::newRow("leading U+FEFF")        << QString(QChar(0xFEFF)) + QStringLiteral("x") << QString(QChar(0xFEFF)) + QStringLiteral("x");
    QTest::newRow("only U+FEFF twice")     << QString(2, QChar(0xFEFF)) << QString(2, QChar(0xFEFF));
    // clang-format on
}

// A text written by the serializer reads back the same, up to the line-end normalisation and
// the characters XML cannot carry.
void TestSerializerReader::textRoundTrip() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    clsPellorController source;
    source.m_strDescription = text;
    // The text goes through the real writer rather than hand-written XML, so the writer's escaping
    // and the reader's decoding are tested together.
    const QString xml = fixtures::serialize(source);
    auto target = std::make_shared<clsPellorController>();
    QString error;
    QVERIFY2(readInto(target, xml, &error), qPrintable(error));
    QCOMPARE(target->m_strDescription, expected);
}

void TestSerializerReader::stringStaysTextWhileVariantBecomesANumber() {
    clsPellorController source;
    source.m_strDescription = QStringLiteral("123");
    // Both String members hold digit-only text, 007 with leading zeros, to show that the writer's
    // VT marks them as text.
    source.m_strParam = QStringLiteral("007");
    source.m_lRecInterval = qint16(60);
    auto target = std::make_shared<clsPellorController>();
    // A stale String in the Variant proves the read replaces its type and does not merely keep
    // what was there.
    target->m_lRecInterval = QStringLiteral("stale");
    QVERIFY(readInto(target, fixtures::serialize(source)));
    QCOMPARE(target->m_strDescription, QStringLiteral("123"));
    QCOMPARE(target->m_strParam, QStringLiteral("007"));
    QVERIFY(target->m_lRecInterval.isNumber());
    QCOMPARE(target->m_lRecInterval.toDouble(), std::optional<double>(60.0));
}

void TestSerializerReader::emptiedScriptComesBackAsTheDefault() {
    clsPellorController source;
    source.m_strScript.clear();
    source.m_strDescription.clear();
    const QString xml = fixtures::serialize(source);
    // An empty String is written as a self-closing element that still carries VT 8.
    QVERIFY(xml.contains(QStringLiteral("<m_strScript VT=\"8\"/>")));
    auto target = std::make_shared<clsPellorController>();
    // The emptied description is written as an empty element too, and the target keeps its own
    // text, showing that reading it leaves the member untouched, unlike the script, which comes
    // back as the default.
    target->m_strDescription = QStringLiteral("kept");
    QVERIFY(readInto(target, xml));
    QCOMPARE(target->m_strScript, kDefaultScript);
    QCOMPARE(target->m_strDescription, QStringLiteral("kept"));
}

void TestSerializerReader::rootTarget_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("rootElement");
    QTest::addColumn<bool>("accepted");
    // The serializer's Tag must equal the root element name exactly; an empty tag, another tag or
    // another root element is refused.
    QTest::newRow("document") << "INodes"
                              << "INodes" << true;
    QTest::newRow("serializer without tag") << ""
                                            << "INodes" << false;
    QTest::newRow("subtree tag") << "INode"
                                 << "INodes" << false;
    QTest::newRow("node as root") << "INodes"
                                  << "INode" << false;
    QTest::newRow("object as root") << "INodes"
                                    << "clsPellorWorkspace" << false;
}

// Refusing the root element fails the reading and leaves the tree as it was.
void TestSerializerReader::rootTarget() {
    QFETCH(QString, tag);
    QFETCH(QString, rootElement);
    QFETCH(bool, accepted);
    fixtures::DocumentReader reader;
    reader.serializer.Tag = tag;
    // A node that exists before the read, with text and image 5, lets the test see both where new
    // nodes go and that a refused read changes nothing.
    auto existing = reader.tree->add(nullptr, "Existing", "Existing", 5, 5);

    // nodeElement builds a node element carrying a controller as its Tag property, keyed RC1.
    const QByteArray node = fixtures::nodeElement(
        "clsPellorController", "RC1", "<clsPellorController Object=\"True\" Property=\"Tag\"/>");
    const QString xml = QString::fromUtf8(fixtures::utf8Head() + "<" + rootElement.toUtf8() +
                                          " Object=\"True\" Type=\"Empty\" Name=\"X\">" + node +
                                          "</" + rootElement.toUtf8() + ">");
    QCOMPARE(reader.readText(xml), accepted);
    if (accepted) {
        QCOMPARE(reader.tree->Count(), 2);
        // The read node is added after the existing one, which shows as RC1's previous sibling.
        QCOMPARE(reader.tree->nodeByKey("RC1")->previous(), existing.get());
        // Reading a controller is recorded in the reader's state; the refused cases expect that
        // count to stay 0.
        QCOMPARE(reader.state.controllerCount(), 1);
    } else {
        // A refused root sets an error text and leaves the tree, the existing node and the counts
        // as they were before the read.
        QVERIFY(!reader.serializer.errorString().isEmpty());
        QCOMPARE(reader.tree->Count(), 1);
        QCOMPARE(existing->childCount(), 0);
        QCOMPARE(existing->text(), QStringLiteral("Existing"));
        QCOMPARE(existing->image(), 5);
        QCOMPARE(reader.state.controllerCount(), 0);
    }

    // Without an owner nobody supplies a target.
    clsNodesSerializer alone;
    QVERIFY(!alone.Deserialize({}, xml, {}));
    QVERIFY(!alone.errorString().isEmpty());
}

void TestSerializerReader::triggerEntriesBeyondTheSecondAreDropped() {
    // The trigger item lists three infos and a Count of 3, but a trigger item keeps at most two.
    const QString xml = QString::fromUtf8(fixtures::utf8Head()) + QStringLiteral(R"(
<clsPellorController Object="True">
  <m_strProvider VT="8">P1</m_strProvider>
  <Collection Object="True" Property="m_mapTrigger">
    <clsPellorTriggerItem Object="True" Index="1">
      <m_strName VT="8">Temp</m_strName>
      <clsPellorTriggerInfo Object="True" Index="1"><m_lAction>1</m_lAction><m_strThreshold VT="8">10</m_strThreshold></clsPellorTriggerInfo>
      <clsPellorTriggerInfo Object="True" Index="2"><m_lAction>2</m_lAction><m_strThreshold VT="8">20</m_strThreshold></clsPellorTriggerInfo>
      <clsPellorTriggerInfo Object="True" Index="3"><m_lAction>4</m_lAction><m_strExeFile VT="8">third.exe</m_strExeFile></clsPellorTriggerInfo>
      <Count>3</Count>
    </clsPellorTriggerItem>
  </Collection>
  <m_bAutoReconn>True</m_bAutoReconn>
</clsPellorController>)");
    auto ctrl = std::make_shared<clsPellorController>();
    // The map made by the constructor is kept to show that reading installs a new collection
    // rather than filling the old one.
    const auto constructed = ctrl->m_mapTrigger;
    QString error;
    QVERIFY2(readInto(ctrl, xml, &error), qPrintable(error));

    QVERIFY(ctrl->m_mapTrigger && ctrl->m_mapTrigger != constructed);
    QCOMPARE(ctrl->m_mapTrigger->count(), 1);
    auto trigger = std::dynamic_pointer_cast<clsPellorTriggerItem>(ctrl->m_mapTrigger->item(1));
    QVERIFY(trigger);
    QCOMPARE(trigger->m_strName, QStringLiteral("Temp"));
    // The third info is dropped, so Count gives 2 whatever the document's Count says.
    QCOMPARE(trigger->Count(), 2);
    QCOMPARE(trigger->Item(Variant(qint32(1)))->m_lAction, 1);
    QCOMPARE(trigger->Item(Variant(qint32(1)))->m_strThreshold, QStringLiteral("10"));
    QCOMPARE(trigger->Item(Variant(qint32(2)))->m_lAction, 2);
    QCOMPARE(trigger->Item(Variant(qint32(2)))->m_strThreshold, QStringLiteral("20"));
    // Neither kept info has an executable file, so the third info's m_strExeFile was not merged
    // into another.
    for (qint32 i = 1; i <= 2; ++i)
        QCOMPARE(trigger->Item(Variant(i))->m_strExeFile, QString());
    // What follows the collection still lands in the controller.
    QCOMPARE(ctrl->m_strProvider, QStringLiteral("P1"));
    QCOMPARE(ctrl->m_bAutoReconn, true);
}

void TestSerializerReader::treeRoundTrip() {
    // The sample tree holds two controllers, a group and three items, matching the counts checked
    // at the end.
    const fixtures::SampleTree t = fixtures::makeSampleTree();
    const QString xml = fixtures::serialize(*t.tree);
    fixtures::DocumentReader reader;
    QVERIFY2(reader.readText(xml), qPrintable(reader.serializer.errorString()));

    const NodeTree& copy = *reader.tree;
    QCOMPARE(copy.Count(), t.tree->Count());
    // Nodes are matched by key, and for each one the test compares text, sibling position, parent,
    // image, expansion and the class of its tag.
    for (const TreeNode* n : {t.root, t.rc1, t.g1, t.temp, t.pressure, t.rc2, t.level}) {
        const TreeNode* c = copy.nodeByKey(n->key());
        QVERIFY2(c, qPrintable(n->key()));
        QCOMPARE(c->text(), n->text());
        QCOMPARE(c->siblingIndex(), n->siblingIndex());
        QCOMPARE(c->parent() ? c->parent()->key() : QString(),
                 n->parent() ? n->parent()->key() : QString());
        QCOMPARE(c->image(), n->image());
        QCOMPARE(c->isExpanded(), n->isExpanded());
        QVERIFY(c->tag());
        QCOMPARE(c->tag()->typeName(), n->tag()->typeName());
    }
    const auto* temp =
        dynamic_cast<const clsPellorItem*>(copy.nodeByKey("Engine\\RC1\\G1\\Temp")->tag().get());
    QVERIFY(temp->IsGroupMember);
    QCOMPARE(temp->FullName(), QStringLiteral("Engine\\RC1\\G1\\Temp"));
    // Float members come back bit-equal, including 1.5e20f with its exponent.
    QCOMPARE(temp->m_fDeadBandMin, 0.5f);
    QCOMPARE(temp->m_fMax, 1.5e20f);
    const auto* pressure =
        dynamic_cast<const clsPellorItem*>(copy.nodeByKey("Engine\\RC1\\Pressure")->tag().get());
    // m_strInitData keeps 0012 with its leading zeros, as a String member written with VT 8.
    QCOMPARE(pressure->m_strInitData, QStringLiteral("0012"));
    QCOMPARE(pressure->m_lType, 2);
    QCOMPARE(pressure->m_strEUUnit, QStringLiteral("kPa"));
    QCOMPARE(reader.state.controllerCount(), 2);
    QCOMPARE(reader.state.itemCount(), 3);

    // Written again, the tree gives the same text.
    QCOMPARE(fixtures::serialize(copy), xml);
}

void TestSerializerReader::decimalCommaLocaleChangesNothing() {
    const DecimalCommaLocale locale;
    // Confirms that Qt's default locale now uses a comma, so the checks below run under it.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    // Without an installed C locale only Qt's default is changed, and the run says so instead of
    // failing.
    if (!locale.cLocaleChanged())
        qInfo("no C locale with a decimal comma is installed; only Qt's default locale is changed");

    clsPellorItem item;
    item.m_fMin = 0.5f;
    item.m_fMax = -1234.5f;
    item.m_fAllowedStep = 1.5e20f;
    clsPellorController ctrl;
    ctrl.m_lRecInterval = 2.25;
    const QString itemXml = fixtures::serialize(item);
    // Numbers are written with a point and no locale separator, in the short forms .5 and 1.5E+20.
    QVERIFY(itemXml.contains(QStringLiteral("<m_fMin>.5</m_fMin>")));
    QVERIFY(itemXml.contains(QStringLiteral("<m_fMax>-1234.5</m_fMax>")));
    QVERIFY(itemXml.contains(QStringLiteral("<m_fAllowedStep>1.5E+20</m_fAllowedStep>")));
    const QString ctrlXml = fixtures::serialize(ctrl);
    QVERIFY(ctrlXml.contains(QStringLiteral("<m_lRecInterval>2.25</m_lRecInterval>")));

    auto itemBack = std::make_shared<clsPellorItem>();
    QVERIFY(readInto(itemBack, itemXml));
    QCOMPARE(itemBack->m_fMin, 0.5f);
    QCOMPARE(itemBack->m_fMax, -1234.5f);
    QCOMPARE(itemBack->m_fAllowedStep, 1.5e20f);
    auto ctrlBack = std::make_shared<clsPellorController>();
    QVERIFY(readInto(ctrlBack, ctrlXml));
    // The Variant reads back as the number 2.25, not as the text the locale would print.
    QCOMPARE(ctrlBack->m_lRecInterval.toDouble(), std::optional<double>(2.25));
    // A comma is no decimal separator in a document, whatever the locale says.
    QVERIFY(readInto(
        ctrlBack, QString::fromUtf8(fixtures::utf8Head()) +
                      "<clsPellorController Object=\"True\"><m_lRecInterval>2,25</m_lRecInterval>"
                      "</clsPellorController>"));
    // Even under a comma locale, 2,25 stays a String, since the reader parses numbers without the
    // locale.
    QCOMPARE(ctrlBack->m_lRecInterval.type(), VbType::String);
}

// Returns the count of failed tests from QTest::qExec; main adds these counts and exits 1 if any
// failed.
int runSerializerReaderTests(int argc, char** argv) {
    TestSerializerReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SerializerReader.moc"
