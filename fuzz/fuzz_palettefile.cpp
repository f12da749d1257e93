// The palette bar's own reader of scheme files on any file.

#include "FuzzInput.h"
#include "PaletteFile.h"

#include <cstdlib>

TINTORA_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = InputFile(data, size, ".tsc");
    const TPaletteFileColors read = ReadPaletteFileColors(file);
    // A file that failed gives no colours, and always says why.
    if (!read.Ok && (!read.Colors.empty() || read.Message.isEmpty()))
        std::abort();
    RemoveInputFile(file);
    return 0;
}
