/*
 * Runs one eyedropper session for the main window: an optional settings dialog, hiding the window,
 * grabbing the desktop, then a modal picker whose picks Pick turns into palette additions or a new
 * base colour. Execute blocks re-entry and turns a std::exception into a message. Choices from the
 * settings dialog are written to F.Options only after the grab succeeded. Zoom, sample width and
 * status mode changed with the keys are kept only when the picker is accepted. Both modal steps
 * and the grab go through hooks, so tests can replace them.
 */
#include "EyeDropRun.h"

#include "ColorPicker.h"
#include "ColorWheel.h"
#include "EyeDropSettings.h"
#include "HelpPages.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "SwatchPalette.h"

#include <QAbstractButton>
#include <QAction>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <exception>

// Ctrl or a full palette chooses the palette branch. A colour is added only while the palette is
// below the limit, and the run closes once the count after adding reaches it. Examples with
// maxSwatches 10: count 9 with Ctrl adds and closes (9+1>=10); count 4 with Ctrl adds and stays
// open; count 10 without Ctrl adds nothing and closes; count 4 without Ctrl sets the base colour
// and closes.
TEyeDropPick EyeDropPickRule(int count, int maxSwatches, bool ctrlDown)
{
    TEyeDropPick pick;
    if (ctrlDown || count >= maxSwatches) {
        pick.AddToPalette = count < maxSwatches;
        pick.Close = count + (pick.AddToPalette ? 1 : 0) >= maxSwatches;
    } else {
        pick.SetBaseColor = true;
        pick.Close = true;
    }
    return pick;
}

// Parented to the form, so the form deletes it. The action is added to the form with a window
// shortcut, so Ctrl+K works without a menu item. The optional button is enabled and calls the same
// Execute.
TEyeDropRun::TEyeDropRun(TfrmMain& form, QAbstractButton* button)
    : QObject(&form)
    , F(form)
{
    setObjectName(QStringLiteral("EyeDropRun"));
    FAction = new QAction(QStringLiteral("Color Picker"), &form);
    FAction->setObjectName(QStringLiteral("atnEyeDrop"));
    FAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    FAction->setShortcutContext(Qt::WindowShortcut);
    form.addAction(FAction);
    connect(FAction, &QAction::triggered, this, &TEyeDropRun::Execute);
    if (button) {
        button->setEnabled(true);
        connect(button, &QAbstractButton::clicked, this, &TEyeDropRun::Execute);
    }
}

TEyeDropRun::~TEyeDropRun() = default;

int TEyeDropRun::Exec(QDialog& dialog)
{
    // When ExecHook is set it replaces the modal loop, and its return value stands for the dialog
    // result.
    return ExecHook ? ExecHook(dialog) : dialog.exec();
}

void TEyeDropRun::Execute()
{
    // The modal dialogs and the wait loop below keep processing events, so the shortcut or the
    // button can fire again during a run; this flag drops those calls.
    if (FRunning)
        return;
    FRunning = true;
    try {
        Run();
    } catch (const std::exception& e) {
        F.ShowMessage(QString::fromLocal8Bit(e.what()));
    }
    FRunning = false;
}

void TEyeDropRun::Run()
{
    // Where the screen cannot be read at all, say so before anything changes.
    if (!PlatformGivesScreenPixels(QGuiApplication::platformName())) {
        F.ShowMessage(QString::fromLatin1(MsgScreenUnreadable));
        return;
    }

    // Works on copies, so cancelling the settings dialog leaves the stored options as they were.
    TEyeDropState state{F.Options.EyeDropSampleWdt, F.Options.EyeDropZoom, F.Options.EyeDropStatusMode};
    bool hideMain = F.Options.EyeDropHideMainWin;
    bool showOptions = F.Options.EyeDropShowOptions;
    if (showOptions) {
        TfrmEyeDropSettings options(&F);
        options.SetState(state);
        options.SetHideMainWindow(hideMain);
        options.SetShowOptions(true);
        options.SetCtrlTipVisible(true);
        const QString helpFolder = F.HelpFolder();
        options.OnHelp = [this, helpFolder] {
            if (!ShowHelpContext(helpFolder, TfrmEyeDropSettings::HelpContext))
                F.ShowError(QStringLiteral("Help page %1 not found")
                                .arg(HelpPagePath(helpFolder, TfrmEyeDropSettings::HelpContext)));
        };
        // Cancel ends the run before the window is hidden or any option is stored.
        if (Exec(options) != QDialog::Accepted)
            return;
        state = options.State();
        hideMain = options.HideMainWindow();
        showOptions = options.ShowOptions();
    }

    // The main window comes back on its colour-selection page however the run ends.
    struct TRestore {
        TfrmMain& f;
        // Runs on every exit after this point, including the early return after a failed grab and
        // an exception on its way to Execute.
        ~TRestore()
        {
            f.ShowPage(TfrmMain::pgColorSelector);
            f.show();
            f.activateWindow();
        }
    } restore{F};

    if (hideMain) {
        F.hide();
        QEventLoop wait;
        // A local event loop waits HideDelay ms while still processing events, so the screen can
        // repaint without the window before the grab.
        QTimer::singleShot(HideDelay, &wait, &QEventLoop::quit);
        wait.exec();
    }

    std::optional<TDesktopGrab> grab = GrabHook ? GrabHook() : TfrmColorPicker::GrabDesktop();
    if (!grab || grab->IsEmpty()) {
        F.ShowMessage(QString::fromLatin1(MsgScreenUnreadable));
        return;
    }
    // Reached only with a usable grab, so a failed grab discards the choices made in the settings
    // dialog.
    F.Options.EyeDropSampleWdt = state.SampleWidth;
    F.Options.EyeDropZoom = state.Zoom;
    F.Options.EyeDropStatusMode = state.StatusMode;
    F.Options.EyeDropHideMainWin = hideMain;
    F.Options.EyeDropShowOptions = showOptions;

    TfrmColorPicker picker(std::move(*grab));
    picker.SetZoom(F.Options.EyeDropZoom);
    picker.SetSampleWidth(F.Options.EyeDropSampleWdt);
    picker.SetStatusMode(F.Options.EyeDropStatusMode);
    // The handler's close flag decides whether the picker ends after a pick.
    picker.CloseAfterPick = false;
    picker.OnColorPick = [this](TfrmColorPicker*, TColor color, bool& close, bool ctrlDown) {
        Pick(color, close, ctrlDown);
    };
    if (Exec(picker) == QDialog::Accepted) {
        // Changes made with the keys survive only a run that ended with a pick.
        F.Options.EyeDropZoom = picker.Zoom();
        F.Options.EyeDropSampleWdt = picker.SampleWidth();
        F.Options.EyeDropStatusMode = picker.StatusMode();
    }
}

void TEyeDropRun::Pick(TColor color, bool& close, bool ctrlDown)
{
    // Count and limit are read again at each pick, so a Ctrl run keeps adding colours until the
    // palette is full.
    const TEyeDropPick pick = EyeDropPickRule(F.SwatchPalette->Count(), F.SwatchPalette->MaxSwatches(), ctrlDown);
    if (pick.AddToPalette)
        F.Document->Document().AddPaletteColor(color);
    if (pick.SetBaseColor)
        F.ColorWheel->SetSelectionColor(color);
    close = pick.Close;
}
