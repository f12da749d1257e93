#pragma once
// The four optional warnings: their texts, button layouts and the options that silence
// them.

#include "SettingsStore.h"

#include <QMessageBox>

class TfrmMain;

enum TWarning { wnEmptyPalette, wnNotSaved, wnDefaultApp, wnColorDepth };

struct TWarningDef {
    TWarning Warning;
    const char* Message;
    int Layout;  // TfrmMessageDlgEx::TLayout
    bool TMainOptions::*Option;
};

const TWarningDef& WarningDef(TWarning warning);

// The buttons of a dialog layout, and back.
QMessageBox::StandardButtons LayoutButtons(int layout);
int ButtonsLayout(QMessageBox::StandardButtons buttons);

// Asks the warning when its option is on and stores the option as "not Do not show again".
// Returns the answer, or QMessageBox::NoButton when the option is off.
QMessageBox::StandardButton AskOptionalWarning(TfrmMain& form, TWarning warning);
