#pragma once
// The main window's "Color Composer" command (F6): opens the composer on first use, or
// brings the open one forward. The composer window and its preview pane (the web engine,
// a plugin) are created only here, never at start-up.

#include "ColorTypes.h"

#include <functional>

class QWidget;
class TfrmColorComposer;
class TfrmMain;

// Opens or restores the colour composer of `form`; returns it (nullptr when it could not
// open). The main window owns it; it frees itself when it closes.
TfrmColorComposer* RunColorComposer(TfrmMain& form);
// The open composer of `form`, or nullptr.
TfrmColorComposer* ColorComposerOf(const TfrmMain& form);
