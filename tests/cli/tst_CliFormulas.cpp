/*
 * Runs the tool for the formula list, single formulas, harmony wheels, wheel transfer, vision
 * simulation, colour analysis and formula files, and compares exit codes and the exact lines
 * printed. The analyze check builds its expected colour from two transfer runs, converted with
 * HSBToColor and HexValueText from the library, so it ties analyze to transfer. Formula files are
 * written into temporary directories. The resources/Formulas.cff file under
 * testsupport::SourceDir(), which holds the same 27 formulas the plain list shows, is the source
 * for export and import.
 */
#include "CliRunner.h"

#include "ColorText.h"
#include "HSLUtils.h"

#include <QFile>
#include <QTemporaryDir>

class TestCliFormulas : public QObject {
    Q_OBJECT
private slots:
    void listsFormulas();
    void formulaColours_data();
    void formulaColours();
    void harmony_data();
    void harmony();
    void transfer_data();
    void transfer();
    void simulate();
    void analyze();
    void checkFile_data();
    void checkFile();
    void usageErrors_data();
    void usageErrors();
    void elementStatusLines();
    void exportAndImportChosenFormulas();
    void importStopsAtTheListLimit();
    void unreadableFileIsLeftAlone();
};

void TestCliFormulas::listsFormulas()
{
    // Without --file the list has 27 numbered entries. Entry 7 contains a degree sign, so the
    // output must keep non-ASCII text intact.
    const TCliResult r = RunCli({QStringLiteral("formulas")});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 27);
    QCOMPARE(lines.first(), QStringLiteral("1. Triad"));
    QCOMPARE(lines[6], QStringLiteral("7. Similar hues 30\u00B0"));
    QCOMPARE(lines.last(), QStringLiteral("27. Hue incremented by 20"));
}

void TestCliFormulas::formulaColours_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("colours");
    // A formula can be chosen by number or by title. The row without --wheel is the artistic one:
    // the same triad on red gives 005FB2 and FFFF00 there, instead of blue and green.
    QTest::newRow("triad standard") << QStringList{"--base", "FF0000", "--formula", "1", "--wheel", "standard"}
                                    << QStringList{"FF0000", "0000FF", "00FF00"};
    QTest::newRow("triad artistic by title") << QStringList{"--base", "#FF0000", "--formula", "Triad"}
                                             << QStringList{"FF0000", "005FB2", "FFFF00"};
    // --wheel=standard shows that the option also takes its value after '='.
    QTest::newRow("complements standard") << QStringList{"--base", "336699", "--formula", "6", "--wheel=standard"}
                                          << QStringList{"336699", "996633"};
}

void TestCliFormulas::formulaColours()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, colours);
    const TCliResult r = RunCli(QStringList{"formula"} + args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines(), colours);
}

void TestCliFormulas::harmony_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("colour");
    // The line count equals the segment count, which is 12 unless --segments is given. From red,
    // yellow is at index 2 on the standard wheel and at index 4 on the artistic wheel.
    QTest::newRow("standard 12") << QStringList{"--base", "FF0000", "--wheel", "standard"} << 12 << 2 << "FFFF00";
    QTest::newRow("artistic 12") << QStringList{"--base", "FF0000"} << 12 << 4 << "FFFF00";
    QTest::newRow("artistic keeps base") << QStringList{"--base", "00FF00", "--segments", "3"} << 3 << 0 << "00FF00";
    QTest::newRow("standard 3") << QStringList{"--base", "00FF00", "--segments", "3", "--wheel", "standard"} << 3
                                << 1 << "0000FF";
}

void TestCliFormulas::harmony()
{
    QFETCH(QStringList, args);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, colour);
    const TCliResult r = RunCli(QStringList{"harmony"} + args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines().size(), count);
    QCOMPARE(r.lines()[index], colour);
}

