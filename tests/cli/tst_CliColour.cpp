/*
 * Checks the colour commands of the command-line program through RunCli. Each commands row runs
 * one command and compares its non-empty stdout lines exactly, needing empty stderr and exit 0.
 * info is checked as text and as JSON, and each usageErrors row must exit 2, leave stdout empty
 * and name the offending argument on stderr.
 */
#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

class TestCliColour : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void info();
    void infoJson();
    void usageErrors_data();
    void usageErrors();
};

void TestCliColour::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    // Input may carry '#' and lower case; output is upper-case hex without prefix, one line per
    // colour in input order.
    QTest::newRow("convert default hex") << QStringList{"convert", "#ffac40", "010203"} << QStringList{"FFAC40", "010203"};
    QTest::newRow("convert hex style 1") << QStringList{"convert", "--format", "hex", "--style", "1", "FFAC40"} << QStringList{"#FFAC40"};
    QTest::newRow("convert rgb style 2") << QStringList{"convert", "--format", "rgb", "--style", "2", "FFAC40"} << QStringList{"R:255 G:172 B:64"};
    // HSL on a 0 to 240 scale: for FFAC40, L = (255 + 64) / 2 / 255 × 240 ≈ 150, S = 240, and hue
    // 33.93° / 360 × 240 ≈ 22.6, printed 23.
    QTest::newRow("convert hsl") << QStringList{"convert", "--format", "hsl", "FFAC40"} << QStringList{"23-240-150"};
    // Both formats write the bytes in blue, green, red order, so FFAC40 becomes 40ACFF; delphi
    // pads it to eight digits.
    QTest::newRow("convert vb") << QStringList{"convert", "--format=vb", "FFAC40"} << QStringList{"#H40ACFF"};
    QTest::newRow("convert delphi") << QStringList{"convert", "--format", "delphi", "FFAC40"} << QStringList{"$0040ACFF"};
    // Half of 255 is 127.5, which is printed as 80 (128).
    QTest::newRow("vary darker") << QStringList{"vary", "--kind", "darker", "--amount", "0.5", "FF0000"} << QStringList{"800000"};
    QTest::newRow("vary cooler") << QStringList{"vary", "--kind", "cooler", "--amount", "0.5", "FF0000", "0000FF"} << QStringList{"00FF00", "0000FF"};
    // Hue sorts ascending (red 0°, green 120°, blue 240°); brightness sorts from brightest down.
    QTest::newRow("sort by hue") << QStringList{"sort", "--by", "hue", "00FF00", "FF0000", "0000FF"} << QStringList{"FF0000", "00FF00", "0000FF"};
    QTest::newRow("sort by brightness") << QStringList{"sort", "--by", "brightness", "808080", "FFFFFF", "000000"} << QStringList{"FFFFFF", "808080", "000000"};
    // Darker keeps hue and saturation and scales the brightness by 1 - t, so every channel
    // of (200, 100, 50) scales by 1 - t with t = 0.5 r / 4: 0.875, 0.75, 0.625 (87.5 -> 88,
    // 62.5 -> 62, 37.5 -> 38).
    QTest::newRow("variation darker, half strength")
        << QStringList{"variation", "--base", "C86432", "--kind", "darker", "--steps", "3", "--strength", "0.5"}
        << QStringList{"AF582C", "964B26", "7D3E1F"};
    // A grey has saturation 0, so moresat leaves every step equal to the base.
    QTest::newRow("variation of a grey that cannot change")
        << QStringList{"variation", "--base", "808080", "--kind", "moresat", "--steps", "4", "--strength", "1"}
        << QStringList{"808080", "808080", "808080", "808080"};
    QTest::newRow("variation unchanged column reports the base")
        << QStringList{"variation", "--base", "0F0F0F", "--kind", "lighttodark", "--steps", "16", "--strength", "1"}
        << QStringList(16, QStringLiteral("0F0F0F"));
    // The middle of three direct steps is 127.5 per channel, printed 80.
    QTest::newRow("blend direct") << QStringList{"blend", "000000", "FFFFFF", "--path", "direct", "--steps", "3"}
                                  << QStringList{"000000", "808080", "FFFFFF"};
    // The two paths go opposite ways round the hue circle: clockwise passes magenta,
    // counterclockwise passes green.
    QTest::newRow("blend clockwise") << QStringList{"blend", "FF0000", "0000FF", "--path", "clockwise", "--steps", "3"}
                                     << QStringList{"FF0000", "FF00FF", "0000FF"};
    QTest::newRow("blend counterclockwise") << QStringList{"blend", "FF0000", "0000FF", "--path", "counterclockwise", "--steps", "3"}
                                            << QStringList{"FF0000", "00FF00", "0000FF"};
    // The middle step rounds to 000000, equal to the start; the flag drops it and a last line
    // reports how many were removed, while without it the repeat stays.
    QTest::newRow("blend removing duplicates") << QStringList{"blend", "000000", "010101", "--steps", "3", "--remove-duplicates"}
                                               << QStringList{"000000", "010101", "duplicates 1"};
    QTest::newRow("blend keeps duplicates without the flag") << QStringList{"blend", "000000", "010101", "--steps", "3"}
                                                             << QStringList{"000000", "000000", "010101"};
    // Web-safe channels snap to the nearest multiple of 0x33: 0x19 = 25 goes to 0, 0x1A = 26 to
    // 0x33, 0x80 = 128 to 0x99 = 153.
    QTest::newRow("snap websafe") << QStringList{"snap", "--websafe", "191A80"} << QStringList{"003399"};
    // Web-smart snaps to multiples of 0x11: 0x08 goes to 0, 0x09 to 0x11, 0xFF stays.
    QTest::newRow("snap websmart") << QStringList{"snap", "--websmart", "0809FF"} << QStringList{"0011FF"};
}

