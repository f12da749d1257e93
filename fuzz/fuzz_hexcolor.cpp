// HexToColor and TryHexToColor on any text: a colour comes back only for hex text, and it
// has no bits above the 24 of red, green and blue; HexToColor gives the same or the fallback.

#include "ColorText.h"
#include "FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const QString& text : {QString::fromUtf8(InputBytes(data, size)), QString::fromLatin1(InputBytes(data, size))}) {
        TColor out = 0x12345678;
        const bool ok = TryHexToColor(text, out);
        if (ok && (out & 0xFF000000u))
            std::abort();
        const TColor fallback = RGB(192, 192, 192);
        if (HexToColor(text, fallback) != (ok ? out : fallback))
            std::abort();
    }
    return 0;
}
