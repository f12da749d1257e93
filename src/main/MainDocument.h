#pragma once
// The palette document of the main window: creates the palette document with its
// commands, and moves the window's state to and from the settings store at start and
// exit. It knows the window only through TDocumentWindow: the window and its pages
// capture and apply their own values, so the document depends on none of their controls.

#include "SettingsStore.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class TPaletteDocument;
class TSwatchPalette;
struct TDocumentHost;

// What the window offers the document for the settings.
class TDocumentWindow {
public:
    virtual ~TDocumentWindow() = default;
    // Writes the values of the window and its pages into `s`.
    virtual void CaptureSettings(TMainSettings& s) const = 0;
    // Takes the values read at start-up.
    virtual void ApplySettings(const TMainSettings& s, const TSettingsLoad& load) = 0;
};

class TMainDocument : public QObject {
    Q_OBJECT
public:
    // `owner` parents the commands; `historyFile` is where the undo history is kept.
    TMainDocument(TSwatchPalette* palette, QWidget* owner, TDocumentHost host, TDocumentWindow& window,
        const QString& historyFile);
    ~TMainDocument() override;

    TPaletteDocument& Document() const { return *FDocument; }
    QString HistoryFile() const { return FHistoryFile; }
    // The values as read at start-up (and captured again at exit).
    const TMainSettings& Stored() const { return FStored; }
    // What reading the store found; empty until LoadSettings has run.
    const std::optional<TSettingsLoad>& Loaded() const { return FLoaded; }

    // Start-up: reads the store and hands the values to the window.
    void LoadSettings();
    // Loads the undo history file when it exists; throws when it cannot be read.
    void LoadHistory();
    // Exit: the settings and then the history file.
    void SaveSettings();
    // A scheme was opened or saved under this name.
    void FileUsed(const QString& fileName);

private:
    TDocumentWindow& FWindow;
    std::function<void(const QString&)> FStartupMessage;
    std::unique_ptr<TPaletteDocument> FDocument;
    QString FHistoryFile;
    // The values as read, so values no part captures survive to the next exit.
    TMainSettings FStored;
    std::optional<TSettingsLoad> FLoaded;
};
