// The undo history reader on any file, and the history it leaves written and read back.

#include "ColorHistory.h"
#include "FuzzInput.h"

#include <cstdlib>
#include <stdexcept>

TINTORA_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = InputFile(data, size, ".chf");
    TColorHistory history;
    try {
        history.LoadFromFile(file);
    } catch (const std::runtime_error&) {
        // A Position that is not a number: the reader's documented error.
    }
    if (history.Count() > history.UndoSteps() || history.Position() >= history.Count()
        || (history.Count() > 0 && history.Position() < 0))
        std::abort();
    // What was read survives a save and a load unchanged.
    if (!history.SaveToFile(file))
        std::abort();
    TColorHistory back;
    if (!back.LoadFromFile(file).Success || back.Count() != history.Count() || back.Position() != history.Position())
        std::abort();
    for (int i = 0; i < back.Count(); ++i)
        if (back.Entries(i).Colors() != history.Entries(i).Colors())
            std::abort();
    RemoveInputFile(file);
    return 0;
}
