// What arrives on a bus endpoint: frames cut from any byte stream, and the palette record of
// a WM_COPYDATA payload.

#include "BusFrame.h"
#include "FuzzInput.h"
#include "PaletteRecord.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = InputBytes(data, size);
    QByteArrayView rest(bytes);
    for (;;) {
        TBusFrame frame;
        qsizetype consumed = 0;
        const TFrameStatus status = DecodeFrame(rest, frame, consumed);
        if (consumed < 0 || consumed > rest.size())
            std::abort();
        if (status != TFrameStatus::Complete || consumed == 0)
            break;
        // A frame that decodes is the one its parts encode to.
        if (EncodeFrame(frame) != rest.first(consumed))
            std::abort();
        rest = rest.sliced(consumed);
    }
    if (const std::optional<QString> text = ReadPaletteCopyData(bytes)) {
        if (text->size() > PaletteTextMax)
            std::abort();
        for (TColor c : PaletteTextColors(*text))
            if (c & 0xFF000000u)
                std::abort();
    }
    for (TColor c : PaletteTextColors(QString::fromLatin1(bytes)))
        if (c & 0xFF000000u)
            std::abort();
    return 0;
}
