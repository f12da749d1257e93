/*
 * Settings and history move through here: the window captures its values into FStored, the palette
 * document reads or writes them with the store, and the window applies what was read. Start-up
 * calls LoadSettings, exit calls SaveSettings.
 */
#include "MainDocument.h"

#include "CheckedStore.h"
#include "PaletteDocument.h"

#include <QSettings>

namespace {

std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
}

} // namespace

// FStartupMessage is initialised before FDocument, so it copies the host's callback before the
// host is moved; it falls back to ShowMessage.
TMainDocument::TMainDocument(TSwatchPalette* palette, QWidget* owner, TDocumentHost host, TDocumentWindow& window,
    const QString& historyFile)
    : QObject(owner)
    , FWindow(window)
    , FStartupMessage(host.ShowStartupMessage ? host.ShowStartupMessage : host.ShowMessage)
    , FDocument(std::make_unique<TPaletteDocument>(palette, owner, std::move(host)))
    , FHistoryFile(historyFile)
{
}

TMainDocument::~TMainDocument() = default;

void TMainDocument::FileUsed(const QString& fileName)
{
    FDocument->RecentFiles.Add(fileName);
}

void TMainDocument::LoadSettings()
{
    QString damaged;
    auto store = OpenCheckedStore(Store, damaged);
    // A damaged store is reported only when some message callback exists.
    if (!damaged.isEmpty() && FStartupMessage)
        FStartupMessage(damaged);
    // FStored is filled from the window before the document reads the store into it.
    FWindow.CaptureSettings(FStored);
    FLoaded = FDocument->LoadSettings(*store, FStored);
    FWindow.ApplySettings(FStored, *FLoaded);
}

void TMainDocument::LoadHistory()
{
    FDocument->LoadHistory(FHistoryFile);
}

void TMainDocument::SaveSettings()
{
    // Captured again, so only values some part captures change since start-up.
    FWindow.CaptureSettings(FStored);
    auto store = Store();
    FDocument->SaveSettings(*store, FStored, FHistoryFile);
}
