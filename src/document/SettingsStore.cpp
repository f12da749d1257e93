/*
 * Moves the main program's values between a QSettings store and a TMainSettings, and gives the
 * companion programs narrower readers for the palette and the copy options. Reading never fails: a
 * value is taken only when it exists and parses, so whatever `s` holds on entry stays for every
 * value that is absent or unreadable. The head values are driven by the PlainValues table through
 * member pointers, in the same order for reading and writing. Recent files, palette, desktop and
 * test-pattern values are handled by hand, and their numbered keys are found by scanning the
 * stored keys. SaveSettings writes every value regardless of the SaveXOnExit flags, while
 * LoadSettings reads the palette and desktop values only when those flags allow.
 */
#include "SettingsStore.h"

#include "ColorText.h"
#include "PaletteOps.h"
#include "RecentFiles.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace {

QString Numbered(const char* prefix, int n)
{
    // Zero-padded to at least two digits: ("RecentFile_", 7) gives "RecentFile_07", while 123
    // gives "RecentFile_123".
    return QLatin1String(prefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString PatternKey(int pattern, const char* suffix = "")
{
    // (2, "Color") gives "TestPtn2Color", to which callers append an unpadded index such as
    // "TestPtn2Color5"; with no suffix it gives the layout key "TestPtn2".
    return QStringLiteral("TestPtn%1%2").arg(pattern).arg(QLatin1String(suffix));
}

// The numbers n in first..last for which the value prefix + "%.2d" exists, ascending. A
// count in the store is only an upper bound: walking it blindly would let a damaged
// count of two billion stall the start.
std::vector<int> StoredNumbers(QSettings& st, const char* prefix, int first, int last)
{
    std::vector<int> numbers;
    const QLatin1String p(prefix);
    for (const QString& key : st.childKeys()) {
        if (!key.startsWith(p))
            continue;
        bool ok = false;
        const int n = key.mid(p.size()).toInt(&ok);
        // The round trip through Numbered rejects other spellings that toInt still accepts:
        // "PaletteColor_7" and "PaletteColor_007" both parse as 7 but differ from
        // "PaletteColor_07", so neither counts. Because only the canonical key passes, no number
        // can appear twice.
        if (ok && n >= first && n <= last && key == Numbered(prefix, n))
            numbers.push_back(n);
    }
    // childKeys gives no numeric order, and callers rely on ascending numbers; the rebuilt
    // recent-file order depends on it.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Readers: a value is taken only when it exists and reads as the expected type; otherwise
// the field keeps what it held.
bool ReadInt(QSettings& st, const QString& name, int& field)
{
    if (!st.contains(name))
        return false;
    bool ok = false;
    // A stored text such as "12" converts; "abc" fails and leaves the field as it was.
    const int v = st.value(name).toInt(&ok);
    if (ok)
        field = v;
    return ok;
}

bool ReadBool(QSettings& st, const QString& name, bool& field)
{
    if (!st.contains(name))
        return false;
    // Accepts "true" or "false" in any letter case with surrounding spaces, otherwise any integer,
    // where nonzero means true: " TRUE " and "2" give true, "0" gives false, and "yes" is
    // unreadable. WriteBool stores 1 or 0, so the program's own values come back through the
    // integer branch.
    const QString text = st.value(name).toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        field = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        return true;
    }
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok)
        field = v != 0;
    return ok;
}

bool ReadText(QSettings& st, const QString& name, QString& field)
{
    if (!st.contains(name))
        return false;
    // Any stored value counts once it is present; only absence returns false.
    field = st.value(name).toString();
    return true;
}

bool ReadColorInt(QSettings& st, const QString& name, TColor& field)
{
    int v = 0;
    if (!ReadInt(st, name, v))
        return false;
    // The integer becomes the colour through static_cast, the reverse of WriteColorInt's cast to
    // qint32.
    field = static_cast<TColor>(v);
    return true;
}

// A colour stored as RRGGBB text: skipped unless it reads as a hexadecimal number.
bool ReadHexColor(QSettings& st, const QString& name, TColor& field)
{
    QString text;
    // A text that fails ReadsAsHexNumber leaves the field unchanged; a text that passes but cannot
    // be read as a colour gets HexToColor's fallback, silver.
    if (!ReadText(st, name, text) || !ReadsAsHexNumber(text))
        return false;
    field = HexToColor(text, clSilver);
    return true;
}

void WriteBool(QSettings& st, const QString& name, bool v)
{
    // Stored as 1 or 0, which ReadBool reads back through its integer branch.
    st.setValue(name, v ? 1 : 0);
}

void WriteColorInt(QSettings& st, const QString& name, TColor c)
{
    st.setValue(name, static_cast<qint32>(c));
}

// The plain values at the head of the store, in their stored order: a Boolean, an integer
// (ignored on reading outside Min..Max) or a text.
struct TPlainValue {
    // Each PlainValues entry sets exactly one of Bool, Int and Text; Read and Write act on
    // whichever pointers are non-null.
    const char* Name;
    bool TMainSettings::*Bool = nullptr;
    int TMainSettings::*Int = nullptr;
    QString TMainSettings::*Text = nullptr;
    // Min and Max apply only to Int, and only when reading.
    int Min = std::numeric_limits<int>::min();
    int Max = std::numeric_limits<int>::max();

    void Read(QSettings& st, TMainSettings& s) const
    {
        const QString name = QString::fromLatin1(Name);
        if (Bool)
            ReadBool(st, name, s.*Bool);
        if (Text)
            ReadText(st, name, s.*Text);
        int v = 0;
        // An integer that is readable but outside Min..Max is dropped and the field keeps its
        // value, for example a stored ClipBoardFormat of -1.
        if (Int && ReadInt(st, name, v) && v >= Min && v <= Max)
            s.*Int = v;
    }
    void Write(QSettings& st, const TMainSettings& s) const
    {
        const QString name = QString::fromLatin1(Name);
        if (Bool)
            WriteBool(st, name, s.*Bool);
        // Written without the range check, so whatever the field holds is stored.
        if (Int)
            st.setValue(name, s.*Int);
        if (Text)
            st.setValue(name, s.*Text);
    }
};

// Reading and writing both walk this table in order. ClipBoardFormat is the only entry with a
// range, 0..ColorValueFmtCount - 1, the same bound that ReadCopyOptions applies.
const TPlainValue PlainValues[] = {
    {"FirstRun", &TMainSettings::FirstRun},
    {"EyeDropSampleWdt", nullptr, &TMainSettings::EyeDropSampleWdt},
    {"EyeDropZoom", nullptr, &TMainSettings::EyeDropZoom},
    {"EyeDropStatusMode", nullptr, &TMainSettings::EyeDropStatusMode},
    {"EyeDropHideMainWin", &TMainSettings::EyeDropHideMainWin},
    {"EyeDropShowOptions", &TMainSettings::EyeDropShowOptions},
    {"EnableTrayIcon", &TMainSettings::EnableTrayIcon},
    {"ClipBoardFormat", nullptr, &TMainSettings::ClipBoardFormat, nullptr, 0, ColorValueFmtCount - 1},
    {"HexValuePrefix", &TMainSettings::HexValuePrefix},
    {"SwatchSize", nullptr, &TMainSettings::SwatchSize},
    {"ShowSwatchLabel", &TMainSettings::ShowSwatchLabel},
    {"SwatchLabelFormat", nullptr, &TMainSettings::SwatchLabelFormat},
    {"WarnEmtyPalette", &TMainSettings::WarnEmtyPalette},
    {"WarnColorDepth", &TMainSettings::WarnColorDepth},
    {"WarnNotSaved", &TMainSettings::WarnNotSaved},
    {"WarnDefaultApp", &TMainSettings::WarnDefaultApp},
    {"FilePathTSCfile", nullptr, nullptr, &TMainSettings::FilePathTSCfile},
    {"FilePathFormulas", nullptr, nullptr, &TMainSettings::FilePathFormulas},
    {"FilePathExport", nullptr, nullptr, &TMainSettings::FilePathExport},
    {"ShowTipOfTheDay", &TMainSettings::ShowTipOfTheDay},
    {"TipIndex", nullptr, &TMainSettings::TipIndex},
    {"SavePaletteOnExit", &TMainSettings::SavePaletteOnExit},
    {"SaveDesktopOnExit", &TMainSettings::SaveDesktopOnExit},
    {"SaveHistoryOnExit", &TMainSettings::SaveHistoryOnExit},
    {"UndoSteps", nullptr, &TMainSettings::UndoSteps},
    {"StatusShowHex", &TMainSettings::StatusShowHex},
    {"StatusShowRgb", &TMainSettings::StatusShowRgb},
    {"StatusShowCmyk", &TMainSettings::StatusShowCmyk},
    {"StatusShowHsb", &TMainSettings::StatusShowHsb},
    {"StatusShowHsl", &TMainSettings::StatusShowHsl},
};

} // namespace

