/*
 * Checks saving and loading of TMainSettings through a QSettings INI file. It covers the defaults
 * from DefaultMainSettings, what the first save writes, a full round trip, and the key layout and
 * merging of the recent-files list. It also covers how invalid stored values fall back, that
 * palette and desktop values are read only when their save flags were set, and that huge stored
 * counts are limited by the keys that exist. Store opens a new QSettings on the same file at each
 * call, so values saved through one object are read by the next, and init gives each test function
 * an empty folder.
 */
#include "TestMain.h"

#include "SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void firstStartKeepsInitialValues();
    void roundTrip();
    void recentFilesOrder();
    void recentFilesGoOnTopOfHeldOnes_data();
    void recentFilesGoOnTopOfHeldOnes();
    void readRules();
    void paletteAndDesktopOnlyWhenEnabled();
    void damagedCountsDoNotStall();

private:
    std::unique_ptr<QSettings> Store();
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestSettingsStore::init()
{
    FDir = std::make_unique<QTemporaryDir>();
}

// Each call opens a new QSettings on Tintora2.conf; a temporary returned here is destroyed at the
// end of its full expression, which writes its changes to the file for the next object to see.
std::unique_ptr<QSettings> TestSettingsStore::Store()
{
    return std::make_unique<QSettings>(FDir->filePath(QStringLiteral("Tintora2.conf")), QSettings::IniFormat);
}

void TestSettingsStore::firstStartKeepsInitialValues()
{
    // The first argument is the program folder, the second the user's data folder.
    TMainSettings s = DefaultMainSettings(QStringLiteral("/opt/tintora/"), QStringLiteral("/home/u/.local/share/Tintora/"));
    // Palettes and formulas are written by the user: the data folder, never the program's.
    QCOMPARE(s.FilePathTSCfile, QStringLiteral("/home/u/.local/share/Tintora/Palettes/"));
    QCOMPARE(s.FilePathFormulas, QStringLiteral("/home/u/.local/share/Tintora/Formulas/"));
    // With no file yet, StoreExisted is false and the defaults already in s are left as they were.
    const TSettingsLoad load = LoadSettings(*Store(), s);
    QVERIFY(!load.StoreExisted);
    QVERIFY(!load.PaletteRead);
    QCOMPARE(s.UndoSteps, 200);
    QCOMPARE(s.CurrentColor, RGB(255, 204, 51));
    QCOMPARE(s.TestPatterns[3].Layout, 5);
    QCOMPARE(s.TestPatterns[0].Colors[7], RGB(221, 221, 221));

    // The first exit writes every value of the store.
    QVERIFY(SaveSettings(*Store(), s));
    const QStringList keys = Store()->allKeys();
    // Pattern keys count from 1, so TestPtn4 holds TestPatterns[3], while colour keys count from
    // 0, so TestPtn4Color7 is its eighth colour.
    for (const char* name : {"AppDir", "FirstRun", "EyeDropSampleWdt", "ClipBoardFormat", "WarnDefaultApp",
             "FilePathExport", "UndoSteps", "StatusShowHsl", "RecentFilesCount", "CurrentColor", "ColorWheel",
             "PaletteColors", "BackgroundColor", "CustomBgColor", "BlendRemoveDupes", "TestPtn4", "TestPtn4Outline",
             "TestPtn4Colors", "TestPtn4Color7"})
        QVERIFY2(keys.contains(QLatin1String(name)), name);
    // FirstRun is stored as 1 and colours as six hex digits without #: RGB(255, 204, 51) gives
    // FFCC33.
    QCOMPARE(Store()->value(QStringLiteral("FirstRun")).toInt(), 1);
    QCOMPARE(Store()->value(QStringLiteral("CurrentColor")).toString(), QStringLiteral("FFCC33"));
}

