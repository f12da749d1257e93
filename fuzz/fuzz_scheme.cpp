// The scheme file reader on any file.

#include "FuzzInput.h"
#include "SchemeFile.h"

#include <cstdlib>

TINTORA_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = InputFile(data, size, ".tsc");
    const TSchemeRead read = ReadScheme(file);
    // A palette is only replaced by a file that parsed.
    if (read.ReplacePalette && !read.Report.Success)
        std::abort();
    RemoveInputFile(file);
    return 0;
}
