// tintora-cli export: each format from the command line, the options and the exit codes.

#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

class TestCliExport : public QObject {
    Q_OBJECT
private slots:
    void fileFormats_data();
    void fileFormats();
    void imageFormats_data();
    void imageFormats();
    void htmlSheetImages_data();
    void htmlSheetImages();
    void colorsFromAScheme();
    void errors_data();
    void errors();
};

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing output shows up
// as a content mismatch rather than a crash.
QByteArray ReadAll(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestCliExport::fileFormats_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("aco") << QStringList{"--format", "aco", "FF8000"}
                         << QByteArray::fromHex("00010001" "0000FFFF80800000" "0000");
    // "#ff8000" and "FF8000" name the same colour, and the act file keeps both entries instead of
    // dropping the duplicate.
    QTest::newRow("act keeps duplicates") << QStringList{"--format", "act", "FF8000", "#ff8000"}
                                          << QByteArray::fromHex("FF8000FF8000");
    QTest::newRow("pal") << QStringList{"--format", "pal", "FF8000"} << QByteArray("JASC-PAL\r\n0100\r\n1\r\n255 128 0\r\n");
    // With no channel options, the text export lists RGB and Hex. --hsb on its own replaces both
    // with a single HSB line.
    QTest::newRow("txt defaults: rgb and hex")
        << QStringList{"--format", "txt", "FF8000"} << QByteArray("Color 1: \r\n    RGB: 255.128.0\r\n    Hex: #FF8000\r\n\r\n");
    QTest::newRow("txt hsb only") << QStringList{"--format", "txt", "--hsb", "FF8000"}
                                  << QByteArray("Color 1: \r\n    HSB: 30.100.100\r\n\r\n");
    QTest::newRow("css defaults") << QStringList{"--format", "css", "FF8000"}
                                  << QByteArray(".Color01{ Color: #FF8000; }\r\n.BgColor01{ background-color: #FF8000; }\r\n");
    // --style-tags wraps the rules in a style element, and --no-text-classes leaves only the
    // background classes.
    QTest::newRow("css tags, no text classes")
        << QStringList{"--format", "css", "--style-tags", "--no-text-classes", "FF8000"}
        << QByteArray("<style type=\"text/css\">\r\n<!--\r\n.BgColor01{ background-color: #FF8000; }\r\n-->\r\n</style>\r\n");
}

void TestCliExport::fileFormats()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out"));
    // The error text must be empty as well as the exit code zero, so any warning also fails the
    // row.
    const TCliResult r = RunCli(QStringList{"export", "--output", file} + args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(ReadAll(file), content);
}

void TestCliExport::imageFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    // Nine colours in the default six columns take two rows. Following the expression, the width
    // is 6 × 50 + 5 × 4 + 1 = 321 and the height is 2 × 50 + 4 + 1 = 105.
    QTest::newRow("png defaults") << "png" << QStringList{} << QSize(6 * 50 + 5 * 4 + 1, 2 * 50 + 4 + 1);
    // Three columns with no spacing and swatches of 20 give 3 × 20 + 1 = 61 in both directions,
    // for three rows of three.
    QTest::newRow("gif 3 columns") << "gif" << QStringList{"--columns", "3", "--space", "0", "--swatch-size", "20"}
                                   << QSize(61, 61);
    // Turning labels off, or choosing hsl labels, leaves the image at the default 321 by 105.
    QTest::newRow("bmp no labels") << "bmp" << QStringList{"--label", "none"} << QSize(321, 105);
    QTest::newRow("jpg") << "jpg" << QStringList{"--label", "hsl"} << QSize(321, 105);
}

