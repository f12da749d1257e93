// tintora-cli render: the picture of every view must be the one the control paints in a
// widget, built here with its own setters, and the PNG a 24-bit one without alpha.

#include "CliRunner.h"

#include "AdvSwatchGrid.h"
#include "Blend.h"
#include "ColorFormula.h"
#include "ColorPck.h"
#include "ColorSelector.h"
#include "ColorSwatches.h"
#include "ColorVariations.h"
#include "ColorWheel.h"
#include "DefaultFormulas.h"
#include "HSLUtils.h"
#include "SwatchGrid.h"
#include "SwatchPalette.h"
#include "TestPattern.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>
#include <memory>

namespace {

// A pixel the Part fixes: position and RRGGBB.
struct TProbe {
    int x, y;
    TColor color;
};

// One render case: the arguments after render, the picture size they ask for, a builder that sets
// the same state on a control through its setters, and optional pixels whose colour is fixed in
// advance.
struct TRenderCase {
    const char* name;
    QStringList args; // after "render", without --output
    // Must equal the --size given in args, since both the rendered PNG and the widget picture are
    // compared against it.
    QSize size;
    // Builds the control as the case's options describe: properties, then inputs.
    std::function<std::unique_ptr<TBufferedView>()> build;
    // Checked only on the rendered picture. Every pixel must already equal the widget's, so these
    // tie both pictures to known colours, and a change that alters both the same way still fails.
    // Empty when a case relies on the widget comparison alone.
    std::vector<TProbe> probes;
};

// Loads the built-in formula list afresh for each caller. A formula looked up in it is valid only
// while the returned list lives, which in the builders is until the lambda returns.
std::unique_ptr<TColorFormulaList> DefaultFormulas()
{
    auto list = std::make_unique<TColorFormulaList>();
    list->LoadFromData(DefaultFormulaData(), false);
    return list;
}

// Keeps the cases in a function-local static, built on the first call. matchesWidget_data and
// matchesWidget then share it, and find a case again by its position.
const std::vector<TRenderCase>& Cases()
{
    static const std::vector<TRenderCase> cases = {
        {"wheel base", {"wheel", "--size", "200x200", "--base", "FF8040", "--set", "Color=FFFFFF"}, {200, 200},
         [] {
             auto w = std::make_unique<TColorWheel>();
             // Color=FFFFFF becomes SetColor and --base becomes SetSelectionColor; the two corner
             // probes expect that white.
             w->SetColor(RGB(255, 255, 255));
             w->SetSelectionColor(RGB(255, 128, 64));
             return w;
         },
         {{0, 0, RGB(255, 255, 255)}, {199, 199, RGB(255, 255, 255)}}},
        {"wheel artistic ring rotated",
         {"wheel", "--size", "180x220", "--set", "ColorMode=cmHueBrt", "--set", "BaseAngle=30", "--set",
          "Direction=dirCounterClockwise", "--set", "Border=6", "--set", "MarkerColor=FFFF00", "--wheel", "artistic",
          "--base", "336699"},
         {180, 220},
         [] {
             auto w = std::make_unique<TColorWheel>();
             // The --set properties are applied first, in the order given. Then --wheel artistic
             // appears as SetTransferMode(true) and --base as SetSelectionColor.
             w->SetColorMode(TColorWheel::cmHueBrt);
             w->SetBaseAngle(30);
             w->SetDirection(dirCounterClockwise);
             w->SetBorder(6);
             w->SetMarkerColor(RGB(255, 255, 0));
             w->SetTransferMode(true);
             w->SetSelectionColor(RGB(0x33, 0x66, 0x99));
             return w;
         },
         {}},
        {"wheel disabled websafe",
         {"wheel", "--size", "150x150", "--set", "Websafe=true", "--set", "Brightness=0.5", "--set", "Enabled=false"},
         {150, 150},
         [] {
             auto w = std::make_unique<TColorWheel>();
             w->SetWebsafe(true);
             w->SetBrightness(0.5);
             w->SetEnabled(false);
             return w;
         },
         {}},
        {"selector hue horizontal with caption",
         {"selector", "--size", "280x44", "--set", "GradientType=gtHSB_H", "--set", "Orientation=orHorizontal", "--set",
          "Caption=Hue", "--set", "MarkerColor=FF0000", "--base", "3366CC"},
         {280, 44},
         [] {
             auto s = std::make_unique<TColorSelector>();
             s->SetGradientType(gtHSB_H);
             s->SetOrientation(orHorizontal);
             s->SetCaption(QStringLiteral("Hue"));
             s->SetMarkerColor(RGB(255, 0, 0));
             // A selector takes --base as hue, saturation and brightness: 3366CC is converted with
             // ColorToHSB and its three parts are passed on.
             const THSB hsb = ColorToHSB(RGB(0x33, 0x66, 0xCC));
             s->SetColorHSB(hsb.H, hsb.S, hsb.B);
             return s;
         },
         {}},
        {"selector advanced blue sunken",
         {"selector", "--size", "24x272", "--set", "GradientType=gtRGB_B", "--set", "GradientSubType=gstAdvanced",
          "--set", "Flat=false", "--set", "Color=000000", "--base", "804020"},
         {24, 272},
         [] {
             auto s = std::make_unique<TColorSelector>();
             s->SetGradientType(gtRGB_B);
             s->SetGradientSubType(gstAdvanced);
             s->SetFlat(false);
             // Color here is the background, not the base: the probe at 0, 0 expects this black,
             // while --base still arrives through SetColorHSB.
             s->SetColor(clBlack);
             const THSB hsb = ColorToHSB(RGB(0x80, 0x40, 0x20));
             s->SetColorHSB(hsb.H, hsb.S, hsb.B);
             return s;
         },
         {{0, 0, clBlack}}},
        {"selector artistic saturation",
         {"selector", "--size", "20x200", "--set", "GradientType=gtHSB_S", "--wheel", "artistic", "--base", "C04080"},
         {20, 200},
         [] {
             auto s = std::make_unique<TColorSelector>();
             s->SetGradientType(gtHSB_S);
             s->SetTransferMode(true);
             const THSB hsb = ColorToHSB(RGB(0xC0, 0x40, 0x80));
             s->SetColorHSB(hsb.H, hsb.S, hsb.B);
             return s;
         },
         {}},
        {"swatches formula artistic",
         {"swatches", "--size", "300x200", "--base", "3366CC", "--formula", "Triad", "--wheel", "artistic"},
         {300, 200},
         [] {
             auto m = std::make_unique<TColorSwatches>();
             m->SetTransferMode(true);
             m->SetSelectionColor(RGB(0x33, 0x66, 0xCC));
             const auto formulas = DefaultFormulas();
             // A formula given by name is found by its title in the default list.
             const TColorFormula& f = *formulas->Items(formulas->IndexOfTitle(QStringLiteral("Triad")));
             m->Formula().Assign(f);
             // The formula input sets formula mode, a grid pattern, the formula's own layout and
             // as many swatches as the formula has elements; the hexagon case repeats the same
             // sequence.
             m->SetColorMode(TColorSwatches::cmFormula);
             m->SetPattern(spGrid);
             m->SetLayout(f.Pattern, -1);
             m->SetSwatchCount(f.ElementCount());
             return m;
         },
         {}},
        {"swatches harmonies outlined",
         {"swatches", "--size", "160x150", "--set", "SwatchCount=12", "--set", "Outline=true", "--set",
          "OutlineColor=FFFFFF", "--set", "SubType=0", "--base", "FF0000"},
         {160, 150},
         [] {
             auto m = std::make_unique<TColorSwatches>();
             m->SetSwatchCount(12);
             m->SetOutline(true);
             m->SetOutlineColor(clWhite);
             m->SetSubType(0);
             m->SetSelectionColor(RGB(255, 0, 0));
             return m;
         },
         {}},
        {"swatches hexagons by number",
         {"swatches", "--size", "200x200", "--set", "Pattern=spHexagon", "--set", "Swatch3D=false", "--formula", "3",
          "--base", "20A060"},
         {200, 200},
         [] {
             auto m = std::make_unique<TColorSwatches>();
             // Pattern=spHexagon is set as a property, but the --formula input applied after it
             // sets spGrid again, so the expected picture uses the grid pattern.
             m->SetPattern(spHexagon);
             m->SetSwatch3D(false);
             m->SetSelectionColor(RGB(0x20, 0xA0, 0x60));
             const auto formulas = DefaultFormulas();
             // --formula 3 is taken as a number and picks Items(2), so formula numbers on the
             // command line count from 1.
             const TColorFormula& f = *formulas->Items(2);
             m->Formula().Assign(f);
             m->SetColorMode(TColorSwatches::cmFormula);
             m->SetPattern(spGrid);
             m->SetLayout(f.Pattern, -1);
             m->SetSwatchCount(f.ElementCount());
             return m;
         },
         {}},
        {"palette websafe selected",
         {"palette", "--size", "400x36", "--set", "SelectedSwatch=2", "--set", "Websafe=true", "--set", "MaxSwatches=16",
          "--colors", "FF0000,00FF00,0000FF,123456"},
         {400, 36},
         [] {
             auto p = std::make_unique<TSwatchPalette>();
             // The properties come before --colors, so SelectedSwatch 2 is set while the palette
             // is still empty; the four colours are added afterwards.
             p->SetSelectedSwatch(2);
             p->SetWebsafe(true);
             p->SetMaxSwatches(16);
             for (TColor c : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0x12, 0x34, 0x56)})
                 p->AddColor(c);
             return p;
         },
         {}},
        {"palette empty caption",
         {"palette", "--size", "300x30", "--set", "EmptyCaption=Drop colours here", "--set", "Color=222222", "--set",
          "FontColor=FFFFFF", "--set", "ButtonMode=true"},
         {300, 30},
         [] {
             auto p = std::make_unique<TSwatchPalette>();
             // No colours are added, so the palette stays empty for its EmptyCaption.
             p->SetEmptyCaption(QStringLiteral("Drop colours here"));
             p->SetColor(RGB(0x22, 0x22, 0x22));
             p->SetFontColor(clWhite);
             p->SetButtonMode(true);
             return p;
         },
         {}},
        {"variations warmer",
         {"variations", "--size", "300x120", "--set", "VariationType=vtWarmer", "--set", "Steps=5", "--set",
          "Outline=true", "--set", "VarStrength=0.5", "--colors", "336699,CC6633,808080"},
         {300, 120},
         [] {
             auto v = std::make_unique<TColorVariations>();
             // On the variations view, --colors becomes one AddColor per colour, after the
             // properties.
             v->SetVariationType(vtWarmer);
             v->SetSteps(5);
             v->SetOutline(true);
             v->SetVarStrength(0.5);
             for (TColor c : {RGB(0x33, 0x66, 0x99), RGB(0xCC, 0x66, 0x33), RGB(0x80, 0x80, 0x80)})
                 v->AddColor(c);
             return v;
         },
         {}},
        {"pattern layout 5 bordered",
         {"pattern", "--size", "300x200", "--set", "TestPattern=5", "--set", "Border=true", "--set", "BorderColor=FF00FF",
          "--set", "RegionOutline=true", "--colors", "102030,A0B0C0,FFEE00"},
         {300, 200},
         [] {
             auto t = std::make_unique<TTestPattern>();
             // On the test pattern, --colors fills regions 0, 1 and 2 in order through
             // SetRegionColor.
             t->SetTestPattern(5);
             t->SetBorder(true);
             t->SetBorderColor(RGB(255, 0, 255));
             t->SetRegionOutline(true);
             const TColor colours[] = {RGB(0x10, 0x20, 0x30), RGB(0xA0, 0xB0, 0xC0), RGB(0xFF, 0xEE, 0x00)};
             for (int i = 0; i < 3; ++i)
                 t->SetRegionColor(i, colours[i]);
             return t;
         },
         {}},
        {"picker fixed colours",
         {"picker", "--size", "260x120", "--set", "SwatchSize=8", "--set", "ShowFixedColors=true", "--set", "Rows=3"},
         {260, 120},
         [] {
             auto k = std::make_unique<TColorPicker>();
             // The picker gets no --base or colours, so its picture depends on the properties
             // alone; WidgetPicture forces the 260 x 120 size on it.
             k->SetSwatchSize(8);
             k->SetShowFixedColors(true);
             k->SetRows(3);
             return k;
         },
         {}},
        {"blendgrid blend page cells",
         {"blendgrid", "--size", "558x60", "--set", "Cell3D=false", "--set", "CellSpace=1", "--set", "DefaultColWidth=34",
          "--set", "DefaultRowHeight=20", "--set", "Color=FFFFFF", "--blend", "FF0000,0000FF", "--path", "clockwise",
          "--steps", "20"},
         {558, 60},
         [] {
             auto g = std::make_unique<TAdvSwatchGrid>();
             g->SetCell3D(false);
             g->SetCellSpace(1);
             g->SetDefaultColWidth(34);
             g->SetDefaultRowHeight(20);
             g->SetColor(clWhite);
             // --blend FF0000,0000FF with --path clockwise and --steps 20 becomes a single
             // BlendColors call that refills the grid's colour list and keeps repeats.
             // UpdateGridSize(true) follows every change of the colour list in both grid cases.
             BlendColors(g->Colors(), RGB(255, 0, 0), RGB(0, 0, 255), bpClockwise, 20, true);
             g->UpdateGridSize(true);
             return g;
         },
         // A 34 x 20 cell with CellSpace 1: an outline frame around the colour, then
         // a strip of background on its right and bottom.
         {{0, 0, clBlack}, {5, 5, RGB(255, 0, 0)}, {32, 5, clWhite}, {5, 19, clWhite}, {30, 17, clBlack}}},
        {"blendgrid colours vertical 3d",
         {"blendgrid", "--size", "100x100", "--set", "AutoFill=afVertical", "--set", "RowCount=3", "--colors",
          "FF0000,00FF00,0000FF,FFFF00,00FFFF"},
         {100, 100},
         [] {
             auto g = std::make_unique<TAdvSwatchGrid>();
             g->SetAutoFill(afVertical);
             g->SetRowCount(3);
             for (TColor c : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255)})
                 g->Colors().AddColor(c);
             g->UpdateGridSize(true);
             return g;
         },
         {}},
        {"swatchgrid three columns",
         {"swatchgrid", "--size", "200x157", "--set", "Columns=3", "--set", "SwatchSize=20", "--set", "Color=FFFFFF",
          "--colors", "111111,222222,333333,444444,C08040"},
         {200, 157},
         [] {
             auto g = std::make_unique<TSwatchGrid>();
             // Five colours in three columns give two rows of pitch 28, so the probe at 5, 150
             // lies below them and expects the white Color.
             g->SetColumns(3);
             g->SetSwatchSize(20);
             g->SetColor(clWhite);
             for (TColor c : {RGB(0x11, 0x11, 0x11), RGB(0x22, 0x22, 0x22), RGB(0x33, 0x33, 0x33), RGB(0x44, 0x44, 0x44),
                              RGB(0xC0, 0x80, 0x40)})
                 g->AddColor(c);
             return g;
         },
         // Entry 4 in column 1 of row 1 (pitch 20 + 8): black top-left bevel, its colour,
         // white bottom-right bevel.
         {{28, 28, clBlack}, {30, 30, RGB(0xC0, 0x80, 0x40)}, {47, 47, clWhite}, {5, 150, clWhite}}},
    };
    return cases;
}

