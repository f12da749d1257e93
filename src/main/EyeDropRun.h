#pragma once
// The main window's run of the eyedropper: the options first when enabled, the main window
// hidden while picking, the picker, the pick handler and the way back to the matching
// colours. Created with the window; the picker and the options dialog are built only when
// the user starts a run.

#include "ColorTypes.h"
#include "DesktopGrab.h"

#include <QObject>

#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QDialog;
class TfrmMain;

// What a pick does to the palette and the base colour.
struct TEyeDropPick {
    bool AddToPalette = false; // append the colour to the palette and the variations
    bool SetBaseColor = false; // make it the colour wheel's selection
    bool Close = false;        // end the run
    bool operator==(const TEyeDropPick&) const = default;
};

// With Ctrl held, or on a full palette, the colour goes to the palette (a full palette
// takes nothing) and the run ends when the palette then holds `maxSwatches`; otherwise the
// colour becomes the base colour and the run ends.
TEyeDropPick EyeDropPickRule(int count, int maxSwatches, bool ctrlDown);

inline const char* const MsgScreenUnreadable =
    "The eye drop tool cannot read the screen: this desktop session does not let programs read "
    "the colors of the screen.";

class TEyeDropRun : public QObject {
    Q_OBJECT
public:
    // Wait after hiding the main window, so that the screen repaints without it.
    static constexpr int HideDelay = 300;

    // Binds `button` and the action "Color Picker" (Ctrl+K) of `form` to the run.
    TEyeDropRun(TfrmMain& form, QAbstractButton* button);
    ~TEyeDropRun() override;

    // One run of the eyedropper; does nothing while a run is going on.
    void Execute();
    // The pick handler of the picker.
    void Pick(TColor color, bool& close, bool ctrlDown);

    QAction* Action() const { return FAction; }

    // Replace showing the options dialog and the picker modally (tests drive them).
    std::function<int(QDialog&)> ExecHook;
    // Replaces reading the screen (tests give a still image).
    std::function<std::optional<TDesktopGrab>()> GrabHook;

private:
    void Run();
    int Exec(QDialog& dialog);

    TfrmMain& F;
    QAction* FAction = nullptr;
    bool FRunning = false;
};