void TestCliExport::imageFormats()
{
    QFETCH(QString, format);
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.") + format);
    const TCliResult r = RunCli(QStringList{"export", "--format", format, "--output", file} + options
        + QStringList{"FF0000", "00FF00", "0000FF", "FFFF00", "00FFFF", "FF00FF", "000000", "FFFFFF", "808080"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QImage img(file);
    QCOMPARE(img.size(), size);
    // Pixel (5, 5) lies in the first swatch, which is red. The tolerance of 4 absorbs the lossy
    // compression of the jpg row.
    QVERIFY(qAbs(img.pixelColor(5, 5).red() - 255) <= 4 && img.pixelColor(5, 5).green() <= 4);
}

void TestCliExport::htmlSheetImages_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("image");   // where the swatch image lands, "" for none
    QTest::addColumn<QByteArray>("inPage");
    // Each row gives the options, the swatch image path relative to the page's folder, and a
    // fragment the page must contain.
    QTest::newRow("subfolder") << QStringList{} << "images/swFF8000.gif" << QByteArray("<img src=\"images/swFF8000.gif\"");
    QTest::newRow("beside the page") << QStringList{"--no-subfolder"} << "swFF8000.gif" << QByteArray("<img src=\"swFF8000.gif\"");
    // With --css-swatches the colour is drawn by a CSS rule and no image is written, so the folder
    // holds only the page.
    QTest::newRow("css swatches") << QStringList{"--css-swatches"} << "" << QByteArray(".Color01 {background-color: #FF8000;}");
}

void TestCliExport::htmlSheetImages()
{
    QFETCH(QStringList, options);
    QFETCH(QString, image);
    QFETCH(QByteArray, inPage);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("sheet.htm"));
    const TCliResult r = RunCli(QStringList{"export", "--format", "html", "--output", page} + options + QStringList{"FF8000"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const QByteArray html = ReadAll(page);
    QVERIFY2(html.contains(inPage), html.constData());
    QVERIFY(html.contains("<B>Color 01:</B>"));
    if (image.isEmpty())
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"sheet.htm"});
    else
        QCOMPARE(QImage(dir.filePath(image)).size(), QSize(80, 80));
}

void TestCliExport::colorsFromAScheme()
{
    QTemporaryDir dir;
    const QString scheme = dir.filePath(QStringLiteral("p.tsc"));
    // A scheme file is written first so that --scheme can supply the colours in place of
    // arguments.
    QCOMPARE(RunCli({"scheme", "write", scheme, "FF8000", "000000"}).exitCode, 0);
    const QString file = dir.filePath(QStringLiteral("p.act"));
    // With --force256 the act file is 768 bytes long, and its first six bytes are the two scheme
    // colours in the order they were written.
    const TCliResult r = RunCli({"export", "--format", "act", "--force256", "--output", file, "--scheme", scheme});
    QCOMPARE(r.exitCode, 0);
    const QByteArray bytes = ReadAll(file);
    QCOMPARE(bytes.size(), 768);
    QCOMPARE(bytes.left(6), QByteArray::fromHex("FF8000000000"));
}

void TestCliExport::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // '@' in both the arguments and the message is replaced by the temporary directory. Rows
    // expecting exit code 2 are rejected command lines; rows expecting 1 fail while writing.
    QTest::newRow("bad format") << QStringList{"--format", "tiff", "--output", "@/x", "FF0000"} << 2 << "unknown format 'tiff'";
    QTest::newRow("bad colour") << QStringList{"--format", "aco", "--output", "@/x", "GG0000"} << 2 << "GG0000";
    QTest::newRow("missing output") << QStringList{"--format", "aco", "FF0000"} << 2 << "--output is missing";
    QTest::newRow("no colours") << QStringList{"--format", "aco", "--output", "@/x"} << 2 << "no colours given";
    QTest::newRow("bad label") << QStringList{"--format", "png", "--output", "@/x", "--label", "cmyk", "FF0000"} << 2 << "label";
    // Three cases fail with exit code 1: the directory itself used as the output name, a path
    // inside a folder that does not exist, and an images subfolder blocked by a file.
    QTest::newRow("file name is a folder") << QStringList{"--format", "aco", "--output", "@", "FF0000"} << 1 << "Cannot create file";
    QTest::newRow("missing folder") << QStringList{"--format", "png", "--output", "@/no/x.png", "FF0000"} << 1 << "Cannot create file";
    QTest::newRow("images folder blocked") << QStringList{"--format", "html", "--output", "@/blocked/s.htm", "FF0000"} << 1
                                           << "Cannot create @/blocked/images/";
}

void TestCliExport::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // blocked/images is made a plain file, so the html export cannot create its images folder
    // under blocked.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("blocked")));
    QFile blocker(dir.filePath(QStringLiteral("blocked/images"))); // a file where the folder would go
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Each argument gets the real directory path in place of '@' before the run.
    for (QString& a : args)
        a.replace(QLatin1Char('@'), dir.path());
    const TCliResult r = RunCli(QStringList{"export"} + args);
    QCOMPARE(r.exitCode, exitCode);
    // message.replace also turns '@' into the path, because the expected text names the blocked
    // folder.
    QVERIFY2(r.err.contains(message.replace(QLatin1Char('@'), dir.path())), qPrintable(r.err));
    // Nothing half-written: only the fixture is there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"blocked"});
}

TINTORA_TEST_MAIN(TestCliExport)
#include "tst_CliExport.moc"