void TestCliColour::commands()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    const TCliResult r = RunCli(args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines(), expected);
}

void TestCliColour::info()
{
    const TCliResult r = RunCli({"info", "FFAC40", "808080"});
    QCOMPARE(r.exitCode, 0);
    // Hue = 60 × (172 − 64) / (255 − 64) ≈ 33.93 at full precision and saturation = 191 / 255;
    // CMYK is in percent, such as M = (1 − 172 / 255) × 100 ≈ 33.
    const QStringList expected{
        "FFAC40",
        "hsb 33.926701570680628 0.74901960784313726 1",
        "hsl 23 240 150",
        "cmyk 0 33 75 0",
        " Hex: #FFAC40",
        " R:255  G:172  B:64",
        " H:34  S:75  B:100",
        " H:23  S:240  L:150",
        " C:0  M:33  Y:75  K:0",
        "websafe FF9933",
        "websmart FFAA44",
        "",
        "808080",
    };
    // The split keeps empty lines, so the blank line between colour blocks is checked; only the
    // first block and the second's first line are compared.
    QCOMPARE(r.out.split(QLatin1Char('\n')).mid(0, expected.size()), expected);
}

void TestCliColour::infoJson()
{
    const TCliResult r = RunCli({"info", "--json", "FF0000"});
    QCOMPARE(r.exitCode, 0);
    // The JSON is one array with an object per colour; hsb holds hue in degrees and saturation and
    // brightness from 0 to 1.
    const QJsonArray all = QJsonDocument::fromJson(r.out.toUtf8()).array();
    QCOMPARE(all.size(), 1);
    const QJsonObject o = all[0].toObject();
    QCOMPARE(o["hex"].toString(), QStringLiteral("FF0000"));
    QCOMPARE(o["hsb"].toArray(), (QJsonArray{0, 1, 1}));
    QCOMPARE(o["cmyk"].toArray(), (QJsonArray{0, 100, 100, 0}));
    QCOMPARE(o["hsbLabel"].toString(), QStringLiteral(" H:0  S:100  B:100"));
}

void TestCliColour::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mention");
    QTest::newRow("bad colour is named") << QStringList{"convert", "FF00GG"} << "FF00GG";
    QTest::newRow("unknown format") << QStringList{"convert", "--format", "xyz", "FF0000"} << "xyz";
    // Styles 1 and 2 are accepted; 3 is out of range.
    QTest::newRow("style out of range") << QStringList{"convert", "--style", "3", "FF0000"} << "--style";
    QTest::newRow("unknown kind") << QStringList{"vary", "--kind", "bluer", "--amount", "1", "FF0000"} << "bluer";
    QTest::newRow("missing amount") << QStringList{"vary", "--kind", "darker", "FF0000"} << "--amount";
    QTest::newRow("snap needs one grid") << QStringList{"snap", "FF0000"} << "--websafe";
    QTest::newRow("no colours") << QStringList{"sort", "--by", "hue"} << "no colours";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << "frobnicate";
    QTest::newRow("variation unknown kind") << QStringList{"variation", "--base", "FF0000", "--kind", "bluer"} << "bluer";
    // Steps of 1 and 21 are refused, while rows above pass 3, 4 and 16.
    QTest::newRow("variation 1 step") << QStringList{"variation", "--base", "FF0000", "--kind", "darker", "--steps", "1"} << "--steps";
    QTest::newRow("variation 21 steps") << QStringList{"variation", "--base", "FF0000", "--kind", "darker", "--steps", "21"} << "--steps";
    QTest::newRow("variation bad base") << QStringList{"variation", "--base", "red", "--kind", "darker"} << "--base";
    QTest::newRow("variation strength") << QStringList{"variation", "--base", "FF0000", "--kind", "darker", "--strength", "nan"} << "--strength";
    QTest::newRow("blend 1 step") << QStringList{"blend", "000000", "FFFFFF", "--steps", "1"} << "--steps";
    // For blend, 1 and 257 steps are refused.
    QTest::newRow("blend 257 steps") << QStringList{"blend", "000000", "FFFFFF", "--steps", "257"} << "--steps";
    QTest::newRow("blend unknown path") << QStringList{"blend", "000000", "FFFFFF", "--path", "spiral"} << "spiral";
    // The positional colours are named START and END on stderr.
    QTest::newRow("blend bad end") << QStringList{"blend", "000000", "GGGGGG"} << "END";
    QTest::newRow("blend one colour") << QStringList{"blend", "000000"} << "START";
    QTest::newRow("unknown option") << QStringList{"info", "--yaml", "FF0000"} << "--yaml";
}

void TestCliColour::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, mention);
    const TCliResult r = RunCli(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(mention), qPrintable(r.err));
    QCOMPARE(r.out, QString());
}

TINTORA_TEST_MAIN(TestCliColour)
#include "tst_CliColour.moc"
