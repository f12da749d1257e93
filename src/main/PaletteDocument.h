#pragma once
// The palette as the main window's document: the undo history, the recent files, the
// scheme commands New, Open, Revert and Reopen, the palette commands and the settings
// values of parts that do not live in the window. The window supplies its services
// through TDocumentHost, so the document runs (and is tested) without the whole window.

#include "ColorHistory.h"
#include "PaletteOps.h"
#include "RecentFiles.h"
#include "SettingsStore.h"
#include "VariationsMirror.h"

#include <QMessageBox>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TSwatchPalette;

struct TDocumentHost {
    std::function<QString()> CurrentFile;
    std::function<QString()> FilePathTSCfile;
    std::function<void(const QString&)> SetFilePathTSCfile;
    // Reads a scheme into the palette (one change announced); true when it parsed.
    std::function<bool(const QString&)> ReadSchemeFile;
    // Save to the current file, or through Save As; false when cancelled or failed.
    std::function<bool()> SaveDocument;
    // Save As; false when cancelled or failed.
    std::function<bool()> SaveDocumentAs;
    std::function<void(const QString&)> SetCurrentFile;
    std::function<void(const QString&)> SetCaption;
    // A warning box with "OK".
    std::function<void(const QString&)> ShowMessage;
    // A file found damaged at start-up: shown once the window is up, without waiting for
    // an answer (ShowMessage when not given).
    std::function<void(const QString&)> ShowStartupMessage;
    // The error display: status panel 0 and the error sound (ShowMessage when not given).
    std::function<void(const QString&)> ShowError;
    // A warning question with the given buttons.
    std::function<QMessageBox::StandardButton(const QString&, QMessageBox::StandardButtons)> Ask;
    // The open dialog: the chosen file, empty for Cancel.
    std::function<QString(const QString& folder)> ChooseOpenFile;
    std::function<void(TColor)> SetBaseColor;
    std::function<void()> ResetTestPatterns;
    // After a recorded palette change: refresh the composer, tell the companions.
    std::function<void()> PaletteChanged;
    // After undo or redo: the palette-changed broadcast.
    std::function<void()> PaletteRestored;
    // The matching swatches: their colours and the selected one (0-based, -1 none).
    std::function<std::vector<TColor>()> MatchingColors;
    std::function<int()> MatchingSelected;
};

// The window's caption with a document: "Tintora 2", followed by " - " and the file's
// path when there is one.
inline const char* const DocumentCaption = "Tintora 2";
QString DocumentCaptionFor(const QString& fileName);

inline constexpr const char* MsgSaveChanges = "Palette has changed. Save?";
inline constexpr const char* MsgRevert = "Do you want to revert to the last saved version of this document?";
inline constexpr const char* MsgAlreadyOpen = "'%1' is already open.";
inline constexpr const char* MsgRevertOpen = "Do you want to revert to the last saved version?";

class TPaletteDocument : public QObject {
    Q_OBJECT
public:
    TPaletteDocument(TSwatchPalette* palette, QWidget* window, TDocumentHost host);
    ~TPaletteDocument() override;

    TColorHistory History;
    TRecentFiles RecentFiles;
    // The variations' base colours; replace with the view when there is one.
    TVariationsMirror* Variations = &FNoVariations;
    // The view comes (it may be created after the palette has colours): it takes the
    // palette's colours and then follows every change.
    void AttachVariations(TVariationsMirror* view);

    // Start-up and exit. The window moves its own values between itself and `settings`.
    TSettingsLoad LoadSettings(QSettings& store, TMainSettings& settings);
    void SaveSettings(QSettings& store, TMainSettings& settings, const QString& historyFile);
    // Loads the history file when it exists, showing the reader's messages.
    void LoadHistory(const QString& historyFile);
    // The palette's colours into the palette and the variations, as one announced change.
    void RestorePalette(const std::vector<TColor>& colors);

    // Appends a colour to the palette and the variations (nothing when the palette is full).
    void AddPaletteColor(TColor c);
    // Clears the palette and the variations and adds the colours to both (the caller
    // brackets the palette in an update).
    void ReplaceColors(const std::vector<TColor>& colors);

    // Scheme commands.
    void New();
    void Open();
    void Save();
    void SaveAs();
    void Revert();
    void Reopen(int index);
    // Undo and redo: the snapshot replaces the palette silently.
    void Undo();
    void Redo();

    // Palette commands (the actions call these; each checks its own enabling rule).
    void AddColor();
    void AddAllColors(bool replace);
    void ActivateColor();
    void DeleteColor();
    void ClearAll();
    void ClearFromCurrent();
    void SortColors(int kind);
    void RemoveDuplicates();
    void RemoveSimilar();
    void SnapColors(bool webSmart);
    void PasteHexValue();
    // Double-clicks on a palette swatch and on the matching swatches.
    void PaletteDoubleClick();
    void MatchingDoubleClick(Qt::KeyboardModifiers modifiers);

    // Drops on the palette strip: a swatch of the strip moved to position `to`, and colours
    // from another view dropped on swatch `target` (0: the empty slot).
    void MoveSwatch(int from, int to);
    void DropColors(int target, const TPaletteDrop& drop, Qt::KeyboardModifiers modifiers);

    // Copies `colors` into the palette's list without announcing it (sorting, filters, the
    // similar-colours preview), repaints and rebuilds the variations.
    void WritePaletteList(const TRichColorList& colors);

    // Sets the host's hooks for recorded changes and for undo/redo (the message bus).
    void SetPaletteHooks(std::function<void()> changed, std::function<void()> restored)
    {
        FHost.PaletteChanged = std::move(changed);
        FHost.PaletteRestored = std::move(restored);
    }

    // The commands, for menus and shortcuts; their enabled state follows UpdateActions.
    QAction* Action(const char* name) const;
    QList<QAction*> Actions() const;
    QMenu* ReopenMenu() const { return FReopenMenu.get(); }
    void UpdateActions();

    // Reads the clipboard's text for the enabling of "Paste Hex Color Value" (the system
    // clipboard unless replaced). Read when the clipboard changes and when the program
    // becomes active, never on a palette change.
    std::function<QString()> ClipboardText;
    void UpdatePasteAction();

    // Replaces the similar-colours dialog in tests: gets the starting list and a preview
    // callback; returns true for "Ok".
    std::function<bool(const TRichColorList&, const std::function<void(const TSimilarity&)>&)> SimilarDialogHook;

signals:
    // A change was recorded in the history, or undo/redo put an earlier palette back.
    void PaletteEdited();

private:
    // Runs a scheme command: an error it raises goes to the error display, and the
    // commands' enabling follows what the command left.
    void RunSchemeCommand(const std::function<void()>& command);
    bool AskToSave(bool forNew);
    void RecordSnapshot();
    void ApplySnapshot(const TRichColorList* snapshot);
    void RebuildVariations();
    void RebuildReopenMenu();
    QAction* MakeAction(const char* name, const QString& text, const QKeySequence& key, void (TPaletteDocument::*run)());

    TSwatchPalette* FPalette;
    QWidget* FWindow;
    TDocumentHost FHost;
    TVariationsMirror FNoVariations;
    std::unique_ptr<QMenu> FReopenMenu;
    std::vector<QAction*> FActions;
    bool FPasteEnabled = false;
};
