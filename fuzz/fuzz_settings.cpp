// The settings read at start, from any settings file: the main program's values, the
// palette and the copy options the companion programs read.

#include "FuzzInput.h"
#include "SettingsStore.h"

#include <QSettings>

#include <cstdlib>

TINTORA_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = InputFile(data, size, ".conf");
    {
        QSettings store(file, QSettings::IniFormat);
        TMainSettings s = DefaultMainSettings(QStringLiteral("/app/"), QStringLiteral("/data/"));
        LoadSettings(store, s);
        if (s.Palette.size() > 16)
            std::abort();
        const std::vector<TColor> palette = ReadPaletteColors(store);
        if (palette.size() > 16)
            std::abort();
        for (TColor c : ReadAllPaletteColors(store))
            if (c & 0xFF000000u)
                std::abort();
        TCopyOptions copy;
        ReadCopyOptions(store, copy);
    }
    RemoveInputFile(file);
    return 0;
}
