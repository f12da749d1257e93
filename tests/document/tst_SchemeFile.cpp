/*
 * Exercises the colour-scheme file functions. WriteScheme's output is compared line by line and
 * then read back with ReadScheme, and data-driven rows cover which Color elements are read and how
 * Hex values parse. Malformed rows check that a failed parse gives one positioned message, no
 * colours and no palette replacement. Further cases cover the size cap, the nesting limit, a write
 * that fails part-way without replacing the old file, and a missing file throwing EFileError. init
 * gives each test function a fresh temporary folder, which Write fills with a fixture file.
 */
#include "TestMain.h"

#include "SchemeFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

class TestSchemeFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesDocumentInOrder();
    void versionText_data();
    void versionText();
    void reads_data();
    void reads();
    void malformed_data();
    void malformed();
    void oversizedFileIsRefused();
    void deepNesting();
    void failedWriteKeepsOldFile();
    void missingFileThrows();

private:
    QString Write(const QByteArray& content);
    // Replaced by init before every test function; destroying the previous QTemporaryDir removes
    // its folder, so each function starts empty.
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestSchemeFile::init()
{
    FDir = std::make_unique<QTemporaryDir>();
}

// Every call writes the same name, in.tsc, so a later fixture overwrites an earlier one; a fixture
// that cannot be fully written ends the run through qFatal.
QString TestSchemeFile::Write(const QByteArray& content)
{
    const QString name = FDir->filePath(QStringLiteral("in.tsc"));
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write fixture");
    return name;
}

void TestSchemeFile::writesDocumentInOrder()
{
    const QString name = FDir->filePath(QStringLiteral("out.tsc"));
    // The version text goes unchanged into the Application element's Version attribute.
    WriteScheme(name, {RGB(0xFF, 0xCC, 0x33), RGB(0x33, 0x66, 0x99)}, QStringLiteral("2.51"));
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const QStringList expected = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<TintoraFile FileFormat=\"2\">"),
        QStringLiteral("<Application Name=\"Tintora 2\" Version=\"2.51\"/>"),
        QStringLiteral("<ColorScheme>"),
        QStringLiteral("<Color Hex=\"FFCC33\"/>"),
        QStringLiteral("<Color Hex=\"336699\"/>"),
        QStringLiteral("</ColorScheme>"),
        QStringLiteral("</TintoraFile>"),
    };
    // Lines are trimmed and blank ones dropped, so indentation and line endings do not affect the
    // comparison, only element order and content.
    QStringList lines;
    for (const QString& l : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << l.trimmed();
    QCOMPARE(lines, expected);

    // Reading the written file back must give the same two colours and ask for the palette to be
    // replaced.
    const TSchemeRead back = ReadScheme(name);
    QVERIFY(back.Report.Success);
    QVERIFY(back.ReplacePalette);
    QCOMPARE(back.Colors, (std::vector<TColor>{RGB(0xFF, 0xCC, 0x33), RGB(0x33, 0x66, 0x99)}));
}

void TestSchemeFile::versionText_data()
{
    QTest::addColumn<QString>("dotted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three fields") << "2.5.1" << "2.51";
    QTest::newRow("build ignored") << "2.0.0.7" << "2.00";
    QTest::newRow("missing and bad fields") << "3.x" << "3.00";
}

void TestSchemeFile::versionText()
{
    QFETCH(QString, dotted);
    QFETCH(QString, expected);
    QCOMPARE(SchemeVersionText(ParseVersion(dotted)), expected);
}

