/*
 * Runs the command-line tool through RunCli for the scheme, history, tips, dedupe and similar
 * commands, and checks its exit code, standard output and error text. Input files are written by
 * Fixture into FDir, a single temporary directory that every slot shares, so each slot uses its
 * own file names. In these checks, exit code 0 means success, 1 means a file could not be read or
 * parsed, and 2 means the command line was wrong.
 */
#include "CliRunner.h"

#include <QFile>
#include <QTemporaryDir>

class TestCliDocument : public QObject {
    Q_OBJECT
private slots:
    void schemeRoundTrip();
    void schemeReadFailures();
    void historyRead();
    void tips();
    void filters_data();
    void filters();
    void usageErrors_data();
    void usageErrors();

private:
    // Lives as long as the test object, so files written by one slot stay on disk until the run
    // ends.
    QTemporaryDir FDir;
    QString Fixture(const char* name, const QByteArray& content);
};

// Writes content to the file name inside FDir and returns the full path. A failed open or a short
// write aborts the whole run with qFatal instead of letting a later read fail for a confusing
// reason.
QString TestCliDocument::Fixture(const char* name, const QByteArray& content)
{
    const QString path = FDir.filePath(QLatin1String(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write fixture");
    return path;
}

void TestCliDocument::schemeRoundTrip()
{
    const QString file = FDir.filePath(QStringLiteral("p.tsc"));
    // The writer takes colours with or without '#' and in any case. Reading them back gives
    // upper-case hex without '#'.
    TCliResult w = RunCli({"scheme", "write", file, "#ffcc33", "336699"});
    QCOMPARE(w.err, QString());
    QCOMPARE(w.exitCode, 0);
    const TCliResult r = RunCli({"scheme", "read", file});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines(), (QStringList{"FFCC33", "336699"}));

    // Builds twenty Color elements, Hex 000010 to 000029, under an arbitrary root x. The reader
    // keeps only 16, so the last line is 000025, from i = 15.
    QByteArray twenty("<x>");
    for (int i = 0; i < 20; ++i)
        twenty += "<Color Hex=\"0000" + QByteArray::number(10 + i) + "\"/>";
    const TCliResult many = RunCli({"scheme", "read", Fixture("many.tsc", twenty + "</x>")});
    QCOMPARE(many.lines().size(), 16);
    QCOMPARE(many.lines().last(), QStringLiteral("000025"));
}

void TestCliDocument::schemeReadFailures()
{
    const TCliResult bad = RunCli({"scheme", "read", Fixture("bad.tsc", "<a><Color Hex=\"FF0000\"/>")});
    QCOMPARE(bad.exitCode, 1);
    QCOMPARE(bad.out, QString());
    QCOMPARE(bad.err.trimmed(),
        QStringLiteral("tintora-cli scheme: Error on line: 1 position: 25 abs at: 24 error msg: Premature end of document."));
    // A missing file fails with exit code 1, and the message names the path.
    const TCliResult missing = RunCli({"scheme", "read", FDir.filePath(QStringLiteral("none.tsc"))});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains(QLatin1String("none.tsc")));
}

void TestCliDocument::historyRead()
{
    // The empty element with Id 0 prints as "-", and colours come out in upper case. Position 99
    // is reported as 1, the last of the two elements.
    const QString file = Fixture("History.chf",
        "<TintoraHistory><FileFormat Version=\"1\"/><HistoryElement Id=\"0\"/>"
        "<HistoryElement Id=\"1\"><Color Hex=\"FF0000\"/><Color Hex=\"00ff00\"/></HistoryElement>"
        "<Current Position=\"99\"/></TintoraHistory>");
    const TCliResult r = RunCli({"history", "read", file});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines(), (QStringList{"position 1", "-", "FF0000 00FF00"}));

    // A Position that is not an integer stops the read with exit code 1.
    const TCliResult nan = RunCli({"history", "read", Fixture("nan.chf", "<h><Current Position=\"one\"/></h>")});
    QCOMPARE(nan.exitCode, 1);
    QVERIFY(nan.err.contains(QLatin1String("'one' is not a valid integer value")));
}

void TestCliDocument::tips()
{
    // TIP and tip both count, and x is skipped. In plain output the newline inside a tip becomes a
    // space, while JSON keeps it as \n; the CDATA markup passes through unescaped.
    const QString file = Fixture("Tips.xml", "<TIPS><TIP>one\nline</TIP><x/><tip><![CDATA[<B>two</B>]]></tip></TIPS>");
    const TCliResult r = RunCli({"tips", file});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines(), (QStringList{"one line", "<B>two</B>"}));
    const TCliResult json = RunCli({"tips", "--json", file});
    QCOMPARE(json.exitCode, 0);
    // simplified() collapses the JSON whitespace, so only the content is compared, not the layout.
    QCOMPARE(json.out.simplified(), QStringLiteral("[ \"one\\nline\", \"<B>two</B>\" ]"));
    // A broken file prints the tips before the error and fails with the parser's messages.
    const TCliResult bad = RunCli({"tips", Fixture("Bad.xml", "<TIPS><TIP>kept</TIP><TIP>")});
    QCOMPARE(bad.exitCode, 1);
    QCOMPARE(bad.lines(), QStringList{"kept"});
    QVERIFY(bad.err.contains(QLatin1String("Error on line: 1 position: ")));
    QVERIFY(bad.err.contains(QLatin1String("Parse failed!")));
    // Calling tips with no file is a usage error.
    QCOMPARE(RunCli({"tips"}).exitCode, 2);
}

void TestCliDocument::filters_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    // #ff0000 matches FF0000 despite the '#' and the case, and the first occurrence is the one
    // kept.
    QTest::newRow("dedupe") << QStringList{"dedupe", "FF0000", "00FF00", "#ff0000"} << QStringList{"FF0000", "00FF00"};
    // Even with every tolerance at zero, 656565 is dropped beside 646464, while 666666 stays.
    QTest::newRow("similar exact") << QStringList{"similar", "--hue", "0", "--sat", "0", "--brt", "0", "646464", "656565", "666666"}
                                   << QStringList{"646464", "666666"};
    // With the default tolerances, FF1400 counts as similar to FF0000 and is dropped.
    QTest::newRow("similar defaults") << QStringList{"similar", "FF0000", "FF1400", "0000FF"} << QStringList{"FF0000", "0000FF"};
}

void TestCliDocument::filters()
{
    QFETCH(QStringList, args);
    const TCliResult r = RunCli(args);
    QCOMPARE(r.exitCode, 0);
    QTEST(r.lines(), "expected");
}

void TestCliDocument::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("scheme without action") << QStringList{"scheme"};
    QTest::newRow("scheme write without colours") << QStringList{"scheme", "write", "x.tsc"};
    // Writing seventeen colours is refused, just as writing none is.
    QTest::newRow("scheme write 17 colours") << (QStringList{"scheme", "write", "x.tsc"} + QStringList(17, "FF0000"));
    QTest::newRow("history without read") << QStringList{"history", "x.chf"};
    // A hue tolerance of 31 is out of range.
    QTest::newRow("similar hue out of range") << QStringList{"similar", "--hue", "31", "FF0000"};
    QTest::newRow("dedupe bad colour") << QStringList{"dedupe", "nothex"};
}

void TestCliDocument::usageErrors()
{
    QFETCH(QStringList, args);
    QCOMPARE(RunCli(args).exitCode, 2);
}

TINTORA_TEST_MAIN(TestCliDocument)
#include "tst_CliDocument.moc"