void TestSettingsStore::roundTrip()
{
    TMainSettings s = DefaultMainSettings(QStringLiteral("/a/"));
    s.FirstRun = false;
    s.EyeDropZoom = 7;
    s.ClipBoardFormat = 6;
    s.StatusShowCmyk = true;
    s.FilePathTSCfile = QStringLiteral("/home/u/palettes/");
    s.UndoSteps = 42;
    s.CurrentColor = RGB(1, 2, 3);
    s.Segments = 7;
    s.ColorWheel = 0;
    s.Palette = {RGB(255, 0, 0), RGB(0, 0, 255)};
    s.BackgroundColor = 4;
    s.CustomBgColor = RGB(9, 8, 7);
    s.BlendPath = 2;
    s.BlendStartColor = RGB(5, 6, 7);
    s.TestPatterns[1].Layout = 9;
    s.TestPatterns[1].Outline = true;
    s.TestPatterns[1].Colors[4] = RGB(1, 1, 1);
    QVERIFY(SaveSettings(*Store(), s));

    // Loading starts from defaults for another folder, so every compared field has to come from
    // the store.
    TMainSettings back = DefaultMainSettings(QStringLiteral("/b/"));
    const TSettingsLoad load = LoadSettings(*Store(), back);
    // The save flags are left at their defaults here, and with them palette and desktop values are
    // both read back.
    QVERIFY(load.StoreExisted && load.PaletteRead && load.DesktopRead);
    QCOMPARE(back.FirstRun, false);
    QCOMPARE(back.EyeDropZoom, 7);
    QCOMPARE(back.ClipBoardFormat, 6);
    QCOMPARE(back.StatusShowCmyk, true);
    QCOMPARE(back.FilePathTSCfile, s.FilePathTSCfile);
    QCOMPARE(back.UndoSteps, 42);
    QCOMPARE(back.CurrentColor, RGB(1, 2, 3));
    QCOMPARE(back.Segments, 7);
    QCOMPARE(back.ColorWheel, 0);
    QCOMPARE(back.Palette, s.Palette);
    QCOMPARE(back.BackgroundColor, 4);
    QCOMPARE(back.CustomBgColor, RGB(9, 8, 7));
    QCOMPARE(back.BlendPath, 2);
    QCOMPARE(back.BlendStartColor, RGB(5, 6, 7));
    QCOMPARE(back.TestPatterns[1].Layout, 9);
    QCOMPARE(back.TestPatterns[1].Outline, true);
    QCOMPARE(back.TestPatterns[1].Colors, s.TestPatterns[1].Colors);
    QCOMPARE(back.AppDir, QStringLiteral("/b/"));  // written only, never read
}