void TestSchemeFile::reads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<std::vector<TColor>>("colors");
    QTest::newRow("other root, nested anywhere")
        << QByteArray("<Whatever><a><Color Hex=\"112233\"/></a><Color Hex=\"445566\">text</Color></Whatever>")
        << std::vector<TColor>{RGB(0x11, 0x22, 0x33), RGB(0x44, 0x55, 0x66)};
    // Both the attribute name hex and the digits 00ff00 are written in lower case here and still
    // read.
    QTest::newRow("attribute name in any case, value in lower case")
        << QByteArray("<TintoraFile><ColorScheme><Color hex=\"00ff00\"/></ColorScheme></TintoraFile>")
        << std::vector<TColor>{RGB(0, 255, 0)};
    QTest::newRow("one leading hash")
        << QByteArray("<r><Color Hex=\"#00FF00\"/></r>") << std::vector<TColor>{RGB(0, 255, 0)};
    // Invalid digits, an empty value, no Hex at all and too few digits each still add an entry, as
    // clSilver, so four elements give four colours.
    QTest::newRow("bad, empty and missing Hex give silver")
        << QByteArray("<r><Color Hex=\"GGGGGG\"/><Color Hex=\"\"/><Color/><Color Hex=\"12\"/></r>")
        << std::vector<TColor>{clSilver, clSilver, clSilver, clSilver};
    QTest::newRow("element names are case-sensitive")
        << QByteArray("<r><color Hex=\"112233\"/><COLOR Hex=\"112233\"/></r>") << std::vector<TColor>{};
    // The CDATA text looks like a Color element but is character data, so only the element whose
    // Hex comes from entity c yields a colour, AABBCC.
    QTest::newRow("doctype, comments, CDATA and internal entities are ignored")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY c \"AABBCC\">]><!-- x --><r><![CDATA[<Color Hex=\"000000\"/>]]>"
                      "<Color Hex=\"&c;\"/></r>")
        << std::vector<TColor>{RGB(0xAA, 0xBB, 0xCC)};
    // Twenty grey levels: %1 is i in two hex digits, written three times, so i = 19 gives 131313,
    // that is RGB(19, 19, 19).
    std::vector<TColor> twenty;
    QByteArray many("<TintoraFile><ColorScheme>");
    for (int i = 0; i < 20; ++i) {
        twenty.push_back(RGB(i, i, i));
        many += QStringLiteral("<Color Hex=\"%1%1%1\"/>").arg(i, 2, 16, QLatin1Char('0')).toLatin1();
    }
    many += "</ColorScheme></TintoraFile>";
    // ReadScheme itself applies no cap, so all twenty come back.
    QTest::newRow("20 colours all reported (the palette keeps 16)") << many << twenty;
}

void TestSchemeFile::reads()
{
    QFETCH(QByteArray, content);
    QFETCH(std::vector<TColor>, colors);
    const TSchemeRead r = ReadScheme(Write(content));
    QVERIFY(r.Report.Success);
    QVERIFY(r.Report.Messages.isEmpty());
    // A successful read always asks for the palette to be replaced, even when no colour was found,
    // as in the case-sensitive row.
    QVERIFY(r.ReplacePalette);
    QCOMPARE(r.Colors, colors);
}

void TestSchemeFile::malformed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // The first three lines take 14, 14 and 22 characters with their line ends, and </TintoraFile>
    // 14 more, giving abs 64; position 15 is one past that closing tag.
    QTest::newRow("unclosed element")
        << QByteArray("<TintoraFile>\n<ColorScheme>\n<Color Hex=\"FF0000\"/>\n</TintoraFile>")
        << "Error on line: 4 position: 15 abs at: 64 error msg: Opening and ending tag mismatch.";
    QTest::newRow("empty file") << QByteArray() << "Error on line: 1 position: 1 abs at: 0 error msg: Premature end of document.";
    // The eight characters of both roots are read before the second root is rejected, hence
    // position 9 and abs 8.
    QTest::newRow("two roots") << QByteArray("<a/><b/>")
                               << "Error on line: 1 position: 9 abs at: 8 error msg: Extra content at end of document.";
    // A billion-laughs document must stop at the reader's expansion limit, not expand.
    QByteArray laughs("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\">");
    // Entities b to j each hold ten references to the one before, so &j; would expand to ten to
    // the ninth copies of a's text; the reader must refuse before that.
    for (int i = 1; i <= 9; ++i)
        laughs += QStringLiteral("<!ENTITY %1 \"&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;\">")
                      .arg(QChar(u'a' + i))
                      .arg(QChar(u'a' + i - 1))
                      .toLatin1();
    laughs += "]><r><Color Hex=\"&j;\"/></r>";
    QTest::newRow("entity expansion") << laughs << "error msg: Entity expands to more characters than the entity expansion limit.";
    QTest::newRow("recursive entity")
        << QByteArray("<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><r><Color Hex=\"&a;\"/></r>")
        << "error msg: Self-referencing entity detected.";
    QTest::newRow("external entity is not fetched")
        << QByteArray("<!DOCTYPE r [<!ENTITY x SYSTEM \"/etc/passwd\">]><r><Color Hex=\"&x;\"/></r>")
        << "error msg: Reference to external entity 'x' in attribute value.";
}

