// Text and CSS spec sheets, the HTML table, the template producer and the HTML sheet with
// its swatch images.

#include "ExportFile.h"
#include "ExportTestUtil.h"
#include "HTMLTable.h"
#include "SpecSheet.h"
#include "TestMain.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

class TestSpecSheet : public QObject {
    Q_OBJECT
private slots:
    void textSpecSheet_data();
    void textSpecSheet();
    void styleSheet_data();
    void styleSheet();
    void htmlTableRendering();
    void htmlTableErrors_data();
    void htmlTableErrors();
    void templateTags_data();
    void templateTags();
    void colorTable_data();
    void colorTable();
    void writeSpecSheetSharesImagesOfEqualColors();
    void writeSpecSheetWithMissingTemplateWritesNothing();
    void installedTemplateHoldsTheTags();
};

void TestSpecSheet::textSpecSheet_data()
{
    // The flags choose which value lines appear under each colour's heading, and each colour ends
    // with a blank line.
    QTest::addColumn<bool>("hsb");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("rgb and hex") << false << true << true
                                 << QStringList{"Color 1: ", "    RGB: 255.128.0", "    Hex: #FF8000", "",
                                        "Color 2: ", "    RGB: 128.128.128", "    Hex: #808080", ""};
    // 255,128,0 gives hue 30 with saturation and brightness 100. Grey 128 has no saturation, so
    // its hue is 0, and its brightness is 128/255 rounded to 50.
    QTest::newRow("hsb only, grey has hue 0") << true << false << false
                                              << QStringList{"Color 1: ", "    HSB: 30.100.100", "", "Color 2: ",
                                                     "    HSB: 0.0.50", ""};
    QTest::newRow("no values") << false << false << false << QStringList{"Color 1: ", "", "Color 2: ", ""};
}

void TestSpecSheet::textSpecSheet()
{
    QFETCH(bool, hsb);
    QFETCH(bool, hex);
    QFETCH(bool, rgb);
    QFETCH(QStringList, lines);
    auto list = MakeColors({RGB(255, 128, 0), RGB(128, 128, 128)});
    // Pre-filled so the comparison shows the builder replaces the list instead of appending to it.
    QStringList out{QStringLiteral("stale")};
    BuildTextSpecSheet(*list, out, hsb, hex, rgb);
    QCOMPARE(out, lines);
}

void TestSpecSheet::styleSheet_data()
{
    QTest::addColumn<bool>("tags");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("text");
    QTest::addColumn<QStringList>("lines");
    // A colour without class names gets generated ones numbered from 01, while colour 2 uses its
    // own TextClass and BackgroundClass. All text rules come before background rules.
    QTest::newRow("classes, no tags")
        << false << true << true
        << QStringList{".Color01{ Color: #FF8000; }", "p.lead{ Color: #0000FF; }", ".BgColor01{ background-color: #FF8000; }",
               "body{ background-color: #0000FF; }"};
    // With tags set, the rules are wrapped in a style element and an HTML comment; background
    // false drops the background rules.
    QTest::newRow("tags and text classes")
        << true << false << true
        << QStringList{"<style type=\"text/css\">", "<!--", ".Color01{ Color: #FF8000; }", "p.lead{ Color: #0000FF; }",
               "-->", "</style>"};
}

void TestSpecSheet::styleSheet()
{
    QFETCH(bool, tags);
    QFETCH(bool, background);
    QFETCH(bool, text);
    QFETCH(QStringList, lines);
    auto list = MakeColors({RGB(255, 128, 0), RGB(0, 0, 255)});
    list->Items(1)->TextClass = QStringLiteral("p.lead");
    list->Items(1)->BackgroundClass = QStringLiteral("body");
    QStringList out;
    BuildStyleSheet(*list, out, tags, background, text);
    QCOMPARE(out, lines);
}

void TestSpecSheet::htmlTableRendering()
{
    THTMLTable t;
    // AddRow returns the index of the new row, which holds the given number of empty cells.
    QCOMPARE(t.AddRow(2), 0);
    t.SetCell(0, 0, QStringLiteral("a"));
    t.SetCellAttributes(0, 1, QStringLiteral("width=\"10\""));
    QCOMPARE(t.AddRow(1), 1);
    // Widens row 1 to three cells, then shrinks row 0 to one cell; the removed cell held the width
    // attribute, so that attribute never appears.
    t.SetColumns(1, 3);
    t.SetColumns(0, 1); // deletes from the end
    QStringList lines;
    t.WriteTo(lines, QString());
    // Empty cells render as &nbsp;, and an empty attribute string gives a bare table tag.
    QCOMPARE(lines, (QStringList{"<table>", "<tr>", "<td>a</td>", "</tr>", "<tr>", "<td>&nbsp;</td>", "<td>&nbsp;</td>",
                        "<td>&nbsp;</td>", "</tr>", "</table>"}));
    lines.clear();
    // After Clear, row indices start again from 0.
    t.Clear();
    t.AddRow(1);
    t.SetCellAttributes(0, 0, QStringLiteral("colspan=\"3\""));
    t.WriteTo(lines, QStringLiteral("border=\"0\""));
    // Attributes passed to WriteTo go into the table tag, while cell attributes go into that
    // cell's td tag.
    QCOMPARE(lines, (QStringList{"<table border=\"0\">", "<tr>", "<td colspan=\"3\">&nbsp;</td>", "</tr>", "</table>"}));
}

