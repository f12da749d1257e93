/*
 * Checks that formula lists are written and read as XML. The built-in table must equal the bundled
 * resource, and saving then loading must give back the same bytes and fields. Broken or oversized
 * input must end in exactly one message, while formulas completed before the problem are kept. The
 * anonymous-namespace helpers build XML pieces that the data rows splice together, dropping,
 * renaming or repeating single attributes or elements. Reading is checked against limits on entity
 * expansion, attribute count, nesting, formulas, colours and file size.
 */
#include "TestMain.h"

#include "ColorFormula.h"
#include "DefaultFormulaTable.h"
#include "DefaultFormulas.h"
#include "FormulaFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QByteArray Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ColorFormulas>\r\n";
const QByteArray Tail = "</ColorFormulas>\r\n";

// Builds a complete colour without Id, Link or inversion flags, so reading must treat those as
// optional. hueBase lets a row put in a bad keyword, and extra goes before "/>". Title "c" with
// HueVal 1 reads back as "c:1".
QByteArray ColorXml(const QByteArray& hueBase = "BaseColor", const QByteArray& extra = {})
{
    return "<Color Title=\"c\" HueBase=\"" + hueBase
        + "\" SatBase=\"None\" BrtBase=\"None\" HueVal=\"1\" SatVal=\"2\" BrtVal=\"3\" HueMin=\"0\" "
          "SatMin=\"0\" BrtMin=\"0\" HueMax=\"360\" SatMax=\"255\" BrtMax=\"255\" "
        + extra + "/>";
}

// The default attrs hold both Pattern and Ctls, and a caller's attrs replace both, so
// "Pattern=\"3\"" alone gives a formula without Ctls. Each formula takes one CR LF line.
QByteArray FormulaXml(const QByteArray& title, int colours = 1, const QByteArray& attrs = "Pattern=\"4\" Ctls=\"111111\"")
{
    QByteArray x = "<Formula Title=\"" + title + "\" " + attrs + "><Description>d</Description>";
    for (int i = 0; i < colours; ++i)
        x += ColorXml();
    return x + "</Formula>\r\n";
}

// a0 has 20 characters and each of a1 to a11 holds ten references to the one before. So a11 would
// expand to 10^11 copies, 2·10^12 characters, in both the title and the description.
QByteArray EntityBomb()
{
    QByteArray dtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE ColorFormulas [\n<!ENTITY a0 \"lolololololololololo\">\n";
    for (int i = 1; i < 12; ++i)
        dtd += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">\n")
                   .arg(i)
                   .arg(i - 1)
                   .toLatin1();
    return dtd + "]>\n<ColorFormulas><Formula Title=\"&a11;\" Ctls=\"111111\"><Description>&a11;</Description>"
                 "</Formula></ColorFormulas>";
}

QByteArray DeepNesting()
{
    return Head + QByteArray(2'000'000 / 3, 'x').replace("x", "<a>") + Tail;
}

} // namespace

class TestFormulaFile : public QObject {
    Q_OBJECT
private slots:
    void resourceMatchesDefaultTable();
    void defaultFileRoundTripsByteForByte();
    void roundTripKeepsEveryField();
    void readProblems_data();
    void readProblems();
    void hostileInputIsBounded();
    void attributeLookupIgnoresCase();
    void eachElementReadsOnlyItsOwnData_data();
    void eachElementReadsOnlyItsOwnData();
    void attributeCountSkipsCommentsAndValues();
    void mergeAppends();
    void fileErrors();
    void startupInstallsDefaultsOnce();
};