void TestCliFormulas::analyze()
{
    // Green lies outside the artistic wheel's range: its recommendation is the colour of
    // the round trip through that wheel, as the transfer command gives it step by step.
    const TCliResult there = RunCli({"transfer", "--to-artistic", "120", "1", "1"});
    // The first line of transfer output is hue, saturation and brightness separated by spaces. It
    // is split and passed back as three arguments.
    const QStringList art = there.lines().first().split(QLatin1Char(' '));
    const TCliResult back = RunCli(QStringList{"transfer", "--to-standard"} + art);
    const QStringList hsb = back.lines().first().split(QLatin1Char(' '));
    // The expected colour is the round trip into the artistic wheel and back, turned into hex the
    // same way the library does it.
    const QString expected = HexValueText(HSBToColor(hsb[0].toDouble(), hsb[1].toDouble(), hsb[2].toDouble()), false);
    const TCliResult r = RunCli({"analyze", "00FF00", "FFCC33"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines().size(), 2);
    QVERIFY(r.lines()[0].startsWith(QStringLiteral("00FF00 outside ")));
    // Rules out a recommendation that simply repeats the input colour.
    QVERIFY(r.lines()[0] != QStringLiteral("00FF00 outside 00FF00"));
    // The section from field 2 onward is the recommended colour that follows "00FF00 outside ".
    QCOMPARE(r.lines()[0].section(QLatin1Char(' '), 2), expected);
    // A colour inside the range recommends itself.
    QCOMPARE(r.lines()[1], QStringLiteral("FFCC33 inside FFCC33"));
    // An argument that is not a colour is a usage error.
    QCOMPARE(RunCli({"analyze", "nothex"}).exitCode, 2);
}

void TestCliFormulas::transfer_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("lines");
    // Values are compared as full-precision text, so any change to number formatting breaks these
    // rows. Without --allow-over, green is brought into range by lowering saturation to about 0.68
    // and is flagged out-of-gamut. With it, saturation stays 1 and brightness goes over 1.
    QTest::newRow("green forced into range")
        << QStringList{"--to-artistic", "120", "1", "1"}
        << QStringList{"181.97368421052633 0.68070175438596503 1", "out-of-gamut: yes"};
    QTest::newRow("green allowed over 1")
        << QStringList{"--to-artistic", "--allow-over", "120", "1", "1"}
        << QStringList{"181.97368421052633 1 1.4690721649484535", "out-of-gamut: no"};
    // Yellow at hue 60 lands at hue 120 on the artistic wheel.
    QTest::newRow("yellow") << QStringList{"--to-artistic", "60", "1", "1"} << QStringList{"120 1 1", "out-of-gamut: no"};
    // The --to-standard direction prints no out-of-gamut line.
    QTest::newRow("artistic 180") << QStringList{"--to-standard", "180", "1", "1"}
                                  << QStringList{"115 1 0.67450980392156867"};
}

void TestCliFormulas::transfer()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, lines);
    const TCliResult r = RunCli(QStringList{"transfer"} + args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines(), lines);
}

void TestCliFormulas::simulate()
{
    // Each input colour gives one simulated colour, in order, and normal vision returns the input
    // unchanged.
    TCliResult r = RunCli({"simulate", "--vision", "protanopia", "FF0000", "0000FF"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines(), (QStringList{"968726", "719CFF"}));
    r = RunCli({"simulate", "--vision", "monochromacy", "336699"});
    QCOMPARE(r.lines(), QStringList{"666666"});
    r = RunCli({"simulate", "--vision", "normal", "123456"});
    QCOMPARE(r.lines(), QStringList{"123456"});
}

void TestCliFormulas::checkFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("exitCode");      // of formula-file --check
    QTest::addColumn<int>("listExitCode");  // of formulas --file
    QTest::addColumn<QString>("message");
    // head opens a formula titled A, and each row completes the document differently.
    const QByteArray head = "<?xml version=\"1.0\"?><ColorFormulas><Formula Title=\"A\" Ctls=\"111111\"><Description/>";
    QTest::newRow("good") << head + "</Formula></ColorFormulas>" << 0 << 0 << QString();
    // Its only formula is dropped: nothing the program could use, though the file parsed.
    QTest::newRow("wrong keyword")
        << head + "<Color HueBase=\"basecolor\"/></Formula></ColorFormulas>" << 1 << 0
        << "File error: could not read formula.";
    // Dropping the closing Formula tag makes the XML malformed, so both commands fail and the
    // parser's position appears on standard error.
    QTest::newRow("malformed") << head + "</ColorFormulas>" << 1 << 1 << "Error on line: 1 position: ";
}

void TestCliFormulas::checkFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    QFETCH(int, listExitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("t.cff")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const TCliResult r = RunCli({"formula-file", "--check", f.fileName()});
    QCOMPARE(r.exitCode, exitCode);
    // When no message is expected, the error text must not contain "rror", which catches both
    // "Error" and "error".
    if (message.isEmpty())
        QVERIFY2(!r.err.contains(QLatin1String("rror")), qPrintable(r.err));
    else
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    const TCliResult listed = RunCli({"formulas", "--file", f.fileName()});
    QCOMPARE(listed.exitCode, listExitCode);
    // Only the good file has its listed title checked.
    if (exitCode == 0 && message.isEmpty())
        QCOMPARE(listed.lines(), QStringList{"1. A"});
}

void TestCliFormulas::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    // Two and 25 segments are both rejected, while harmony_data shows that 3 is accepted.
    QTest::newRow("harmony 2 segments") << QStringList{"harmony", "--base", "FF0000", "--segments", "2"};
    QTest::newRow("harmony 25 segments") << QStringList{"harmony", "--base", "FF0000", "--segments", "25"};
    QTest::newRow("unknown wheel") << QStringList{"harmony", "--base", "FF0000", "--wheel", "rgb"};
    QTest::newRow("no base") << QStringList{"formula", "--formula", "1"};
    // 28 is one past the 27 listed formulas.
    QTest::newRow("formula 28") << QStringList{"formula", "--base", "FF0000", "--formula", "28"};
    QTest::newRow("unknown title") << QStringList{"formula", "--base", "FF0000", "--formula", "Nope"};
    // transfer needs exactly one direction and three numbers, and a hue of inf is refused.
    QTest::newRow("both directions") << QStringList{"transfer", "--to-artistic", "--to-standard", "1", "1", "1"};
    QTest::newRow("two numbers") << QStringList{"transfer", "--to-artistic", "1", "1"};
    QTest::newRow("infinite hue") << QStringList{"transfer", "--to-standard", "inf", "1", "1"};
    QTest::newRow("unknown vision") << QStringList{"simulate", "--vision", "x", "FF0000"};
}