void TestSettingsStore::recentFilesOrder()
{
    TMainSettings s;
    // RecentFiles is most recent first, but the store is oldest first: C, B, A are saved as
    // RecentFile_00 = A up to RecentFile_02 = C, with two-digit indices.
    s.RecentFiles = {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")};
    QVERIFY(SaveSettings(*Store(), s));
    auto st = Store();
    QCOMPARE(st->value(QStringLiteral("RecentFile_00")).toString(), QStringLiteral("A"));
    QCOMPARE(st->value(QStringLiteral("RecentFile_02")).toString(), QStringLiteral("C"));
    TMainSettings back;
    LoadSettings(*st, back);
    // Loading reverses the stored order again, giving C, B, A.
    QCOMPARE(back.RecentFiles, s.RecentFiles);

    // Empty names are not added; a shorter list leaves old values that the count hides.
    st->setValue(QStringLiteral("RecentFile_01"), QString());
    st->setValue(QStringLiteral("RecentFile_05"), QStringLiteral("stale"));
    TMainSettings again;
    LoadSettings(*st, again);
    QCOMPARE(again.RecentFiles, (QStringList{"C", "A"}));
}

void TestSettingsStore::recentFilesGoOnTopOfHeldOnes_data()
{
    QTest::addColumn<QStringList>("held");    // most recent first
    QTest::addColumn<QStringList>("stored");  // RecentFile_00, _01, ...
    QTest::addColumn<QStringList>("result");
    // Stored names are read from _00 upward and each is put first, so A, B, C comes out as C, B,
    // A.
    QTest::newRow("nothing held") << QStringList{} << QStringList{"A", "B", "C"} << QStringList{"C", "B", "A"};
    QTest::newRow("held keep their order") << QStringList{"X", "Y"} << QStringList{} << QStringList{"X", "Y"};
    QTest::newRow("stored above held") << QStringList{"X", "Y"} << QStringList{"A"} << QStringList{"A", "X", "Y"};
    // A stored name that is already held moves to the front instead of being added twice.
    QTest::newRow("stored name moves up") << QStringList{"X", "Y"} << QStringList{"Y"} << QStringList{"Y", "X"};
    // On a case-sensitive file system y and Y are two files.
    QTest::newRow("another letter case") << QStringList{"X", "Y"} << QStringList{"y"} << QStringList{"y", "X", "Y"};
}

void TestSettingsStore::recentFilesGoOnTopOfHeldOnes()
{
    QFETCH(QStringList, held);
    QFETCH(QStringList, stored);
    auto st = Store();
    st->setValue(QStringLiteral("FirstRun"), 0);
    // RecentFilesCount sets how many RecentFile_nn keys are read.
    st->setValue(QStringLiteral("RecentFilesCount"), stored.size());
    for (int k = 0; k < stored.size(); ++k)
        st->setValue(QStringLiteral("RecentFile_%1").arg(k, 2, 10, QLatin1Char('0')), stored[k]);
    TMainSettings s;
    s.RecentFiles = held;
    LoadSettings(*st, s);
    QTEST(s.RecentFiles, "result");
}

void TestSettingsStore::readRules()
{
    auto st = Store();
    st->setValue(QStringLiteral("ClipBoardFormat"), 9);
    st->setValue(QStringLiteral("BackgroundColor"), 1);
    st->setValue(QStringLiteral("CustomBgColor"), 12345);
    st->setValue(QStringLiteral("PaletteColors"), 4);
    st->setValue(QStringLiteral("PaletteColor_01"), QStringLiteral("FF0000"));
    st->setValue(QStringLiteral("PaletteColor_02"), QStringLiteral("zz"));
    st->setValue(QStringLiteral("PaletteColor_03"), QStringLiteral("12"));
    st->setValue(QStringLiteral("PaletteColor_04"), QStringLiteral("#00FF00"));
    st->setValue(QStringLiteral("CurrentColor"), QStringLiteral("nothex"));
    st->setValue(QStringLiteral("ColorWheel"), 2);
    st->setValue(QStringLiteral("BlendPath"), 3);
    st->setValue(QStringLiteral("UndoSteps"), QStringLiteral("many"));
    st->setValue(QStringLiteral("WarnNotSaved"), QStringLiteral("false"));
    st->setValue(QStringLiteral("TestPtn2Colors"), 8);  // no TestPtn2: the colours are not read
    st->setValue(QStringLiteral("TestPtn2Color0"), 0);
    st->setValue(QStringLiteral("TestPtn3"), 4);
    st->setValue(QStringLiteral("TestPtn3Colors"), 20);
    st->setValue(QStringLiteral("TestPtn3Color1"), 255);

    TMainSettings s;
    LoadSettings(*st, s);
    // A stored ClipBoardFormat of 9 is not accepted and falls back to 0, while 6 survives in
    // roundTrip.
    QCOMPARE(s.ClipBoardFormat, 0);
    // A stored BackgroundColor of 1 loads as 4 with CustomBgColor RGB(51, 51, 51), whatever number
    // CustomBgColor held; the end of this test shows that a stored 3 brings clWhite.
    QCOMPARE(s.BackgroundColor, 4);
    QCOMPARE(s.CustomBgColor, RGB(51, 51, 51));
    // Of the four palette keys only two give a colour, red from FF0000 and one clSilver; zz is
    // skipped, as it is in damagedCountsDoNotStall.
    QCOMPARE(s.Palette, (std::vector<TColor>{RGB(255, 0, 0), clSilver}));
    // nothex keeps the default current colour FFCC33, and the text many keeps 200 undo steps.
    QCOMPARE(s.CurrentColor, RGB(255, 204, 51));
    // ColorWheel 2 falls back to 1 and BlendPath 3 to 0, while the string false still reads as
    // false.
    QCOMPARE(s.ColorWheel, 1);
    QCOMPARE(s.BlendPath, 0);
    QCOMPARE(s.UndoSteps, 200);
    QCOMPARE(s.WarnNotSaved, false);
    // TestPtn2 is absent, so the stored TestPtn2Color0 is ignored and the pattern keeps its
    // default 666666.
    QCOMPARE(s.TestPatterns[1].Colors[0], RGB(102, 102, 102));
    // TestPtn3's layout and Color1 are read, and the number 255 loads as RGB(255, 0, 0); Colors[0]
    // has no key and keeps its default although TestPtn3Colors says 20.
    QCOMPARE(s.TestPatterns[2].Layout, 4);
    QCOMPARE(s.TestPatterns[2].Colors[1], RGB(255, 0, 0));
    QCOMPARE(s.TestPatterns[2].Colors[0], RGB(102, 102, 102));

    // Saving writes the corrected 4 back, replacing the stored 1.
    SaveSettings(*st, s);
    QCOMPARE(st->value(QStringLiteral("BackgroundColor")).toInt(), 4);
    st->setValue(QStringLiteral("BackgroundColor"), 3);
    LoadSettings(*st, s);
    QCOMPARE(s.CustomBgColor, clWhite);
}

void TestSettingsStore::paletteAndDesktopOnlyWhenEnabled()
{
    TMainSettings s;
    s.Palette = {RGB(1, 1, 1)};
    s.CurrentColor = RGB(2, 2, 2);
    // The palette is written even with SavePaletteOnExit false, under PaletteColor_01: palette
    // keys count from 1.
    s.SavePaletteOnExit = false;
    s.SaveDesktopOnExit = false;
    QVERIFY(SaveSettings(*Store(), s));
    QCOMPARE(Store()->value(QStringLiteral("PaletteColors")).toInt(), 1);
    QCOMPARE(Store()->value(QStringLiteral("PaletteColor_01")).toString(), QStringLiteral("010101"));

    TMainSettings back;
    const TSettingsLoad load = LoadSettings(*Store(), back);
    // With both flags stored as false, loading skips the palette and desktop values: Palette stays
    // empty and CurrentColor keeps its default.
    QVERIFY(load.StoreExisted && !load.PaletteRead && !load.DesktopRead);
    QVERIFY(back.Palette.empty());
    QCOMPARE(back.CurrentColor, RGB(255, 204, 51));
}

void TestSettingsStore::damagedCountsDoNotStall()
{
    auto st = Store();
    // Both counts are near the int limit, but loading stops at the keys and colours that are
    // there.
    st->setValue(QStringLiteral("PaletteColors"), 2000000000);
    st->setValue(QStringLiteral("RecentFilesCount"), 2000000000);
    st->setValue(QStringLiteral("RecentFile_00"), QStringLiteral("a.tsc"));
    // Keys PaletteColor_01 to _20 hold 0000 followed by i in two hex digits, so i = 17 gives
    // 000011, that is RGB(0, 0, 17); _02 holds zz instead.
    for (int i = 1; i <= 20; ++i)
        st->setValue(QStringLiteral("PaletteColor_%1").arg(i, 2, 10, QLatin1Char('0')), i == 2 ? QStringLiteral("zz") : QStringLiteral("0000%1").arg(i, 2, 16, QLatin1Char('0')));
    st->setValue(QStringLiteral("PaletteColor_1"), QStringLiteral("FFFFFF"));  // not a stored name
    TMainSettings s;
    LoadSettings(*st, s);
    QCOMPARE(s.RecentFiles, QStringList{QStringLiteral("a.tsc")});
    // With zz skipped, the sixteen kept are i = 1 and 3 to 17; 18 to 20 come after the sixteenth
    // colour and are not taken.
    QCOMPARE(s.Palette.size(), size_t(16));
    QCOMPARE(s.Palette.front(), RGB(0, 0, 1));
    QCOMPARE(s.Palette.back(), RGB(0, 0, 17));  // the invalid second value was skipped
}

TINTORA_TEST_MAIN(TestSettingsStore)
#include "tst_SettingsStore.moc"