// The picture the control paints on screen, through its paint event.
QImage WidgetPicture(QWidget& w, QSize size)
{
    // The picker fixes its size to its grid; the picture is asked for at this size.
    w.setFixedSize(size);
    // grab() paints the widget through its paint event. Converting to Format_RGB32 makes every
    // pixel opaque, so comparing pixel() values compares only red, green and blue, the same way
    // the PNG is read back.
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Starts the CLI through RunCli and judges it by its exit code, its error stream and the file it
// writes: every render case against the widget, the usage errors, and the failed writes.
class TestCliRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void matchesWidget_data();
    void matchesWidget();
    void usageErrors_data();
    void usageErrors();
    void unwritableOutput();

private:
    // One temporary folder for the whole run. Each output file of matchesWidget and usageErrors
    // goes into it, and QTemporaryDir removes it with its contents when the test object is
    // destroyed.
    QTemporaryDir FDir;
};

void TestCliRender::initTestCase()
{
    // Stops the run early if the folder could not be made, since every case writes into it.
    QVERIFY(FDir.isValid());
}

void TestCliRender::matchesWidget_data()
{
    // Each row carries only the case's index and is named after the case, so a failure names the
    // case that broke.
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < Cases().size(); ++i)
        QTest::newRow(Cases()[i].name) << static_cast<int>(i);
}

