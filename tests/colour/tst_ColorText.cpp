/*
 * Checks the colour text helpers with Qt Test. A data table renders the single colour RGB(255,
 * 172, 64) in every value format and four styles. A fixed set of label strings is compared for
 * that colour. A second table feeds hex strings to the two parsers. Each data function adds rows
 * whose column names and types must match the QFETCH calls in its paired slot.
 */
#include "TestMain.h"

#include "ColorText.h"

// Registers TColorValueFmt with the meta-type system; without it QTest::addColumn<TColorValueFmt>
// and QFETCH on that column would not compile.
Q_DECLARE_METATYPE(TColorValueFmt)

class TestColorText : public QObject {
    Q_OBJECT
private slots:
    void valueText_data();
    void valueText();
    void labels();
    void hexParsing_data();
    void hexParsing();
};

void TestColorText::valueText_data()
{
    QTest::addColumn<TColorValueFmt>("format");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");
    struct Row {
        TColorValueFmt f;
        // Indexed by style number. An empty string means the format is expected to give empty text
        // for that style, as every format does for style 3 and cfCMYK does for all four.
        const char* texts[4]; // styles 0..3
    };
    // RGB(255, 172, 64): HSB 34/75/100, HSL 23/240/150.
    const Row rows[] = {
        {cfHex, {"FFAC40", "#FFAC40", "", ""}},
        {cfRGB, {"255.172.64", "RGB:255.172.64", "R:255 G:172 B:64", ""}},
        {cfHSB, {"34-75-100", "HSB:34.75.100", "H:34 S:75 B:100", ""}},
        {cfHSL, {"23-240-150", "HSL:23.240.150", "H:23 S:240 L:150", ""}},
        {cfCMYK, {"", "", "", ""}},
        {cfVisualBasic, {"#H40ACFF", "#H40ACFF", "#H40ACFF", ""}},
        {cfDelphi, {"$0040ACFF", "$0040ACFF", "$0040ACFF", ""}},
    };
    // Each row is named from the enum's integer value and the style, so a failure reports, for
    // example, which style of cfRGB gave something other than "R:255 G:172 B:64".
    for (const Row& r : rows)
        for (int style = 0; style < 4; ++style)
            QTest::addRow("fmt %d style %d", int(r.f), style) << r.f << style << QString::fromLatin1(r.texts[style]);
}

void TestColorText::valueText()
{
    QFETCH(TColorValueFmt, format);
    QFETCH(int, style);
    QFETCH(QString, expected);
    QCOMPARE(ColorValueText(format, style, RGB(255, 172, 64)), expected);
}

void TestColorText::labels()
{
    const TColor c = RGB(255, 172, 64);
    QCOMPARE(HexValueText(c, true), QStringLiteral("#FFAC40"));
    // Without the hash each channel is still padded to two hex digits: 1, 2, 3 becomes "010203".
    QCOMPARE(HexValueText(RGB(1, 2, 3), false), QStringLiteral("010203"));
    QCOMPARE(RGBLabel(c), QStringLiteral(" R:255  G:172  B:64"));
    QCOMPARE(HexLabel(c), QStringLiteral(" Hex: #FFAC40"));
    QCOMPARE(HSBLabel(10, 0.125, 0.5), QStringLiteral(" H:10  S:12  B:50"));
    // A negative hue prints as dashes. Saturation and brightness are fractions shown as whole
    // percents, so 0.5 gives 50, and 0.125 (12.5 %) comes out as 12 on the line above.
    QCOMPARE(HSBLabel(-1, 0.5, 1), QStringLiteral(" H:---  S:50  B:100"));
    QCOMPARE(ColorHSBLabel(c), QStringLiteral(" H:34  S:75  B:100"));
    QCOMPARE(HSLLabel(c), QStringLiteral(" H:23  S:240  L:150"));
    QCOMPARE(CMYKLabel(c), QStringLiteral(" C:0  M:33  Y:75  K:0"));
    QCOMPARE(SwatchImageFileName(c), QStringLiteral("swFFAC40.gif"));
}

void TestColorText::hexParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<TColor>("expected");
    // Only the rows with ok false use this, and the slot never compares it, because a failed parse
    // must leave the output untouched.
    const TColor none = 0;
    QTest::newRow("lower case with hash") << "#ff8000" << true << RGB(255, 128, 0);
    QTest::newRow("upper case") << "FFAC40" << true << RGB(255, 172, 64);
    // An odd trailing digit is still accepted: "12345" reads 12, 34 and a lone 5 as blue 0x05.
    QTest::newRow("five digits: blue cut short") << "12345" << true << RGB(0x12, 0x34, 0x05);
    // Only the first six digits are read; later characters are not checked.
    QTest::newRow("extra characters ignored") << "123456789" << true << RGB(0x12, 0x34, 0x56);
    QTest::newRow("trailing junk after six") << "#123456zz" << true << RGB(0x12, 0x34, 0x56);
    QTest::newRow("hash only") << "#" << false << none;
    QTest::newRow("empty") << "" << false << none;
    // Three- and four-digit short forms are rejected rather than expanded.
    QTest::newRow("three digits") << "#FFF" << false << none;
    QTest::newRow("four digits") << "FFFF" << false << none;
    QTest::newRow("not hex") << "GG0000" << false << none;
    QTest::newRow("two hashes") << "##FF0000" << false << none;
    QTest::newRow("sign is not a digit") << "+1+2+3" << false << none;
    QTest::newRow("blank inside") << "12 456" << false << none;
}

void TestColorText::hexParsing()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(TColor, expected);
    // The output starts as a distinct colour, so a failed TryHexToColor can be shown to leave it
    // exactly as it was.
    const TColor untouched = RGB(9, 8, 7);
    TColor out = untouched;
    QCOMPARE(TryHexToColor(text, out), ok);
    QCOMPARE(out, ok ? expected : untouched);
    const TColor fallback = RGB(192, 192, 192);
    // HexToColor wraps the same parse and returns the given fallback instead of a failure flag.
    QCOMPARE(HexToColor(text, fallback), ok ? expected : fallback);
}

TINTORA_TEST_MAIN(TestColorText)
#include "tst_ColorText.moc"