void TestSpecSheet::htmlTableErrors_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("prefix");
    // Each row makes one out-of-range call; messages start with the method name and contain " - ".
    QTest::newRow("SetColumns on a missing row") << 0 << "SetColumns: ";
    QTest::newRow("SetCell on a missing column") << 1 << "SetCell: ";
    // SetCellAttributes reports under the SetCell prefix.
    QTest::newRow("SetCellAttributes on a missing row") << 2 << "SetCell: ";
}

void TestSpecSheet::htmlTableErrors()
{
    QFETCH(int, op);
    QFETCH(QString, prefix);
    THTMLTable t;
    t.AddRow(1);
    try {
        if (op == 0)
            t.SetColumns(5, 1);
        else if (op == 1)
            t.SetCell(0, 4, QStringLiteral("x"));
        else
            t.SetCellAttributes(3, 0, QStringLiteral("x"));
        // Reached only if the call did not throw.
        QFAIL("no EHTMLTable raised");
    } catch (const EHTMLTable& e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.startsWith(prefix) && message.contains(QLatin1String(" - ")), e.what());
    }
}

void TestSpecSheet::templateTags_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<QByteArray>("page");
    // Text that is not "<#" followed by a name passes through unchanged, CRLF included.
    QTest::newRow("no tags") << QByteArray("<html>\r\n<b>x</b> < # >\r\n</html>") << QByteArray("<html>\r\n<b>x</b> < # >\r\n</html>");
    // Unknown tags are kept, with their parameters re-emitted without quotes, each followed by
    // CRLF before the closing bracket.
    QTest::newRow("unknown with params") << QByteArray("[<#Unknown a=1>]") << QByteArray("[<#Unknown a=1\r\n>]");
    QTest::newRow("unknown quoted params") << QByteArray("<#X a=\"b c\" d='e'>") << QByteArray("<#X a=b c\r\nd=e\r\n>");
    QTest::newRow("unknown without params") << QByteArray("<#Nope>") << QByteArray("<#Nope>");
    QTest::newRow("value names") << QByteArray("<#RGB>/<#HEX>/<#HSB>/<#CMYK>") << QByteArray("RGB/HEX/HSB/CMYK");
    // Tag names are case sensitive, so lowercase rgb is treated as unknown and left as it is.
    QTest::newRow("tag names match exactly") << QByteArray("<#rgb>") << QByteArray("<#rgb>");
    // One rule per colour in the producer's list, numbered with two digits, each ending in CRLF.
    QTest::newRow("css classes") << QByteArray("<#CssClasses>")
                                 << QByteArray(".Color01 {background-color: #FF8000;}\r\n.Color02 {background-color: #000000;}\r\n");
}

void TestSpecSheet::templateTags()
{
    QFETCH(QByteArray, tmpl);
    QFETCH(QByteArray, page);
    TSpecSheetProducer producer;
    // Every row works on two colours, orange and black.
    producer.Colors().AddColor(RGB(255, 128, 0));
    producer.Colors().AddColor(clBlack);
    QCOMPARE(producer.Produce(tmpl), page);
}

void TestSpecSheet::colorTable_data()
{
    QTest::addColumn<bool>("gif");
    QTest::addColumn<bool>("values");
    QTest::newRow("gif swatches, all values") << true << true;
    QTest::newRow("css swatches, no values") << false << false;
}

