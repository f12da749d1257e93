#pragma once
// Messages about files found damaged while the main window starts (settings, formulas,
// undo history): shown once the event loop runs, in boxes that do not hold up the start.

#include <QString>

class TfrmMain;

// With the window's MessageHook set, the hook gets the text at once (tests). When the
// environment variable TINTORA_MESSAGE_TRACE is set, the text also goes to standard error
// as one line "tintora: message: ..." (for the whole-program tests).
void ShowStartupMessage(TfrmMain& form, const QString& text);
