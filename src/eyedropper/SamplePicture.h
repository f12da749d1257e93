#pragma once
// The picture the options dialog samples its live preview from, so the user sees what each
// sample width and status format looks like without touching the screen.

#include "DesktopGrab.h"

// A small picture of colour bands; its centre point lies on a patch of varied colours.
QImage EyeDropSamplePicture();
// The picture as a one-monitor desktop, and the point the dialog samples (its centre).
TDesktopGrab EyeDropSampleDesktop();
QPoint EyeDropSamplePoint();
