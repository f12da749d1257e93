/*
 * Unit tests of the pure helpers behind the main window, with no window built. They check how a
 * background mode, custom colour and outline flag become a theme (background, 3-D look, contrast
 * text colour, marker shades), which mode a background click picks, the custom-background button
 * glyph, the status bar panel layout, texts and menu hit test, the control locks a formula
 * implies, and how a version string is parsed and printed. Most checks are data driven: each
 * `_data` function adds typed columns that the matching test fetches by the same name and type.
 */
#include "TestMain.h"

#include "BackgroundTheme.h"
#include "FormulaLocks.h"
#include "StatusPanels.h"
#include "Variation.h"
#include "VersionInfo.h"

class TestMainModels : public QObject {
    Q_OBJECT
private slots:
    void backgroundTheme_data();
    void backgroundTheme();
    void backgroundClicks();
    void customGlyph();
    void statusPanels();
    void statusMenuHit();
    void formulaLocks_data();
    void formulaLocks();
    void version_data();
    void version();
};

// Modes 1 to 4 give dark, standard, white and custom. Only standard takes the face colour passed
// in and makes 3-D follow the outline flag, and only standard leaves the custom button up. The
// grey rows mark the contrast boundary: 128,128,128 still gets black text, 127,127,127 gets white.
// Mode 9 falls back to standard but shows 3-D even with the outline off.
void TestMainModels::backgroundTheme_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<TColor>("custom");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<TColor>("background");
    QTest::addColumn<bool>("is3D");
    QTest::addColumn<bool>("customDown");
    QTest::addColumn<TColor>("contrast");
    const TColor face = RGB(240, 240, 240);
    const TColor custom = RGB(255, 242, 191);
    QTest::newRow("dark") << 1 << custom << true << RGB(34, 34, 34) << false << true << clWhite;
    QTest::newRow("standard, outline on") << 2 << custom << true << face << true << false << clBlack;
    QTest::newRow("standard, outline off") << 2 << custom << false << face << false << false << clBlack;
    QTest::newRow("white") << 3 << custom << true << clWhite << false << true << clBlack;
    QTest::newRow("custom") << 4 << custom << true << custom << false << true << clBlack;
    QTest::newRow("grey 128 is just above half: black texts") << 4 << RGB(128, 128, 128) << true << RGB(128, 128, 128) << false << true << clBlack;
    QTest::newRow("grey 127: white texts") << 4 << RGB(127, 127, 127) << true << RGB(127, 127, 127) << false << true << clWhite;
    QTest::newRow("unknown mode is standard with 3-D") << 9 << custom << false << face << true << false << clBlack;
}

// The face passed here is the same 240 grey the data rows expect for standard mode.
void TestMainModels::backgroundTheme()
{
    QFETCH(int, mode);
    QFETCH(TColor, custom);
    QFETCH(bool, outline);
    QFETCH(TColor, background);
    QFETCH(bool, is3D);
    QFETCH(bool, customDown);
    QFETCH(TColor, contrast);
    const TBackgroundTheme t = BackgroundThemeFor(mode, custom, outline, RGB(240, 240, 240));
    QCOMPARE(t.Background, background);
    QCOMPARE(t.Is3D, is3D);
    QCOMPARE(t.CustomButtonDown, customDown);
    QCOMPARE(t.Contrast, contrast);
    // The marker shade depends on the contrast: darker on backgrounds with black text, lighter on
    // those with white text. The marker and filled outlines use a 0.2 shift and the empty outline
    // uses 0.15.
    const TVariationType shade = contrast == clBlack ? vtDarker : vtLighter;
    QCOMPARE(t.Marker, VariationColor(background, shade, 0.2));
    QCOMPARE(t.VariationOutline, t.Marker);
    QCOMPARE(t.VariationEmptyOutline, VariationColor(background, shade, 0.15));
}

// Without a flag the clicked button keeps its own mode. The first flag gives dark from either
// button and wins when both are set. The second flag alone gives white.
void TestMainModels::backgroundClicks()
{
    QCOMPARE(BackgroundModeForClick(bmStandard, false, false), int(bmStandard));
    QCOMPARE(BackgroundModeForClick(bmCustom, false, false), int(bmCustom));
    QCOMPARE(BackgroundModeForClick(bmStandard, true, false), int(bmDark));
    QCOMPARE(BackgroundModeForClick(bmCustom, true, true), int(bmDark));
    QCOMPARE(BackgroundModeForClick(bmCustom, false, true), int(bmWhite));
}

// The glyph is 16 by 16 with transparent corners and a one-pixel black frame at 1 and 14. A white
// fill comes out as 254,254,254, while another colour, such as 10,20,30, is drawn exactly.
void TestMainModels::customGlyph()
{
    const QImage g = CustomBgGlyph(clWhite);
    QCOMPARE(g.size(), QSize(16, 16));
    QCOMPARE(g.pixel(0, 0), qRgba(0, 0, 0, 0));
    QCOMPARE(g.pixel(1, 1), qRgb(0, 0, 0));
    QCOMPARE(g.pixel(14, 14), qRgb(0, 0, 0));
    QCOMPARE(g.pixel(15, 15), qRgba(0, 0, 0, 0));
    QCOMPARE(g.pixel(2, 2), qRgb(254, 254, 254));
    QCOMPARE(g.pixel(13, 13), qRgb(254, 254, 254));
    QCOMPARE(CustomBgGlyph(RGB(10, 20, 30)).pixel(8, 8), qRgb(10, 20, 30));
}

