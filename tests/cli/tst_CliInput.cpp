// What every tintora-cli command shares: colours from standard input, files that cannot
// be opened, and the checks of numeric options and formula files.

#include "CliRunner.h"

#include <QFile>
#include <QTemporaryDir>

class TestCliInput : public QObject {
    Q_OBJECT
private slots:
    void coloursFromStandardInput_data();
    void coloursFromStandardInput();
    void noColoursAnywhere();
    void filesThatCannotBeOpened_data();
    void filesThatCannotBeOpened();
    void varyAmount_data();
    void varyAmount();
    void formulaFileWithoutFormulas_data();
    void formulaFileWithoutFormulas();
};

void TestCliInput::coloursFromStandardInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");
    // The input mixes double spaces, a '#', lower case, a blank line, a tab and a trailing space.
    // Every run of whitespace separates colours, and all three are read.
    const QByteArray three = "FF0000  #00ff00\n\n\t0000FF \n";
    QTest::newRow("convert, no colour argument")
        << QStringList{"convert", "--format", "rgb"} << three << QStringList{"255.0.0", "0.255.0", "0.0.255"};
    // A lone "-" reads the same input as giving no colour at all.
    QTest::newRow("convert, the only colour is -")
        << QStringList{"convert", "--format", "rgb", "-"} << three << QStringList{"255.0.0", "0.255.0", "0.0.255"};
    // Colours are read across lines, and sorting by hue orders them red, green, blue.
    QTest::newRow("sort") << QStringList{"sort", "--by", "hue"} << QByteArray("0000FF FF0000\n00FF00")
                          << QStringList{"FF0000", "00FF00", "0000FF"};
    // An amount of 0 leaves the colour unchanged.
    QTest::newRow("vary") << QStringList{"vary", "--kind", "lighter", "--amount", "0"} << QByteArray("123456\n")
                          << QStringList{"123456"};
    // Snapping to web-safe turns FE0101 into FF0000.
    QTest::newRow("snap") << QStringList{"snap", "--websafe"} << QByteArray("FE0101\n") << QStringList{"FF0000"};
    // Duplicates are removed across lines as well as within a single line.
    QTest::newRow("dedupe") << QStringList{"dedupe"} << QByteArray("FF0000 FF0000\nFF0000 00FF00\n")
                            << QStringList{"FF0000", "00FF00"};
    QTest::newRow("simulate") << QStringList{"simulate", "--vision", "normal"} << QByteArray("ABCDEF\n")
                              << QStringList{"ABCDEF"};
    // Given colours win over the input.
    QTest::newRow("arguments given") << QStringList{"convert", "112233"} << QByteArray("FF0000\n")
                                     << QStringList{"112233"};
}

void TestCliInput::coloursFromStandardInput()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    const TCliResult r = RunCli(args, input);
    // QVERIFY2 prints the tool's error text when a run fails.
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QTEST(r.lines(), "expected");
}

void TestCliInput::noColoursAnywhere()
{
    // An empty input and an input of only blank lines both leave no colours, which is a usage
    // error.
    for (const QByteArray& input : {QByteArray(), QByteArray("\n  \n")}) {
        const TCliResult r = RunCli({"convert", "-"}, input);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QLatin1String("no colours given")));
    }
    // One bad token rejects the whole input even though FF0000 before it is valid, and the message
    // quotes the token.
    const TCliResult bad = RunCli({"convert"}, "FF0000 nothex\n");
    QCOMPARE(bad.exitCode, 2);
    QVERIFY(bad.err.contains(QLatin1String("not a colour: 'nothex'")));
}

void TestCliInput::filesThatCannotBeOpened_data()
{
    QTest::addColumn<QStringList>("args");
    // The path lies in a root folder that is expected not to exist, so every command below fails
    // to open it.
    const QString missing = QStringLiteral("/nonexistent-folder/none.file");
    QTest::newRow("scheme read") << QStringList{"scheme", "read", missing};
    QTest::newRow("history read") << QStringList{"history", "read", missing};
    QTest::newRow("formulas --file") << QStringList{"formulas", "--file", missing};
    QTest::newRow("formula --file") << QStringList{"formula", "--base", "FF0000", "--formula", "1", "--file", missing};
    QTest::newRow("formula-file --check") << QStringList{"formula-file", "--check", missing};
}

void TestCliInput::filesThatCannotBeOpened()
{
    QFETCH(QStringList, args);
    const TCliResult r = RunCli(args);
    QCOMPARE(r.exitCode, 1);
    // Every command reports the failure with exit code 1 and the same "cannot open" wording, with
    // the path in quotes.
    QVERIFY2(r.err.contains(QLatin1String("cannot open '/nonexistent-folder/none.file'")), qPrintable(r.err));
}

void TestCliInput::varyAmount_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("exitCode");
    // Amounts from 0 to 1 inclusive are accepted. Values outside that range, text, nan and inf are
    // usage errors whose message names --amount.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("0.5") << "0.5" << 0;
    QTest::newRow("below") << "-0.1" << 2;
    QTest::newRow("above") << "1.5" << 2;
    QTest::newRow("not a number") << "much" << 2;
    QTest::newRow("nan") << "nan" << 2;
    QTest::newRow("infinite") << "inf" << 2;
}

void TestCliInput::varyAmount()
{
    QFETCH(QString, amount);
    QFETCH(int, exitCode);
    const TCliResult r = RunCli({"vary", "--kind", "darker", "--amount", amount, "808080"});
    QCOMPARE(r.exitCode, exitCode);
    if (exitCode == 2)
        QVERIFY2(r.err.contains(QLatin1String("--amount")), qPrintable(r.err));
}

void TestCliInput::formulaFileWithoutFormulas_data()
{
    QTest::addColumn<QByteArray>("content");
    // A well-formed file with no Formula element, or with a different root entirely, yields zero
    // formulas.
    QTest::newRow("no formula element") << QByteArray("<?xml version=\"1.0\"?><ColorFormulas></ColorFormulas>");
    QTest::newRow("another document") << QByteArray("<?xml version=\"1.0\"?><Palette><Color Hex=\"FF0000\"/></Palette>");
}

void TestCliInput::formulaFileWithoutFormulas()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("empty.cff")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const TCliResult r = RunCli({"formula-file", "--check", f.fileName()});
    // Reading zero formulas fails with exit code 1, but the count is still printed on standard
    // output.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.lines(), QStringList{"0 formulas read"});
}

TINTORA_TEST_MAIN(TestCliInput)
#include "tst_CliInput.moc"
