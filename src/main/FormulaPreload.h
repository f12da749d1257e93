#pragma once
// The installed formula file is read on a thread of its own while the application
// connects to the display; the main window takes what was read when it fills its list.
// The thread only reads: a missing or unreadable file is left to the window, which
// installs the built-in set or sets the damaged file aside on its own thread as ever.

#include "ColorFormula.h"
#include "DefaultFormulas.h"

#include <future>

class TFormulaPreload {
public:
    // Starts reading; the application's names must be set (TApplication::SetIdentity).
    TFormulaPreload();

    // LoadInstalledFormulas with what the thread read. Once only.
    TInstalledFormulas Take(TColorFormulaList& list);

private:
    struct TRead {
        QString FileName;
        bool Ok = false;
        QStringList Messages;
    };
    TColorFormulaList FList;
    // After FList: destroyed first, it waits for the thread that fills the list.
    std::future<TRead> FRead;
};