void TestCliFormulas::usageErrors()
{
    QFETCH(QStringList, args);
    const TCliResult r = RunCli(args);
    QCOMPARE(r.exitCode, 2);
    // Each usage error must also explain itself on standard error.
    QVERIFY(!r.err.isEmpty());
}

void TestCliFormulas::elementStatusLines()
{
    // The formula is picked by title. Monochrome 4 prints 16 lines, one per colour, each giving a
    // bracketed source and number for hue, saturation and brightness.
    const TCliResult r = RunCli({"formula-elements", "--formula", "Monochrome 4"});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[0], QStringLiteral("Color 1: HUE: [previous color, 0]  SATURATION: [none, 32]  BRIGHTNESS: [none, 255]"));
    QCOMPARE(lines[8], QStringLiteral("Color 9: HUE: [previous color, 0]  SATURATION: [none, 255]  BRIGHTNESS: [previous color, -32]"));
}

void TestCliFormulas::exportAndImportChosenFormulas()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mine.cff"));
    const QString defaults = testsupport::SourceDir() + QStringLiteral("/resources/Formulas.cff");
    // Although --select lists 6 before 1, Triad comes out first, so the chosen formulas keep the
    // order of the source file, not the order of the selection.
    TCliResult r = RunCli({"formula-export", "--from", defaults, "--to", file, "--select", "6,1"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(RunCli({"formulas", "--file", file}).lines(), QStringList({"1. Triad", "2. Complements 1"}));
    // Import appends to the end of the existing file and prints how many formulas were imported
    // and how many skipped.
    r = RunCli({"formula-import", "--into", file, "--from", defaults, "--select", "27"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines(), QStringList{"1 imported, 0 skipped"});
    QCOMPARE(RunCli({"formulas", "--file", file}).lines().last(), QStringLiteral("3. Hue incremented by 20"));
    // Selecting 28 from a file of 27 is a usage error.
    QCOMPARE(RunCli({"formula-export", "--from", defaults, "--to", file, "--select", "28"}).exitCode, 2);
}

void TestCliFormulas::importStopsAtTheListLimit()
{
    QTemporaryDir dir;
    const QString defaults = testsupport::SourceDir() + QStringLiteral("/resources/Formulas.cff");
    const QString big = dir.filePath(QStringLiteral("big.cff"));
    QVERIFY(QFile::copy(defaults, big));
    // Eight full imports grow the copy from 27 to 243 formulas, and ten more make 253. Of the next
    // ten, only 2 fit before the limit of 255; the other 8 are counted as skipped.
    for (int i = 0; i < 8; ++i) // 27 + 8 x 27 = 243 formulas
        QCOMPARE(RunCli({"formula-import", "--into", big, "--from", defaults}).exitCode, 0);
    QCOMPARE(RunCli({"formula-import", "--into", big, "--from", defaults, "--select", "1,2,3,4,5,6,7,8,9,10"}).exitCode, 0);
    const TCliResult r = RunCli({"formula-import", "--into", big, "--from", defaults, "--select", "11,12,13,14,15,16,17,18,19,20"});
    QCOMPARE(r.lines(), QStringList{"2 imported, 8 skipped"}); // 253 + 2 = 255
    QCOMPARE(RunCli({"formulas", "--file", big}).lines().size(), 255);
}

void TestCliFormulas::unreadableFileIsLeftAlone()
{
    QTemporaryDir dir;
    QFile bad(dir.filePath(QStringLiteral("bad.cff")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // This formula has neither the Ctls attribute nor the Description element that the readable
    // file in checkFile_data has.
    bad.write("<?xml version=\"1.0\"?><ColorFormulas><Formula Title=\"A\"></Formula></ColorFormulas>");
    bad.close();
    const TCliResult r = RunCli({"formula-import", "--into", bad.fileName(), "--from",
                                 testsupport::SourceDir() + QStringLiteral("/resources/Formulas.cff")});
    // The failed import exits with 1 and leaves the target untouched, so the file still ends with
    // its original closing tag.
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains(QStringLiteral("File error: could not read formula.")));
    QVERIFY(bad.open(QIODevice::ReadOnly));
    QVERIFY(bad.readAll().endsWith("</ColorFormulas>"));
}

TINTORA_TEST_MAIN(TestCliFormulas)
#include "tst_CliFormulas.moc"