std::array<TColor, TestPatternColorCount> DefaultTestPatternColors()
{
    std::array<TColor, TestPatternColorCount> grays{};
    // Grey steps of 17 starting from 102: i = 0 gives 102 (66 hex) and i = 7 gives 221 (DD hex).
    for (int i = 0; i < TestPatternColorCount; ++i)
        grays[static_cast<size_t>(i)] = RGB(102 + 17 * i, 102 + 17 * i, 102 + 17 * i);
    return grays;
}

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

void SetDefaultFolders(TMainOptions& o, const QString& dataDir)
{
    // dataDir is joined without a separator, so it must already end with one.
    o.FilePathTSCfile = dataDir + QStringLiteral("Palettes/");
    o.FilePathFormulas = dataDir + QStringLiteral("Formulas/");
    o.FilePathExport = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
}

TMainSettings DefaultMainSettings(const QString& appDir, const QString& dataDir)
{
    TMainSettings s;
    s.AppDir = appDir;
    // Every other field keeps the member initialisers of TMainSettings.
    SetDefaultFolders(s, dataDir);
    return s;
}

namespace {

std::vector<TColor> ReadPaletteColors(QSettings& st, size_t limit)
{
    std::vector<TColor> colors;
    int count = 0;
    // An absent or unreadable count stays 0, so the range 1..0 is empty and no colour is read.
    ReadInt(st, QStringLiteral("PaletteColors"), count);
    for (int i : StoredNumbers(st, "PaletteColor_", 1, count)) {
        TColor c = 0;
        // The limit counts accepted colours, and non-hex entries are skipped, so gaps close. With
        // a limit of 16 and entries 01..20 where 03 is unreadable, the entries 01, 02 and 04..17
        // are taken.
        if (colors.size() < limit && ReadHexColor(st, Numbered("PaletteColor_", i), c))
            colors.push_back(c);
    }
    return colors;
}

} // namespace