// Changing the table or the resource alone fails here. The spot checks pin a colour line's
// attribute order, two-space indentation, FileFormat as the first element, an empty description
// written as open and close tags, and the degree sign written as &#176;.
void TestFormulaFile::resourceMatchesDefaultTable()
{
    TColorFormulaList table;
    BuildDefaultFormulas(table);
    QCOMPARE(table.Count(), 27);
    const QByteArray resource = DefaultFormulaData();
    QCOMPARE(table.SaveToData(), resource);
    QVERIFY(resource.contains(
        "    <Color Title=\"Secondary color 1\" Id=\"\" Link=\"\" HueBase=\"BaseColor\" SatBase=\"BaseColor\" "
        "BrtBase=\"BaseColor\" HueVal=\"-120\" SatVal=\"0\" BrtVal=\"0\" HueMin=\"0\" SatMin=\"0\" BrtMin=\"0\" "
        "HueMax=\"360\" SatMax=\"255\" BrtMax=\"255\" SatInv=\"No\" BrtInv=\"No\"/>\r\n"));
    QVERIFY(resource.startsWith(Head + "  <FileFormat Version=\"1\"/>\r\n  <Formula Title=\"Triad\" Pattern=\"4\" "
                                       "Ctls=\"111111\">\r\n    <Description></Description>\r\n"));
    QVERIFY(resource.contains("<Formula Title=\"Similar hues 30&#176;\""));
    QVERIFY(resource.endsWith("  </Formula>\r\n" + Tail));
    QVERIFY(!resource.contains('\n' + QByteArray(1, ' ') + '<')); // every line break is CR LF
    // Equal counts of "\n" and "\r\n" mean each LF follows a CR.
    QCOMPARE(resource.count("\n"), resource.count("\r\n"));
}

// Loading must decode &#176; to U+00B0 without messages, and saving the loaded list must reproduce
// the written file exactly.
void TestFormulaFile::defaultFileRoundTripsByteForByte()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.cff")), second = dir.filePath(QStringLiteral("b.cff"));
    WriteDefaultFormulas(first);
    TColorFormulaList list;
    QStringList messages;
    QVERIFY(list.LoadFromFile(first, false, &messages));
    QVERIFY(messages.isEmpty());
    QCOMPARE(list.Count(), 27);
    QCOMPARE(list.Items(6)->Title, QStringLiteral("Similar hues 30\u00B0"));
    QCOMPARE(list.Items(26)->Description, QStringLiteral("14 Palette"));
    QCOMPARE(list.Items(7)->Elements(2)->BrtMax, 204);
    list.SaveToFile(second);
    QFile a(first), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());
}

void TestFormulaFile::roundTripKeepsEveryField()
{
    TColorFormulaList list;
    TColorFormula* f = list.Add();
    // Special characters, text beyond the Basic Multilingual Plane, a tab, lone CR, lone LF, CR LF
    // and trailing blanks must all come back unchanged, even though XML reading turns line breaks
    // in text into LF. Out-of-range numbers and a negative Pattern are kept as given.
    f->Title = QStringLiteral("Quote \" <amp & > \u00E6\u00F8 \U0001F3A8 \t tab");
    f->Description = QStringLiteral("line 1\r\nline 2\nline 3\r& <x> \"q\"  ");
    f->Pattern = -3;
    f->SetCtlsText(QStringLiteral("010101"));
    TColorFormulaElmt* e = f->AddElement();
    e->SetTitle(QStringLiteral("\u00B0 one"));
    e->SetId(QStringLiteral("id1"));
    e->SetLink(QStringLiteral("Header,background"));
    e->HueBase = TFormulaBase::PreviousColor;
    e->SatBase = TFormulaBase::BaseColor;
    e->HueVal = -400;
    e->SatVal = 1000;
    e->BrtVal = -32;
    e->HueMin = 5;
    e->SatMin = 6;
    e->BrtMin = 7;
    e->HueMax = 300;
    e->SatMax = 200;
    e->BrtMax = 100;
    e->SatInv = true;
    list.Add()->Title = QStringLiteral("empty");

    const QByteArray data = list.SaveToData();
    // Every byte is below 128, so non-ASCII text has to be written as character references.
    for (char c : data)
        QVERIFY(static_cast<unsigned char>(c) < 128);
    TColorFormulaList back;
    QVERIFY(back.LoadFromData(data, false));
    QCOMPARE(back.Count(), 2);
    const TColorFormula* g = back.Items(0);
    QCOMPARE(g->Title, f->Title);
    QCOMPARE(g->Description, f->Description);
    QCOMPARE(g->Pattern, -3);
    QCOMPARE(g->Ctls, f->Ctls);
    const TColorFormulaElmt* h = g->Elements(0);
    QCOMPARE(h->Title(), e->Title());
    QCOMPARE(h->Id(), e->Id());
    QCOMPARE(h->Link(), e->Link());
    QCOMPARE(h->HueBase, e->HueBase);
    QCOMPARE(h->SatBase, e->SatBase);
    QCOMPARE(h->BrtBase, e->BrtBase);
    QCOMPARE(QList<int>({h->HueVal, h->SatVal, h->BrtVal, h->HueMin, h->SatMin, h->BrtMin, h->HueMax, h->SatMax,
                         h->BrtMax}),
             QList<int>({-400, 1000, -32, 5, 6, 7, 300, 200, 100}));
    QVERIFY(h->SatInv && !h->BrtInv);
    // A formula with no colours round-trips too, and a second save equals the first byte for byte.
    QCOMPARE(back.Items(1)->ElementCount(), 0);
    QCOMPARE(back.SaveToData(), data);
}

