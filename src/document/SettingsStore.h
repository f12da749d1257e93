#pragma once
// The main program's values in the shared settings store: read once at start, written
// once at exit. The window applies the values; this unit only moves them.

#include "ColorTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QSettings;

constexpr int TestPatternCount = 4;
constexpr int TestPatternColorCount = 8;
// Default region colours of a test pattern: 666666, 777777, ... DDDDDD.
std::array<TColor, TestPatternColorCount> DefaultTestPatternColors();

struct TTestPatternSettings {
    int Layout = 1;
    bool Outline = false;
    std::array<TColor, TestPatternColorCount> Colors = DefaultTestPatternColors();
};

// The options the main window holds as fields of the same names and the store keeps.
struct TMainOptions {
    bool FirstRun = true;
    int EyeDropSampleWdt = 1;
    int EyeDropZoom = 3;
    int EyeDropStatusMode = 0;
    bool EyeDropHideMainWin = true;
    bool EyeDropShowOptions = true;
    bool EnableTrayIcon = false;
    int ClipBoardFormat = 0;  // TColorValueFmt ordinal
    bool HexValuePrefix = true;
    int SwatchSize = 70;
    bool ShowSwatchLabel = true;
    int SwatchLabelFormat = 0;
    bool WarnEmtyPalette = true;
    bool WarnColorDepth = true;
    bool WarnNotSaved = true;
    bool WarnDefaultApp = true;
    QString FilePathTSCfile;
    QString FilePathFormulas;
    QString FilePathExport;
    bool ShowTipOfTheDay = true;
    int TipIndex = 0;
    bool SavePaletteOnExit = true;
    bool SaveDesktopOnExit = true;
    bool SaveHistoryOnExit = true;
    bool StatusShowHex = true;
    bool StatusShowRgb = true;
    bool StatusShowCmyk = false;
    bool StatusShowHsb = true;
    bool StatusShowHsl = true;

    friend bool operator==(const TMainOptions&, const TMainOptions&) = default;
};

// Every value the main program keeps in the store, with its initial value.
struct TMainSettings : TMainOptions {
    QString AppDir;  // written only; with a trailing separator
    int UndoSteps = 200;
    QStringList RecentFiles;  // most recent first
    TColor CurrentColor = RGB(255, 204, 51);
    bool SwatchOutline = true;
    int Segments = 12;
    int CurrentFormula = 0;
    int ColorWheel = 1;  // 0 "Standard", 1 "Artistic"
    std::vector<TColor> Palette;
    int BackgroundColor = 2;  // the window's BackgroundMode
    TColor CustomBgColor = RGB(255, 242, 191);
    int VariationType = 3;
    int VariationFactor = 20;
    int VariationSteps = 16;
    bool VariationOutline = true;
    TColor BlendStartColor = RGB(255, 0, 0);
    TColor BlendEndColor = RGB(255, 204, 0);
    int BlendPath = 0;
    int BlendSteps = 16;
    bool BlendRemoveDupes = false;
    std::array<TTestPatternSettings, TestPatternCount> TestPatterns = {
        TTestPatternSettings{1}, TTestPatternSettings{2}, TTestPatternSettings{3}, TTestPatternSettings{5}};
};

// The user's folder for files the program writes (its data folder), with a trailing
// separator. The program's own folder is read-only once installed.
QString UserDataFolder();
// The initial folders: palettes and formulas in the data folder `dataDir` (with a
// trailing separator), exports in the user's documents folder.
void SetDefaultFolders(TMainOptions& o, const QString& dataDir);
// Initial values with the program folder `appDir` and the default folders in the data
// folder `dataDir` (both with a trailing separator).
TMainSettings DefaultMainSettings(const QString& appDir, const QString& dataDir = UserDataFolder());

// What reading found, for the window's follow-up work.
struct TSettingsLoad {
    bool StoreExisted = false;  // false: nothing was read, every initial value holds
    bool PaletteRead = false;   // the palette was restored (SavePaletteOnExit)
    bool DesktopRead = false;   // the base colour and page settings were read (SaveDesktopOnExit)
};

// Reads every value that exists into `s`, with the store's read rules.
TSettingsLoad LoadSettings(QSettings& store, TMainSettings& s);
// Writes every value. False when the store cannot be written (then the history is not
// saved either).
bool SaveSettings(QSettings& store, const TMainSettings& s);

// The palette values the companion programs read as well: `PaletteColors` and
// `PaletteColor_%.2d`; texts that are not hexadecimal numbers are skipped, short ones
// give silver.
std::vector<TColor> ReadPaletteColors(QSettings& store);
// As ReadPaletteColors without the palette strip's limit of 16 colours.
std::vector<TColor> ReadAllPaletteColors(QSettings& store);

// The copy options the companion programs take from the store; each value is read only
// when present and readable.
struct TCopyOptions {
    int ClipBoardFormat = 0;  // TColorValueFmt ordinal
    bool HexValuePrefix = true;
    int SwatchSize = 70;
    bool ShowSwatchLabel = true;
    int SwatchLabelFormat = 0;
};
void ReadCopyOptions(QSettings& store, TCopyOptions& options);
// A single value with the store's read rules; false (the field unchanged) when it is absent
// or unreadable.
bool ReadStoredInt(QSettings& store, const QString& name, int& field);
bool ReadStoredBool(QSettings& store, const QString& name, bool& field);
void WritePaletteColors(QSettings& store, const std::vector<TColor>& colors);