std::vector<TColor> ReadPaletteColors(QSettings& st)
{
    return ReadPaletteColors(st, MaxPaletteSwatches);
}

std::vector<TColor> ReadAllPaletteColors(QSettings& st)
{
    // The largest size_t means there is no cap in practice.
    return ReadPaletteColors(st, std::numeric_limits<size_t>::max());
}

void ReadCopyOptions(QSettings& st, TCopyOptions& o)
{
    // Starts from the current value, so an out-of-range or unreadable format leaves it unchanged.
    int format = o.ClipBoardFormat;
    if (ReadInt(st, QStringLiteral("ClipBoardFormat"), format) && format >= 0 && format < ColorValueFmtCount)
        o.ClipBoardFormat = format;
    ReadBool(st, QStringLiteral("HexValuePrefix"), o.HexValuePrefix);
    ReadInt(st, QStringLiteral("SwatchSize"), o.SwatchSize);
    ReadBool(st, QStringLiteral("ShowSwatchLabel"), o.ShowSwatchLabel);
    ReadInt(st, QStringLiteral("SwatchLabelFormat"), o.SwatchLabelFormat);
}

bool ReadStoredInt(QSettings& st, const QString& name, int& field)
{
    return ReadInt(st, name, field);
}

bool ReadStoredBool(QSettings& st, const QString& name, bool& field)
{
    return ReadBool(st, name, field);
}

void WritePaletteColors(QSettings& st, const std::vector<TColor>& colors)
{
    // Only the count bounds reading, so keys from an earlier, longer palette that are not
    // overwritten here are never read back.
    st.setValue(QStringLiteral("PaletteColors"), static_cast<int>(colors.size()));
    // Numbering starts at 1, matching the range that ReadPaletteColors scans.
    for (size_t i = 0; i < colors.size(); ++i)
        st.setValue(Numbered("PaletteColor_", static_cast<int>(i) + 1), HexValueText(colors[i], false));
}