void TestFormulaFile::readProblems_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("formulas");
    QTest::addColumn<QString>("message");
    const QString readError = FormulaReadErrorMessage;
    QTest::newRow("keyword in wrong case")
        << Head + FormulaXml("one") + "<Formula Title=\"two\" Ctls=\"111111\"><Description/>" + ColorXml("basecolor")
               + "</Formula>" + FormulaXml("three") + Tail
        << true << 1 << readError;
    QTest::newRow("non-numeric value") << Head + FormulaXml("one") + FormulaXml("two", 1, "Ctls=\"111111\"").replace("HueVal=\"1\"", "HueVal=\"1x\"") + Tail
                                       << true << 1 << readError;
    QTest::newRow("missing value") << Head + FormulaXml("one").replace(" SatVal=\"2\"", "") + Tail << true << 0
                                   << readError;
    QTest::newRow("missing Ctls") << Head + FormulaXml("one") + FormulaXml("two", 1, "Pattern=\"3\"") + Tail << true
                                  << 1 << readError;
    QTest::newRow("17 colours") << Head + FormulaXml("one", 16) + FormulaXml("two", 17) + FormulaXml("three") + Tail
                                << true << 1 << readError;
    QByteArray many = Head;
    for (int i = 0; i < 300; ++i)
        many += FormulaXml("f" + QByteArray::number(i));
    QTest::newRow("300 formulas") << many + Tail << true << 255 << readError;
    QTest::newRow("truncated") << (Head + FormulaXml("one") + FormulaXml("two")).chopped(20) << false << 1
                               << "Error on line: 4 position: ";
    QTest::newRow("empty") << QByteArray() << false << 0 << "Error on line: 1 position: 1 abs at: 0 error msg: ";
    QTest::newRow("mismatched tags") << Head + "<Formula Ctls=\"1\"></Color>" + Tail << false << 0
                                     << "Error on line: 3 position: ";
    QTest::newRow("entity bomb") << EntityBomb() << false << 0 << "Error on line: ";
    QByteArray flood = "<x";
    for (int i = 0; i < 20000; ++i)
        flood += " a" + QByteArray::number(i) + "=\"v\"";
    // 20,000 attributes on one element fail with the generic FormulaParseFailedMessage, not a
    // line-numbered error.
    QTest::newRow("attribute flood") << Head + FormulaXml("one") + flood + "/>" + Tail << false << 1
                                     << FormulaParseFailedMessage;
    QTest::newRow("deep nesting") << DeepNesting() << false << 0 << "Error on line: 3 position: ";
}

void TestFormulaFile::readProblems()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, result);
    QFETCH(int, formulas);
    QFETCH(QString, message);
    TColorFormulaList list;
    QStringList messages;
    QCOMPARE(list.LoadFromData(data, false, &messages), result);
    // Rows with the generic message do not fix how many formulas remain, so the count is skipped
    // for them.
    if (message != FormulaParseFailedMessage)
        QCOMPARE(list.Count(), formulas);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(message), qPrintable(messages[0]));
    // Every kept formula has at least one colour, so a formula cut short is never added in part.
    for (int i = 0; i < list.Count(); ++i)
        QVERIFY(list.Items(i)->ElementCount() > 0); // completed formulas keep their colours
}

