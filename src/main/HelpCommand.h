#pragma once
// The help commands of the main window: a help topic by context number in the browser.

class TfrmMain;

// Opens the help page of `context` (THelpContext); a missing page is reported in the
// status bar.
void RunHelpTopic(TfrmMain& form, int context);