TSettingsLoad LoadSettings(QSettings& st, TMainSettings& s)
{
    TSettingsLoad load;
    // An empty store returns StoreExisted false and leaves `s` untouched.
    if (st.allKeys().isEmpty())
        return load;
    load.StoreExisted = true;

    // SavePaletteOnExit and SaveDesktopOnExit are read here, so their stored values decide whether
    // the palette and desktop values below are read.
    for (const TPlainValue& v : PlainValues)
        v.Read(st, s);

    // Each stored name goes to the top in turn, so the highest number ends first. The
    // names already held go in oldest first, so they keep their order beneath.
    TRecentFiles recent;
    recent.IfExistsPlaceFirst = true;
    for (auto it = s.RecentFiles.crbegin(); it != s.RecentFiles.crend(); ++it)
        recent.Add(*it);
    int recentCount = 0;
    ReadInt(st, QStringLiteral("RecentFilesCount"), recentCount);
    // Worked example with SaveSettings' numbering: the list A, B, C is stored as RecentFile_02 =
    // A, _01 = B and _00 = C. Reading 00, 01, 02 adds C, then B, then A, which leaves A, B, C. A
    // count of 0 gives the empty range 0..-1.
    for (int k : StoredNumbers(st, "RecentFile_", 0, recentCount - 1)) {
        QString name;
        ReadText(st, Numbered("RecentFile_", k), name);
        recent.Add(name);
    }
    s.RecentFiles = recent.Names();

    if (s.SavePaletteOnExit) {
        // The palette is replaced outright: a store without palette entries leaves it empty, and
        // PaletteRead is set either way.
        s.Palette = ReadPaletteColors(st);
        load.PaletteRead = true;
    }

    if (s.SaveDesktopOnExit) {
        // Set as soon as the flag allows reading, whether or not any of the values below exist.
        load.DesktopRead = true;
        ReadHexColor(st, QStringLiteral("CurrentColor"), s.CurrentColor);
        ReadBool(st, QStringLiteral("SwatchOutline"), s.SwatchOutline);
        ReadInt(st, QStringLiteral("Segments"), s.Segments);
        ReadInt(st, QStringLiteral("CurrentFormula"), s.CurrentFormula);
        int wheel = s.ColorWheel;
        // Only 0 and 1 are taken.
        if (ReadInt(st, QStringLiteral("ColorWheel"), wheel) && wheel >= 0 && wheel < 2)
            s.ColorWheel = wheel;
        ReadColorInt(st, QStringLiteral("CustomBgColor"), s.CustomBgColor);
        int mode = 0;
        // CustomBgColor is read first so that modes 1 and 3 can overwrite it. Mode 1 gives mode 4
        // with 333333 hex, mode 3 gives mode 4 with white, 2 and 4 are kept, and any other number
        // is ignored.
        if (ReadInt(st, QStringLiteral("BackgroundColor"), mode)) {
            // The dark and white themes of earlier versions became custom colours.
            if (mode == 1) {
                s.BackgroundColor = 4;
                s.CustomBgColor = RGB(51, 51, 51);
            } else if (mode == 3) {
                s.BackgroundColor = 4;
                s.CustomBgColor = clWhite;
            } else if (mode == 2 || mode == 4) {
                s.BackgroundColor = mode;
            }
        }
        ReadInt(st, QStringLiteral("VariationType"), s.VariationType);
        ReadInt(st, QStringLiteral("VariationFactor"), s.VariationFactor);
        ReadInt(st, QStringLiteral("VariationSteps"), s.VariationSteps);
        ReadBool(st, QStringLiteral("VariationOutline"), s.VariationOutline);
        ReadColorInt(st, QStringLiteral("BlendStartColor"), s.BlendStartColor);
        ReadColorInt(st, QStringLiteral("BlendEndColor"), s.BlendEndColor);
        int path = 0;
        // Only 0..2 are taken.
        if (ReadInt(st, QStringLiteral("BlendPath"), path) && path >= 0 && path <= 2)
            s.BlendPath = path;
        ReadInt(st, QStringLiteral("BlendSteps"), s.BlendSteps);
        ReadBool(st, QStringLiteral("BlendRemoveDupes"), s.BlendRemoveDupes);
        for (int i = 1; i <= TestPatternCount; ++i) {
            TTestPatternSettings& p = s.TestPatterns[static_cast<size_t>(i - 1)];
            // A pattern without its layout key is skipped whole, so its outline and colours keep
            // their values too; without the Colors key, only the colours keep theirs.
            if (!ReadInt(st, PatternKey(i), p.Layout))
                continue;
            ReadBool(st, PatternKey(i, "Outline"), p.Outline);
            int count = 0;
            if (!ReadInt(st, PatternKey(i, "Colors"), count))
                continue;
            // At most TestPatternColorCount colours are read: a stored count of 3 reads
            // Color0..Color2 and leaves the rest, while a count of 100 stops at Color7.
            for (int k = 0; k < count && k < TestPatternColorCount; ++k)
                ReadColorInt(st, PatternKey(i, "Color") + QString::number(k), p.Colors[static_cast<size_t>(k)]);
        }
    }
    return load;
}

