// The spec-sheet page producer on any template: every tag form, with colours to fill in.

#include "FuzzInput.h"
#include "SpecSheet.h"

TINTORA_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray page = InputBytes(data, size);
    TSpecSheetProducer producer;
    producer.Colors().AddColor(RGB(255, 128, 0));
    producer.Colors().AddColor(RGB(0, 51, 204));
    producer.ShowRGB = producer.ShowHex = producer.ShowHSB = true;
    producer.ImagePath = QStringLiteral("images/");
    for (int mode : {0, 1}) {
        producer.SwatchMode = mode;
        producer.Produce(page);
    }
    ParseTagParams(page);
    return 0;
}