// Measuring by character count makes panel widths exact numbers. With every value panel off, three
// panels remain: the message panel 172 wide (from the 170 passed in) and centred, the owner-drawn
// swatch 35 wide, and a last panel 100 wide.
void TestMainModels::statusPanels()
{
    auto width = [](const QString& s) { return int(s.size()); };
    TStatusSettings none{false, false, false, false, false};
    auto panels = BuildStatusPanels(none, 170, width);
    QCOMPARE(int(panels.size()), 3);
    QCOMPARE(panels[0].Width, 172);
    QVERIFY(panels[0].Centred);
    QCOMPARE(panels[1].Width, 35);
    QVERIFY(panels[1].OwnerDrawn);
    QCOMPARE(panels[2].Width, 100);

    TStatusSettings all{true, true, true, true, true};
    panels = BuildStatusPanels(all, 170, width);
    QCOMPARE(int(panels.size()), 8);
    // Sample widths: " Hex: #DDDDDD", " R:255  G:255  B:255", " C:100  M:0  Y:100  K:0",
    // " H:240  S:100  B:100", " H:160  S:240  L:120", each plus 10.
    const int expected[] = {13 + 10, 20 + 10, 23 + 10, 20 + 10, 20 + 10};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(panels[2 + i].Width, expected[i]);

    // Default settings show hex, RGB, HSB and HSL but not CMYK. With all of them on, CMYK sits
    // third, after RGB.
    const TStatusSettings defaults;
    QCOMPARE(StatusValueTexts(defaults, RGB(255, 0, 0)),
        (QStringList{" Hex: #FF0000", " R:255  G:0  B:0", " H:0  S:100  B:100", " H:0  S:240  L:120"}));
    QCOMPARE(StatusValueTexts(all, RGB(255, 0, 0))[2], QStringLiteral(" C:0  M:100  Y:100  K:0"));
}

// The menu answers only from x 172 through 207 inclusive. This range starts just after the 172
// pixels of panel 0, so the value panels and the rest of the bar never open it.
void TestMainModels::statusMenuHit()
{
    const auto panels = BuildStatusPanels(TStatusSettings{}, 170, [](const QString&) { return 50; });
    QVERIFY(!StatusMenuHit(panels, 0));
    QVERIFY(!StatusMenuHit(panels, 171));
    QVERIFY(StatusMenuHit(panels, 172));
    QVERIFY(StatusMenuHit(panels, 207));
    QVERIFY(!StatusMenuHit(panels, 208));
}

// Bits 1, 2 and 4 lock hue, saturation and brightness (6 is both of the last two). In the RGB
// model, 8 locks the first selector and 32 the third. HSB bits leave RGB selectors enabled but
// still disable the wheel or fix its saturation and brightness. With harmonies on, every control
// is enabled whatever the bits.
void TestMainModels::formulaLocks_data()
{
    QTest::addColumn<bool>("harmonies");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<bool>>("selectors");
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<bool>("fixSat");
    QTest::addColumn<bool>("fixBrt");
    QTest::newRow("harmonies ignore the bits") << true << 63 << int(cmHSB) << QList<bool>{true, true, true} << true << false << false;
    QTest::newRow("hue locked, HSB") << false << 1 << int(cmHSB) << QList<bool>{false, true, true} << false << false << false;
    QTest::newRow("sat and brt locked, HSB") << false << 6 << int(cmHSB) << QList<bool>{true, false, false} << true << true << true;
    QTest::newRow("only sat") << false << 2 << int(cmHSB) << QList<bool>{true, false, true} << true << true << false;
    QTest::newRow("RGB bits in RGB model") << false << (8 | 32) << int(cmRGB) << QList<bool>{false, true, false} << true << false << false;
    QTest::newRow("HSB bits do not lock RGB selectors") << false << 7 << int(cmRGB) << QList<bool>{true, true, true} << false << true << true;
}

// The model travels through the data table as an int and is cast back here.
void TestMainModels::formulaLocks()
{
    QFETCH(bool, harmonies);
    QFETCH(int, bits);
    QFETCH(int, model);
    QFETCH(QList<bool>, selectors);
    QFETCH(bool, wheel);
    QFETCH(bool, fixSat);
    QFETCH(bool, fixBrt);
    const TControlLocks l = ControlLocksFor(harmonies, bits, static_cast<TColorModel>(model));
    QCOMPARE((QList<bool>{l.SelectorEnabled[0], l.SelectorEnabled[1], l.SelectorEnabled[2]}), selectors);
    QCOMPARE(l.WheelEnabled, wheel);
    QCOMPARE(l.WheelFixesSat, fixSat);
    QCOMPARE(l.WheelFixesBrt, fixBrt);
}

void TestMainModels::version_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<QString>("schemeText");
    QTest::newRow("four fields") << "2.1.3.45" << "Version: 2.13, build: 45" << "2.13";
    QTest::newRow("missing fields are 0") << "3" << "Version: 3.00, build: 0" << "3.00";
    QTest::newRow("non-numeric field is 0") << "2.x.1.7" << "Version: 2.01, build: 7" << "2.01";
}

void TestMainModels::version()
{
    QFETCH(QString, text);
    QFETCH(QString, versionText);
    QFETCH(QString, schemeText);
    const TVersionInfo v = ParseVersion(text);
    QCOMPARE(VersionText(v), versionText);
    QCOMPARE(SchemeVersionText(v), schemeText);
}

TINTORA_TEST_MAIN(TestMainModels)
#include "tst_MainModels.moc"
