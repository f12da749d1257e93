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
    QTest::newRow("convert default hex") << QStringList{"convert", "#ffac40", "010203"} << QStringList{"FFAC40", "010203"};
    QTest::newRow("convert hex style 1") << QStringList{"convert", "--format", "hex", "--style", "1", "FFAC40"} << QStringList{"#FFAC40"};
    QTest::newRow("convert rgb style 2") << QStringList{"convert", "--format", "rgb", "--style", "2", "FFAC40"} << QStringList{"R:255 G:172 B:64"};
    QTest::newRow("convert hsl") << QStringList{"convert", "--format", "hsl", "FFAC40"} << QStringList{"23-240-150"};
    QTest::newRow("convert vb") << QStringList{"convert", "--format=vb", "FFAC40"} << QStringList{"#H40ACFF"};
    QTest::newRow("convert delphi") << QStringList{"convert", "--format", "delphi", "FFAC40"} << QStringList{"$0040ACFF"};
    QTest::newRow("vary darker") << QStringList{"vary", "--kind", "darker", "--amount", "0.5", "FF0000"} << QStringList{"800000"};
    QTest::newRow("vary cooler") << QStringList{"vary", "--kind", "cooler", "--amount", "0.5", "FF0000", "0000FF"} << QStringList{"00FF00", "0000FF"};
    QTest::newRow("sort by hue") << QStringList{"sort", "--by", "hue", "00FF00", "FF0000", "0000FF"} << QStringList{"FF0000", "00FF00", "0000FF"};
    QTest::newRow("sort by brightness") << QStringList{"sort", "--by", "brightness", "808080", "FFFFFF", "000000"} << QStringList{"FFFFFF", "808080", "000000"};
    QTest::newRow("snap websafe") << QStringList{"snap", "--websafe", "191A80"} << QStringList{"003399"};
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
    QCOMPARE(r.out.split(QLatin1Char('\n')).mid(0, expected.size()), expected);
}

void TestCliColour::infoJson()
{
    const TCliResult r = RunCli({"info", "--json", "FF0000"});
    QCOMPARE(r.exitCode, 0);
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
    QTest::newRow("style out of range") << QStringList{"convert", "--style", "3", "FF0000"} << "--style";
    QTest::newRow("unknown kind") << QStringList{"vary", "--kind", "bluer", "--amount", "1", "FF0000"} << "bluer";
    QTest::newRow("missing amount") << QStringList{"vary", "--kind", "darker", "FF0000"} << "--amount";
    QTest::newRow("snap needs one grid") << QStringList{"snap", "FF0000"} << "--websafe";
    QTest::newRow("no colours") << QStringList{"sort", "--by", "hue"} << "no colours";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << "frobnicate";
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