void TestSchemeFile::malformed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const TSchemeRead r = ReadScheme(Write(content));
    QVERIFY(!r.Report.Success);
    QVERIFY(!r.ReplacePalette);
    // Colours read before the error are dropped too: the unclosed-element row holds one complete
    // Color element.
    QVERIFY(r.Colors.empty());
    QCOMPARE(r.Report.Messages.size(), 1);
    QVERIFY2(r.Report.Messages[0].startsWith(QLatin1String("Error on line: ")), qPrintable(r.Report.Messages[0]));
    QVERIFY2(r.Report.Messages[0].endsWith(message), qPrintable(r.Report.Messages[0]));
}

void TestSchemeFile::oversizedFileIsRefused()
{
    QByteArray big("<r>");
    const QByteArray color("<Color Hex=\"FF0000\"/>");
    // Whole Color elements are appended until the size passes MaxXmlFileSize, so the file is just
    // over the cap yet otherwise well formed and the refusal comes from size alone.
    while (big.size() <= MaxXmlFileSize)
        big += color;
    big += "</r>";
    const QString file = Write(big);
    const TSchemeRead r = ReadScheme(file);
    QVERIFY(!r.Report.Success);
    QVERIFY(!r.ReplacePalette);
    // The message is the path followed by the limit, with no parse-position prefix.
    QCOMPARE(r.Report.Messages, QStringList{file + QStringLiteral(" is larger than 8 MB")});
}

void TestSchemeFile::deepNesting()
{
    auto nested = [](int depth) {
        QByteArray deep;
        for (int i = 0; i < depth; ++i)
            deep += "<a>";
        deep += "<Color Hex=\"010203\"/>";
        for (int i = 0; i < depth; ++i)
            deep += "</a>";
        return deep;
    };
    // The colour element itself is one level below the last <a>.
    const TSchemeRead fits = ReadScheme(Write(nested(MaxXmlDepth - 1)));
    QVERIFY(fits.Report.Success);
    QCOMPARE(fits.Colors, std::vector<TColor>{RGB(1, 2, 3)});

    // The error comes at abs 3003, just after the 1001st three-character <a>, so reading stops
    // there and does not walk all 500000 levels.
    const TSchemeRead deep = ReadScheme(Write(nested(500000)));
    QVERIFY(!deep.Report.Success);
    QVERIFY(!deep.ReplacePalette);
    QCOMPARE(deep.Report.Messages,
        QStringList{QStringLiteral("Error on line: 1 position: 3004 abs at: 3003 error msg: Elements are nested more than 1000 deep.")});
}

void TestSchemeFile::failedWriteKeepsOldFile()
{
    const QString name = FDir->filePath(QStringLiteral("keep.tsc"));
    // keep.tsc holds one colour, to be checked after the failed writes.
    WriteScheme(name, {RGB(1, 2, 3)});
    // A target inside a folder that does not exist throws before anything is written.
    QVERIFY_THROWS_EXCEPTION(EFileError, WriteScheme(FDir->filePath(QStringLiteral("no/such/dir.tsc")), {RGB(4, 5, 6)}));

    // Let the write run out of room half-way: a file size limit fails it even for root.
    std::vector<TColor> sixteen(16, RGB(4, 5, 6));
    // With SIGXFSZ ignored, writing past the limit makes the write call fail; under the default
    // action the signal would end the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    // Only the soft limit is lowered; the saved limit and handler are restored right after the
    // call and before any check, because a failed QVERIFY returns from the function at once.
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &small);
    bool threw = false;
    try {
        WriteScheme(name, sixteen);
    } catch (const EFileError&) {
        threw = true;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(threw);
    // ReadScheme still finds the earlier single colour, so the failed write did not replace the
    // file.
    QCOMPARE(ReadScheme(name).Colors, std::vector<TColor>{RGB(1, 2, 3)});
}

void TestSchemeFile::missingFileThrows()
{
    // A file that cannot be opened throws instead of returning a failed report.
    QVERIFY_THROWS_EXCEPTION(EFileError, ReadScheme(FDir->filePath(QStringLiteral("missing.tsc"))));
}

TINTORA_TEST_MAIN(TestSchemeFile)
#include "tst_SchemeFile.moc"
