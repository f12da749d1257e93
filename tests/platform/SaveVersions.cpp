/*
 * Writes and recognises two versions of each kind of file through the programs' own writers and
 * readers. SaveVersion picks the writer by kind, and any kind not named falls through to the
 * export writer. It builds version 0 or 1 from the shared helpers in the anonymous namespace.
 * ReadVersion tries version 0 and then 1 with the matching reader, compares the whole content with
 * what SaveVersion writes for that version, and returns the first match or -1. Both functions must
 * take their data from the same helpers, or a correctly written file reads as -1.
 */
#include "SaveVersions.h"

#include "ColorFormula.h"
#include "ColorHistory.h"
#include "DefaultFormulas.h"
#include "ExportFile.h"
#include "SchemeFile.h"
#include "SettingsStore.h"

#include <QFile>
#include <QSettings>

#include <stdexcept>

namespace {

// Version 0 is the larger one, so that a write of it takes long enough to be interrupted.
std::vector<TColor> Colors(int version)
{
    std::vector<TColor> colors;
    // Version 0 has 16 colours and version 1 has three. The blue channel is 0 or 100, so even the
    // first colours of the two versions differ.
    const int n = version == 0 ? 16 : 3;
    for (int i = 0; i < n; ++i)
        colors.push_back(RGB(i * 15, 255 - i * 7, version * 100));
    return colors;
}

int Entries(int version)
{
    return version == 0 ? 200 : 40;
}

int RecentCount(int version)
{
    return version == 0 ? 6 : 2;
}

QByteArray ExportBytes(int version)
{
    // 400000 'a' bytes against 150000 'b' bytes, so a partly written file equals neither.
    return QByteArray(version == 0 ? 400000 : 150000, version == 0 ? 'a' : 'b');
}

void FillFormulas(TColorFormulaList& list, int version)
{
    list.LoadFromData(DefaultFormulaData(), false);
    // Version 1 keeps only the first three default formulas and drops the rest from the end.
    if (version == 1)
        while (list.Count() > 3)
            list.Delete(list.Count() - 1);
}

// The formula list is compared by its serialised bytes, so ReadVersion can match a loaded list
// against either version.
QByteArray FormulaData(int version)
{
    TColorFormulaList list;
    FillFormulas(list, version);
    return list.SaveToData();
}

} // namespace

QStringList SaveKinds()
{
    return {QStringLiteral("scheme"), QStringLiteral("history"), QStringLiteral("settings"), QStringLiteral("formulas"),
        QStringLiteral("export")};
}

void SaveVersion(const QString& kind, const QString& fileName, int version)
{
    if (kind == QLatin1String("scheme")) {
        WriteScheme(fileName, Colors(version));
    } else if (kind == QLatin1String("history")) {
        TColorHistory history;
        // 200 undo steps equals Entries(0), the largest entry count written. The reader uses the
        // same setting.
        history.SetUndoSteps(200);
        for (int i = 0; i < Entries(version); ++i) {
            TRichColorList* entry = history.NewEntry();
            for (TColor c : Colors(version))
                entry->AddColor(c);
        }
        // Throwing stops the write loop rather than letting it report a save that did not happen.
        if (!history.SaveToFile(fileName))
            throw std::runtime_error("history not saved");
    } else if (kind == QLatin1String("settings")) {
        QSettings store(fileName, QSettings::IniFormat);
        TMainSettings s;
        s.Palette = Colors(version);
        for (int i = 0; i < RecentCount(version); ++i)
            s.RecentFiles << QStringLiteral("/home/user/schemes/scheme-%1.tsc").arg(i);
        if (!SaveSettings(store, s))
            throw std::runtime_error("settings not saved");
    } else if (kind == QLatin1String("formulas")) {
        TColorFormulaList list;
        FillFormulas(list, version);
        list.SaveToFile(fileName);
    } else {
        WriteExportFile(fileName, ExportBytes(version));
    }
}

int ReadVersion(const QString& kind, const QString& fileName)
{
    for (int version : {0, 1}) {
        if (kind == QLatin1String("scheme")) {
            const TSchemeRead read = ReadScheme(fileName);
            if (read.Report.Success && read.Colors == Colors(version))
                return version;
        } else if (kind == QLatin1String("history")) {
            TColorHistory history;
            history.SetUndoSteps(200);
            // Besides a successful load, both the entry count and the last entry's colours must
            // match the version.
            if (history.LoadFromFile(fileName).Success && history.Count() == Entries(version)
                && history.Entries(history.Count() - 1).Colors() == Colors(version))
                return version;
        } else if (kind == QLatin1String("settings")) {
            QSettings store(fileName, QSettings::IniFormat);
            TMainSettings s;
            // StoreExisted is required, so a missing or empty file does not count as a match.
            if (store.status() == QSettings::NoError && LoadSettings(store, s).StoreExisted && s.Palette == Colors(version)
                && s.RecentFiles.size() == RecentCount(version))
                return version;
        } else if (kind == QLatin1String("formulas")) {
            TColorFormulaList list;
            QStringList messages;
            // Any reader message counts as a mismatch, even when loading succeeds.
            if (list.LoadFromFile(fileName, false, &messages) && messages.isEmpty()
                && list.SaveToData() == FormulaData(version))
                return version;
        } else {
            QFile f(fileName);
            if (f.open(QIODevice::ReadOnly) && f.readAll() == ExportBytes(version))
                return version;
        }
    }
    return -1;
}
