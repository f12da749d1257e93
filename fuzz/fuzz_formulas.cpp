// The formula file reader on any file, and the list it leaves written and read back.

#include "ColorFormula.h"
#include "FuzzInput.h"

#include <cstdlib>

TINTORA_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TColorFormulaList list;
    QStringList messages;
    list.LoadFromData(InputBytes(data, size), false, &messages);
    if (list.Count() > list.MaxElements)
        std::abort();
    // Whatever was read is written in the file layout and reads back as the same list.
    const QByteArray saved = list.SaveToData();
    TColorFormulaList back;
    QStringList backMessages;
    if (!back.LoadFromData(saved, false, &backMessages) || !backMessages.isEmpty() || back.Count() != list.Count()
        || back.SaveToData() != saved)
        std::abort();
    return 0;
}
