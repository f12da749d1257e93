#include "MainBus.h"

#include "BusNames.h"
#include "InstanceGuard.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "MessageBus.h"
#include "PaletteDocument.h"
#include "PaletteRecord.h"
#include "ProgramStart.h"
#include "SwatchPalette.h"

#include <QTimer>

namespace {

// With TINTORA_TEST_BUS set, the whole-program tests drive the palette through the bus: a
// palette record becomes one recorded palette change, and this message undoes one.
constexpr QLatin1StringView TestUndoMessage{"TINTORA_TEST_UNDO"};

// The window's EnableTrayIcon option (recorded in memory, written when the window closes).
bool& TrayIconOption(TfrmMain& form)
{
    return form.Options.EnableTrayIcon;
}

} // namespace

TMainBus::TMainBus(TfrmMain& form, std::unique_ptr<TMessageBus> bus)
    : QObject(&form)
    , F(form)
    , FDocument(form.Document.get())
    , FBus(std::move(bus))
{
    FBus->OnMessage = [this](const QString& message, const QString& sender) { HandleMessage(message, sender); };
    if (!qEnvironmentVariableIsEmpty("TINTORA_TEST_BUS"))
        FBus->OnPalette = [this](const QString& text, const QString&) { ApplyTestPalette(text); };
    F.Document->Document().SetPaletteHooks([this] { PushPalette(); }, [this] { BroadcastPaletteChanged(); });
    // At the end of the window's creation, once the event loop runs (a lock file is synced
    // to disk, which the first paint need not wait for).
    QTimer::singleShot(0, this, [this] {
        FWindowMutex = std::make_unique<TWindowMutex>(FBus->Folder(), QString(TintoraInstance.WindowMutex));
        LaunchTray();
    });
}

TMainBus::~TMainBus()
{
    if (FDocument)
        FDocument->Document().SetPaletteHooks({}, {});
}

void TMainBus::HandleMessage(const QString& message, const QString& sender)
{
    if (message == WM_TINTORA_REQ_PAL) {
        if (!sender.isEmpty())
            SendPaletteTo(sender);
    } else if (message == WM_TINTORA_ENABLE_TRAY) {
        TrayIconOption(F) = true;
    } else if (message == WM_TINTORA_DISABLE_TRAY) {
        TrayIconOption(F) = false;
    } else if (message == TintoraInstance.Message) {
        if (F.isMinimized())
            F.showNormal();
        F.show();
        F.raise();
        F.activateWindow();
    } else if (message == WM_TINTORA_EXIT_MAIN) {
        F.close();
    } else if (message == TestUndoMessage && FBus->OnPalette) {
        F.Document->Document().Undo();
    }
}

void TMainBus::SendPaletteTo(const QString& target)
{
    const bool sent = FBus->SendPalette(target, PaletteCopyData(F.SwatchPalette->Colors().Colors()));
    BusTrace(QStringLiteral("palette to %1 %2").arg(target, sent ? QStringLiteral("applied") : QStringLiteral("not delivered")));
}

void TMainBus::PushPalette()
{
    for (QLatin1StringView target : {EndpointNookling, EndpointRibbonet})
        if (FBus->Answers(QString(target)))
            SendPaletteTo(QString(target));
}

void TMainBus::BroadcastPaletteChanged()
{
    FBus->Broadcast(QString(WM_TINTORA_PAL_GHG));
}

void TMainBus::LaunchTray()
{
    if (!TrayIconOption(F)) {
        FBus->Broadcast(QString(WM_TINTORA_EXIT_TRAY));
        return;
    }
    if (FBus->Answers(QString(EndpointNookling)))
        return;
    const QString error = StartProgram(NooklingExe);
    if (!error.isEmpty())
        F.ShowMessage(error);
}

void TMainBus::ApplyTestPalette(const QString& text)
{
    F.SwatchPalette->BeginUpdate();
    F.Document->Document().ReplaceColors(PaletteTextColors(text));
    F.SwatchPalette->EndUpdate(false);
}

void AttachMainBus(TfrmMain& form, std::unique_ptr<TMessageBus> bus)
{
    new TMainBus(form, std::move(bus));
}
