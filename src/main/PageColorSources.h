#pragma once
// The copy/export dialog's colour sources that the work pages answer: the variations,
// the blend and the four test patterns.

class TfrmMain;

// Registers the pages' sources with the window's copy and export commands.
void AddPageColorSources(TfrmMain& form);