// The external entity names a real file; the load may succeed or fail, but the file's text must
// not appear. A 3 MiB title of 3,145,728 characters fits within MaxFormulaFileSize and is read
// whole. A file one byte over the limit, zero-filled by resize, is refused with the generic
// message rather than a line-numbered one.
void TestFormulaFile::hostileInputIsBounded()
{
    QTemporaryDir dir;
    // An external entity is never fetched.
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("SECRET");
    secret.close();
    const QByteArray external = "<?xml version=\"1.0\"?><!DOCTYPE ColorFormulas [<!ENTITY x SYSTEM \"file://"
        + secret.fileName().toUtf8() + "\">]><ColorFormulas><Formula Title=\"t\" Ctls=\"111111\">"
                                       "<Description>&x;</Description></Formula></ColorFormulas>";
    TColorFormulaList list;
    list.LoadFromData(external, false);
    QVERIFY(list.Count() == 0 || !list.Items(0)->Description.contains(QLatin1String("SECRET")));

    // A huge attribute value within the size limit is read as a title.
    const QByteArray huge(3 * 1024 * 1024, 'A');
    QVERIFY(list.LoadFromData(Head + FormulaXml(huge) + Tail, false));
    QCOMPARE(list.Items(0)->Title.size(), huge.size());

    // A file above the size limit is refused unread.
    QFile big(dir.filePath(QStringLiteral("big.cff")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(Head);
    big.resize(MaxFormulaFileSize + 1);
    big.close();
    QStringList messages;
    QVERIFY(!list.LoadFromFile(big.fileName(), false, &messages));
    QCOMPARE(messages, QStringList{FormulaParseFailedMessage});
}

// Attribute names match in any case, and between title and TITLE the first one wins. The
// description is its text content, so "a &amp;", the space reference inside <i> and "b" give "a &
// b". An unknown attribute and a bare FileFormat are skipped; a missing Pattern reads as 1, and
// Ctls "1" reads back as "111111".
void TestFormulaFile::attributeLookupIgnoresCase()
{
    TColorFormulaList list;
    QVERIFY(list.LoadFromData(Head + "<Formula title=\"X\" CTLS=\"011111\" TITLE=\"second\"><Description>a &amp;<i>&#32;</i>b</Description>"
                                  + ColorXml().replace("HueBase", "huebase").replace("SatInv", "x")
                                  + "</Formula><FileFormat/>" + FormulaXml("no pattern", 1, "Ctls=\"1\"") + Tail,
                              false));
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.Items(0)->Title, QStringLiteral("X"));
    QCOMPARE(list.Items(0)->CtlsText(), QStringLiteral("011111"));
    QCOMPARE(list.Items(0)->Description, QStringLiteral("a & b")); // the element's text content
    QCOMPARE(list.Items(0)->Pattern, 1);
    QCOMPARE(list.Items(0)->Elements(0)->HueBase, TFormulaBase::BaseColor);
    QCOMPARE(list.Items(1)->Pattern, 1);
    QCOMPARE(list.Items(1)->CtlsText(), QStringLiteral("111111"));
}

// Attributes of the root, of an unknown element or of the description must not reach the formula
// or colour. A missing description reads as empty, and the first row shows the XML declaration is
// optional.
void TestFormulaFile::eachElementReadsOnlyItsOwnData_data()
{
    // Read back as "formula title|description|colour title:hue value" per formula.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("formulas");
    QTest::newRow("attributes of the root element")
        << "<ColorFormulas Title=\"set\" Pattern=\"9\">" + FormulaXml("f") + Tail << QStringList{"f|d|c:1"};
    QTest::newRow("attributes of an unknown element before a colour")
        << Head + FormulaXml("f").replace("<Color ", "<Note Title=\"x\" HueVal=\"9\"/><Color ") + Tail
        << QStringList{"f|d|c:1"};
    QTest::newRow("attributes of a description")
        << Head + FormulaXml("f").replace("<Description>", "<Description Title=\"x\" HueVal=\"9\">") + Tail
        << QStringList{"f|d|c:1"};
    QTest::newRow("formula without a description")
        << Head + FormulaXml("f") + FormulaXml("g").replace("<Description>d</Description>", "") + Tail
        << QStringList{"f|d|c:1", "g||c:1"};
}

void TestFormulaFile::eachElementReadsOnlyItsOwnData()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, formulas);
    TColorFormulaList list;
    QStringList messages;
    QVERIFY(list.LoadFromData(data, false, &messages));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    QStringList read;
    for (int i = 0; i < list.Count(); ++i) {
        const TColorFormula* f = list.Items(i);
        QString text = f->Title + QLatin1Char('|') + f->Description;
        for (int k = 0; k < f->ElementCount(); ++k)
            text += QStringLiteral("|%1:%2").arg(f->Elements(k)->Title()).arg(f->Elements(k)->HueVal);
        read << text;
    }
    QCOMPARE(read, formulas);
}

