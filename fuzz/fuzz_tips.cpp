// The tips file reader on any file; a failed parse keeps the tips read before the error.

#include "FuzzInput.h"
#include "TipsFile.h"

#include <cstdlib>

TINTORA_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = InputFile(data, size, ".xml");
    const TTipsRead read = ReadTipsFile(file);
    // The index rules hold for whatever was read.
    const int count = static_cast<int>(read.Tips.size());
    for (int stored : {-1, 0, count - 1, count}) {
        const int first = FirstTipToShow(stored, count);
        if (first < -1 || first >= count || NextTipIndex(first < 0 ? 0 : first, count) >= (count ? count : 1))
            std::abort();
    }
    RemoveInputFile(file);
    return 0;
}
