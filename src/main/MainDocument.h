#pragma once
// The palette document in the main window: creates the document, its commands, the drag
// and drop, and moves the window's state to and from the settings store at start and exit.

#include "SettingsStore.h"

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class TColorDragDrop;
class TPaletteDocument;
class TfrmMain;

class TMainDocument : public QObject {
    Q_OBJECT
public:
    explicit TMainDocument(TfrmMain& form);
    ~TMainDocument() override;

    TPaletteDocument& Document() const { return *FDocument; }
    TColorDragDrop& DragDrop() const { return *FDragDrop; }
    QString HistoryFile() const;

    // Start-up: the settings (then the file association check) before the window's
    // later steps, and what follows the formula list (saved formula, history file).
    void LoadSettings();
    void FinishStartup();
    // Exit: the settings and then the history file.
    void SaveSettings();
    // A scheme was opened or saved under this name.
    void FileUsed(const QString& fileName);

private:
    TMainSettings Capture() const;
    void Apply(const TMainSettings& s, const TSettingsLoad& load);
    void CheckFileAssociation();
    void BuildPaletteMenu();

    TfrmMain& F;
    std::unique_ptr<TPaletteDocument> FDocument;
    TColorDragDrop* FDragDrop = nullptr;
    // The values of parts that keep them outside the window, as read, so they survive.
    TMainSettings FStored;
    QMenu* FPaletteMenu = nullptr;
};