// The title carries '>' and an apostrophe inside double quotes. The CDATA section takes the place
// of the text "d", so the description is exactly the 200 equal signs.
void TestFormulaFile::attributeCountSkipsCommentsAndValues()
{
    // Equal signs in comments, processing instructions, CDATA and quoted values are not
    // attributes; a quote inside a comment does not confuse the count.
    const QByteArray many(200, '=');
    TColorFormulaList list;
    QStringList messages;
    QVERIFY(list.LoadFromData(Head + "<!-- it's " + many + " -->\r\n<?pi " + many + "?>"
                                  + FormulaXml("a>'" + many, 1).replace("<Description>d", "<Description><![CDATA[" + many + "]]>")
                                  + Tail,
                              false, &messages));
    QVERIFY(messages.isEmpty());
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.Items(0)->Title, QString::fromLatin1("a>'" + many));
    QCOMPARE(list.Items(0)->Description, QString::fromLatin1(many));
}

// With true, LoadFromData appends, giving 54 formulas with the second "Triad" at index 27; with
// false it replaces the list, back to 27.
void TestFormulaFile::mergeAppends()
{
    const QByteArray data = DefaultFormulaData();
    TColorFormulaList list;
    QVERIFY(list.LoadFromData(data, false));
    QVERIFY(list.LoadFromData(data, true));
    QCOMPARE(list.Count(), 54);
    QCOMPARE(list.Items(27)->Title, QStringLiteral("Triad"));
    QVERIFY(list.LoadFromData(data, false));
    QCOMPARE(list.Count(), 27);
}

// Loading a missing file returns false with the generic message, while saving into a missing
// directory throws std::runtime_error.
void TestFormulaFile::fileErrors()
{
    TColorFormulaList list;
    list.Add();
    QStringList messages;
    QVERIFY(!list.LoadFromFile(QStringLiteral("/nonexistent/x.cff"), false, &messages));
    QCOMPARE(messages, QStringList{FormulaParseFailedMessage});
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, list.SaveToFile(QStringLiteral("/nonexistent/dir/x.cff")));
}

// Uses the real installed file name and removes it before and after. The first call writes the
// resource bytes and returns the name. Once the file exists, a second call leaves it alone, so the
// saved "mine" formula survives.
void TestFormulaFile::startupInstallsDefaultsOnce()
{
    const QString fileName = InstalledFormulaFileName();
    QFile::remove(fileName);
    QCOMPARE(InstallDefaultFormulasIfMissing(), fileName);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), DefaultFormulaData());
    file.close();
    TColorFormulaList list;
    list.Add()->Title = QStringLiteral("mine");
    list.SaveToFile(fileName);
    InstallDefaultFormulasIfMissing();
    QVERIFY(list.LoadFromFile(fileName, false));
    QCOMPARE(list.Count(), 1);
    QFile::remove(fileName);
}

TINTORA_TEST_MAIN(TestFormulaFile)
#include "tst_FormulaFile.moc"