void TestSpecSheet::colorTable()
{
    QFETCH(bool, gif);
    QFETCH(bool, values);
    TSpecSheetProducer producer;
    producer.Colors().AddColor(RGB(255, 128, 0));
    // SwatchMode 1 gives image swatches named sw plus the hex value under ImagePath; 0 gives cells
    // styled by the colour's CSS class.
    producer.SwatchMode = gif ? 1 : 0;
    producer.ImagePath = QStringLiteral("images/");
    producer.ShowRGB = producer.ShowHex = producer.ShowHSB = values;
    const QByteArray swatch = gif ? QByteArray("<td width=\"80\" height=\"80\" bordercolor=\"#000000\"><img src=\"images/swFF8000.gif\" width=\"80\" height=\"80\"></td>")
                                  : QByteArray("<td Class=\"Color01\" width=\"80\" height=\"80\" bordercolor=\"#000000\">&nbsp;</td>");
    QByteArray innerRows = "<tr>\r\n<td colspan=\"3\"><B>Color 01:</B></td>\r\n</tr>\r\n";
    if (values)
        innerRows += "<tr>\r\n<td><B>RGB:</B></td>\r\n<td>&nbsp;</td>\r\n<td> R:255  G:128  B:0</td>\r\n</tr>\r\n"
                     "<tr>\r\n<td><B>HEX:</B></td>\r\n<td>&nbsp;</td>\r\n<td>#FF8000</td>\r\n</tr>\r\n"
                     "<tr>\r\n<td><B>HSB:</B></td>\r\n<td>&nbsp;</td>\r\n<td> H:30  S:100  B:100</td>\r\n</tr>\r\n";
    // Tag parameters become table attributes, with border=0 quoted in the output. Each colour gets
    // a swatch cell, a 10-wide spacer, a nested table of its values, and a row holding a
    // horizontal rule.
    const QByteArray expected = "<table width=\"90%\" border=\"0\">\r\n<tr>\r\n" + swatch
        + "\r\n<td width=\"10\">&nbsp;</td>\r\n<td valign=\"bottom\"><table border=\"0\" cellpadding=\"1\" cellspacing=\"0\">\r\n"
        + innerRows + "</table></td>\r\n</tr>\r\n<tr>\r\n<td colspan=\"3\"><hr size=\"1\" noshade></td>\r\n</tr>\r\n</table>\r\n";
    QCOMPARE(producer.Produce("<#Table width=\"90%\" border=0>"), expected);
}

void TestSpecSheet::writeSpecSheetSharesImagesOfEqualColors()
{
    QTemporaryDir dir;
    const QString tmpl = dir.filePath(QStringLiteral("t.tpl"));
    // A minimal template whose Table tag has no parameters, so the outer table tag is bare.
    WriteExportFile(tmpl, "<p><#Table></p>");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("images")));
    auto list = MakeColors({RGB(255, 128, 0), RGB(18, 52, 86), RGB(255, 128, 0)});
    const QString page = dir.filePath(QStringLiteral("sheet.htm"));
    // The first and third colours are equal, so only two images should be made.
    WriteSpecSheet(page, tmpl, dir.filePath(QStringLiteral("images")), false, true, false, true, *list,
        QStringLiteral("images/"));

    // Files are named after the colour's hex value; 18, 52, 86 is hex 123456.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("images"))).entryList(QDir::Files),
        (QStringList{"sw123456.gif", "swFF8000.gif"}));
    const QByteArray html = ReadAll(page);
    QCOMPARE(html.count("<img src=\"images/swFF8000.gif\""), 2);
    // One horizontal rule per colour, three in all, though two colours share an image.
    QCOMPARE(html.count("<hr size=\"1\" noshade>"), 3);
    QVERIFY(html.startsWith("<p><table>\r\n") && html.endsWith("</table>\r\n</p>"));

    QImage img(dir.filePath(QStringLiteral("images/sw123456.gif")));
    QCOMPARE(img.size(), QSize(80, 80));
    // Each swatch is 80 by 80, with a one-pixel black border at the edges and the colour filling
    // the inside.
    for (QPoint p : {QPoint(0, 0), QPoint(79, 40), QPoint(40, 79), QPoint(0, 79)})
        QCOMPARE(img.pixelColor(p), QColor(Qt::black));
    for (QPoint p : {QPoint(1, 1), QPoint(40, 40), QPoint(78, 78)})
        QCOMPARE(img.pixelColor(p), QColor(18, 52, 86));
}

void TestSpecSheet::writeSpecSheetWithMissingTemplateWritesNothing()
{
    QTemporaryDir dir;
    auto list = MakeColors({RGB(255, 128, 0)});
    const QString page = dir.filePath(QStringLiteral("sheet.htm"));
    // The template is missing, so the call must throw before writing the page or any image.
    QVERIFY_THROWS_EXCEPTION(EFileError, WriteSpecSheet(page, dir.filePath(QStringLiteral("missing.tpl")), dir.path(),
                                             true, true, true, true, *list, QString()));
    // The temporary folder itself served as the image folder, so any page or image written would
    // show up here.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestSpecSheet::installedTemplateHoldsTheTags()
{
    // Reads the template installed in the Configuration folder under the binary folder.
    const QByteArray tpl = ReadAll(testsupport::BinDir() + QStringLiteral("/Configuration/SpecSheet.tpl"));
    QVERIFY(tpl.contains("<#Table"));
    QVERIFY(tpl.contains("<#CssClasses>"));
    TSpecSheetProducer producer;
    producer.Colors().AddColor(RGB(255, 128, 0));
    const QByteArray page = producer.Produce(tpl);
    // Producing from it with one colour must replace every tag and include that colour's CSS rule.
    QVERIFY(!page.contains("<#"));
    QVERIFY(page.contains(".Color01 {background-color: #FF8000;}"));
}

TINTORA_TEST_MAIN(TestSpecSheet)
#include "tst_SpecSheet.moc"