bool SaveSettings(QSettings& st, const TMainSettings& s)
{
    // Nothing is written to a store that is not writable.
    if (!st.isWritable())
        return false;
    // AppDir is only written; LoadSettings never reads it back.
    st.setValue(QStringLiteral("AppDir"), s.AppDir);
    for (const TPlainValue& v : PlainValues)
        v.Write(st, s);
    const int n = static_cast<int>(s.RecentFiles.size());
    st.setValue(QStringLiteral("RecentFilesCount"), n);
    for (int p = 0; p < n; ++p)
        st.setValue(Numbered("RecentFile_", n - 1 - p), s.RecentFiles[p]);
    // The palette and desktop values are written whatever SavePaletteOnExit and SaveDesktopOnExit
    // say; the flags take effect only when loading.
    st.setValue(QStringLiteral("CurrentColor"), HexValueText(s.CurrentColor, false));
    WriteBool(st, QStringLiteral("SwatchOutline"), s.SwatchOutline);
    st.setValue(QStringLiteral("Segments"), s.Segments);
    st.setValue(QStringLiteral("CurrentFormula"), s.CurrentFormula);
    st.setValue(QStringLiteral("ColorWheel"), s.ColorWheel);
    WritePaletteColors(st, s.Palette);
    st.setValue(QStringLiteral("BackgroundColor"), s.BackgroundColor);
    WriteColorInt(st, QStringLiteral("CustomBgColor"), s.CustomBgColor);
    st.setValue(QStringLiteral("VariationType"), s.VariationType);
    st.setValue(QStringLiteral("VariationFactor"), s.VariationFactor);
    st.setValue(QStringLiteral("VariationSteps"), s.VariationSteps);
    WriteBool(st, QStringLiteral("VariationOutline"), s.VariationOutline);
    WriteColorInt(st, QStringLiteral("BlendStartColor"), s.BlendStartColor);
    WriteColorInt(st, QStringLiteral("BlendEndColor"), s.BlendEndColor);
    st.setValue(QStringLiteral("BlendPath"), s.BlendPath);
    st.setValue(QStringLiteral("BlendSteps"), s.BlendSteps);
    WriteBool(st, QStringLiteral("BlendRemoveDupes"), s.BlendRemoveDupes);
    for (int i = 1; i <= TestPatternCount; ++i) {
        const TTestPatternSettings& p = s.TestPatterns[static_cast<size_t>(i - 1)];
        st.setValue(PatternKey(i), p.Layout);
        WriteBool(st, PatternKey(i, "Outline"), p.Outline);
        // Always the full count is written, so loading reads every colour.
        st.setValue(PatternKey(i, "Colors"), TestPatternColorCount);
        for (int k = 0; k < TestPatternColorCount; ++k)
            WriteColorInt(st, PatternKey(i, "Color") + QString::number(k), p.Colors[static_cast<size_t>(k)]);
    }
    // sync flushes to storage, after which status reports any access or format error from that
    // flush or from earlier writes.
    st.sync();
    return st.status() == QSettings::NoError;
}
