#pragma once
// Where the main program's small dialogs open.

class QWidget;

// Centres `dialog` on its owner's window, or on its screen when the owner is not shown.
void CentreOnOwner(QWidget& dialog);