void TestCliRender::matchesWidget()
{
    QFETCH(int, index);
    const TRenderCase& c = Cases()[static_cast<size_t>(index)];
    // Each case writes its own case<N>.png, so one case's picture never overwrites another's.
    const QString file = FDir.filePath(QStringLiteral("case%1.png").arg(index));
    const TCliResult r = RunCli(QStringList{"render"} + c.args + QStringList{"--output", file});
    // Both exit code 0 and an empty error stream are required, so text printed on standard error
    // during a successful run also fails the case.
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));

    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // 26 bytes reach the colour type: 8 bytes of PNG signature, the 4-byte chunk length, the chunk
    // name at 12 to 15, width and height at 16 to 23, then bit depth at 24 and colour type at 25.
    const QByteArray head = f.read(26);
    // IHDR: bit depth 8, colour type 2 (RGB, no alpha).
    QCOMPARE(head.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(static_cast<int>(head[24]), 8);
    QCOMPARE(static_cast<int>(head[25]), 2);
    f.close();

    // The PNG is read back and converted like the widget picture, so only RGB values take part in
    // the comparison.
    const QImage rendered = QImage(file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(rendered.size(), c.size);
    // The control is built only after the CLI has run, by the same case's builder, and lives until
    // the test method returns.
    std::unique_ptr<TBufferedView> control = c.build();
    const QImage painted = WidgetPicture(*control, c.size);
    QCOMPARE(painted.size(), c.size);
    // Stops at the first differing pixel in row order and reports both colours as six hex digits,
    // with the alpha byte masked off by 0xFFFFFF.
    for (int y = 0; y < c.size.height(); ++y)
        for (int x = 0; x < c.size.width(); ++x)
            if (rendered.pixel(x, y) != painted.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): rendered %3, painted %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(rendered.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                     .arg(painted.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
    for (const TProbe& p : c.probes)
        QCOMPARE(PixelColor(rendered, p.x, p.y), p.color);
}

void TestCliRender::usageErrors_data()
{
    // Each row gives the arguments after render and a fragment the error stream must contain. A
    // fragment like --size pins only which option was rejected, not the full wording.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QStringList wheel{"wheel", "--size", "50x50"};
    QTest::newRow("unknown view") << QStringList{"circle", "--size", "50x50"} << "unknown view 'circle'";
    QTest::newRow("no view") << QStringList{"--size", "50x50"} << "give the VIEW";
    QTest::newRow("unknown property") << wheel + QStringList{"--set", "Tint=3"} << "unknown property 'Tint' of TColorWheel";
    QTest::newRow("property of another view") << wheel + QStringList{"--set", "Steps=3"} << "unknown property 'Steps'";
    QTest::newRow("no equals sign") << wheel + QStringList{"--set", "Hue"} << "--set needs Property=Value, not 'Hue'";
    QTest::newRow("integer") << wheel + QStringList{"--set", "BaseAngle=1.5"} << "bad value '1.5' for BaseAngle";
    QTest::newRow("byte above 255") << wheel + QStringList{"--set", "Border=256"} << "bad value '256' for Border";
    QTest::newRow("double") << wheel + QStringList{"--set", "Hue=red"} << "bad value 'red' for Hue";
    QTest::newRow("infinite double") << wheel + QStringList{"--set", "Hue=inf"} << "bad value 'inf' for Hue";
    QTest::newRow("boolean") << wheel + QStringList{"--set", "Websafe=yes"} << "bad value 'yes' for Websafe";
    QTest::newRow("colour") << wheel + QStringList{"--set", "Color=GG0000"} << "bad value 'GG0000' for Color";
    QTest::newRow("short colour") << wheel + QStringList{"--set", "Color=FFF"} << "bad value 'FFF' for Color";
    QTest::newRow("enumeration") << QStringList{"swatches", "--size", "50x50", "--set", "Pattern=spRing"}
                                 << "bad value 'spRing' for Pattern (one of spWheel|spHexagon|spGrid)";
    // Width and height are both checked: a 0 is rejected, and so is 4097.
    QTest::newRow("size zero") << QStringList{"wheel", "--size", "0x50"} << "--size";
    QTest::newRow("size too large") << QStringList{"wheel", "--size", "50x4097"} << "--size";
    QTest::newRow("size malformed") << QStringList{"wheel", "--size", "50"} << "--size";
    QTest::newRow("size missing") << QStringList{"wheel"} << "--size";
    QTest::newRow("bad base") << wheel + QStringList{"--base", "XYZ"} << "not a colour: 'XYZ'";
    QTest::newRow("bad colour in list") << QStringList{"palette", "--size", "50x20", "--colors", "FF0000,nothex"}
                                        << "not a colour: 'nothex'";
    QTest::newRow("base on the palette") << QStringList{"palette", "--size", "50x20", "--base", "FF0000"}
                                         << "--base does not apply to palette";
    QTest::newRow("colours on the wheel") << wheel + QStringList{"--colors", "FF0000"} << "--colors does not apply to wheel";
    QTest::newRow("formula on the wheel") << wheel + QStringList{"--formula", "1"} << "--formula does not apply to wheel";
    QTest::newRow("unknown formula") << QStringList{"swatches", "--size", "50x50", "--formula", "99"} << "no formula '99'";
    QTest::newRow("blend on the palette") << QStringList{"palette", "--size", "50x20", "--blend", "FF0000,0000FF"}
                                          << "--blend does not apply to palette";
    QTest::newRow("blend of one colour") << QStringList{"blendgrid", "--size", "50x20", "--blend", "FF0000"}
                                         << "--blend needs START,END";
    QTest::newRow("blend path") << QStringList{"blendgrid", "--size", "50x20", "--blend", "FF0000,0000FF", "--path", "up"}
                                << "unknown path 'up'";
    QTest::newRow("steps without blend") << QStringList{"blendgrid", "--size", "50x20", "--steps", "4"}
                                         << "--path and --steps go with --blend";
    QTest::newRow("wheel kind") << wheel + QStringList{"--wheel", "painter"} << "unknown wheel 'painter'";
    // 17 copies of one colour joined by commas, one more than the limit in the message; the
    // palette row below likewise uses 15 against 14.
    QTest::newRow("too many for the swatch grid")
        << QStringList{"swatchgrid", "--size", "50x50", "--colors", QStringList(17, "808080").join(',')}
        << "TSwatchGrid holds at most 16 colours";
    QTest::newRow("too many for the palette")
        << QStringList{"palette", "--size", "50x20", "--colors", QStringList(15, "808080").join(',')}
        << "TSwatchPalette holds at most 14 colours";
    QTest::newRow("unknown option") << wheel + QStringList{"--tint", "3"} << "unknown option: --tint";
}

void TestCliRender::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // All rows share one output path. It is removed before each run, so the final check passes
    // only if this run wrote nothing.
    const QString file = FDir.filePath(QStringLiteral("error.png"));
    QFile::remove(file);
    QStringList all = QStringList{"render"} + args;
    // --output is added unless the row gives its own, so the only reason a file can be missing is
    // the usage error itself.
    if (!args.contains(QStringLiteral("--output")))
        all << QStringLiteral("--output") << file;
    const TCliResult r = RunCli(all);
    // Usage errors must exit with 2, apart from the 1 that unwritableOutput expects for a failed
    // write.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(file));
}

void TestCliRender::unwritableOutput()
{
    // The folder no/such does not exist, so the PNG cannot be created; this must give exit code 1
    // and a cannot write message.
    const TCliResult missing =
        RunCli({"render", "wheel", "--size", "30x30", "--output", FDir.filePath(QStringLiteral("no/such/dir.png"))});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains(QStringLiteral("cannot write")), qPrintable(missing.err));

    // An existing picture is not touched when the new one cannot be written.
    if (geteuid() == 0)
        QSKIP("a read-only folder does not stop root");
    // A folder of its own, so removing its write permission leaves FDir untouched.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kept.png"));
    // A first picture must exist before the failing run, so the test can show that it survives.
    QCOMPARE(RunCli({"render", "picker", "--size", "20x20", "--output", file}).exitCode, 0);
    // Returns the file's bytes, or an empty array when the file cannot be opened.
    const auto contents = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = contents();
    // Non-empty contents rule out a match between before and after that comes only from both reads
    // failing.
    QVERIFY(!before.isEmpty());
    // The owner may still list and enter the folder, but may no longer create or replace files in
    // it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const TCliResult r = RunCli({"render", "wheel", "--size", "30x30", "--output", file});
    // Write permission is given back before any check, so a failing QCOMPARE cannot leave behind a
    // folder that QTemporaryDir cannot remove.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("cannot write")), qPrintable(r.err));
    // The old picture must still be the same byte for byte after the failed write.
    QCOMPARE(contents(), before);
}

TINTORA_TEST_MAIN(TestCliRender)
#include "tst_CliRender.moc"
