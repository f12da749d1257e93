#pragma once
// The "Formula Editor" window: a modeless manager over one formula file. It lists the
// formulas with their colours for a base colour and offers the file commands (new, open,
// revert, save, save as, import, export) and the formula commands (new, duplicate, edit,
// delete, move up, move down). At most one exists; FormulaManager() finds it.

#include "ColorFormula.h"
#include "ColorTypes.h"

#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <map>

class QAction;
class QDialog;
class TColPickPopup;
class TColorSwatchButton;
class TFormulaGrid;

class TfrmFormulaMgr : public QMainWindow {
    Q_OBJECT
public:
    // (manager, file name): called after every write of a file by Save or Save As.
    using TFileSavedEvent = std::function<void(TfrmFormulaMgr* sender, const QString& fileName)>;

    static constexpr int HelpContext = 2500;

    explicit TfrmFormulaMgr(QWidget* parent = nullptr);
    ~TfrmFormulaMgr() override;

    TColorFormulaList ColorFormulaList;
    // The file last loaded or saved: the target of Save and Revert.
    QString CurrentFile;
    bool ListModified = false;
    // The Open and Import dialogs start here.
    QString OpenFolder;
    TFileSavedEvent OnFileSaved;
    // Opens a help topic by context number (the opener provides its help pages).
    std::function<void(int context)> OnHelp;

    // The base with which the list shows formula colours and the editor's test starts.
    TColor PreviewColor() const;
    void SetPreviewColor(TColor c);

    // With unsaved changes asks "Save changes to <file>?" (Yes runs Save). False for
    // Cancel, and when Yes did not save (the save was cancelled or failed).
    bool AskSaveChanges();
    // Unless AskSaveChanges gives false, reads the file into the list. A file that fails
    // to load (a parse error or a formula that cannot be read) leaves the list and the
    // file name as they were and shows the reader's messages. False when nothing loaded.
    bool LoadFile(const QString& fileName);

    // The actions by name ("atnFileNew" ...).
    QAction* Action(const QString& name) const;
    // Re-evaluates every action's enabled state (after each command and selection change).
    void UpdateActions();
    // The selected row of the grid.
    int SelectedRow() const;
    void SelectRow(int row);

    // The command effects (the actions run these).
    void atnFileNewExecute();
    void atnFileOpenExecute();
    void atnFileRevertExecute();
    void atnFileSaveExecute();
    void atnFileSaveAsExecute();
    void atnFileImportExecute();
    void atnFileExportExecute();
    void atnFileCloseExecute();
    void atnFormulaNewExecute();
    void atnFormulaDuplicateExecute();
    void atnFormulaEditExecute();
    void atnFormulaDeleteExecute();
    void atnFormulaMoveUpExecute();
    void atnFormulaMoveDownExecute();
    void atnHelpFormulaEditorExecute();

    // Replaceable for tests: questions (text, buttons) -> answer; messages; the open and
    // save dialogs (chosen file, empty for Cancel); running a modal dialog (the editor and
    // the export/import dialog).
    std::function<QMessageBox::StandardButton(const QString&, QMessageBox::StandardButtons)> QuestionHook;
    std::function<void(const QString&)> MessageHook;
    std::function<QString(const QString& folder)> OpenDialogHook;
    std::function<QString()> SaveDialogHook;
    std::function<int(QDialog&)> ExecHook;

    TFormulaGrid* grdFormulas = nullptr;
    TColorSwatchButton* btnBaseColor = nullptr;
    TColPickPopup* BaseColorPopup = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CreateActions();
    void CreateMenusAndToolBar();
    void PopupBaseColor();
    // The list changed: ListModified, rows, the row to select, repaint.
    void ListChanged(int selectRow);
    bool Save();
    bool SaveAs();
    bool WriteFile(const QString& fileName);
    QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons);
    void ShowMessage(const QString& text);
    int RunDialog(QDialog& dialog);

    std::map<QString, QAction*> FActions;
    std::map<QAction*, std::function<bool()>> FEnabled;
};

// The open manager, nullptr when none.
TfrmFormulaMgr* FormulaManager();

// Brings the open manager forward (restoring it when minimized) or creates it with these
// settings and shows it. An open manager keeps the OnFileSaved of its creator.
TfrmFormulaMgr* OpenFormulaManager(QWidget* parent, TColor previewColor, const QString& openFolder,
                                   TfrmFormulaMgr::TFileSavedEvent onFileSaved);
