/*
 * Runs the single formula manager window: a grid over the window's own formula list, file commands
 * that load, save, import and export it, and formula commands that add, edit, duplicate, delete
 * and reorder entries through the edit dialog. Each command is a row in ActionDefs that
 * CreateActions turns into a QAction whose handler runs the member, shows any std::exception as a
 * message and re-evaluates the enabling rules. List edits go through ListChanged, which marks the
 * list modified, resyncs the grid and selects a row; loading and saving clear the flag, and
 * AskSaveChanges guards the steps that would discard it. Dialogs, questions and messages pass
 * through hooks so they can be answered without windows.
 */
#include "FormulaMgr.h"

#include "FormulaEdit.h"
#include "FormulaFile.h"
#include "FormulaExport.h"
#include "FormulaFileDialogs.h"
#include "FormulaGrid.h"
#include "FormulaListEdit.h"

#include "ColPickForm.h"
#include "ColPickPopup.h"
#include "ColorSwatchButton.h"
#include "ColorWheel.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolBar>

#include <algorithm>

namespace {

// A function-local static; the QPointer turns null by itself when the window is destroyed, so a
// deleted manager is never returned.
QPointer<TfrmFormulaMgr>& TheManager()
{
    static QPointer<TfrmFormulaMgr> manager;
    return manager;
}

bool HasFormulas(const TfrmFormulaMgr& m)
{
    return m.ColorFormulaList.Count() > 0;
}

bool HasRoom(const TfrmFormulaMgr& m)
{
    // MaxElements caps the list; New and Duplicate are disabled at the cap.
    return m.ColorFormulaList.Count() < m.ColorFormulaList.MaxElements;
}

// The manager's commands: name, caption, hint, shortcut, effect and enabling rule
// (nullptr: always).
struct TActionDef {
    const char* name;
    const char* caption;
    const char* hint;
    const char* shortcut;
    // The member the action's handler runs through this pointer.
    void (TfrmFormulaMgr::*execute)();
    bool (*enabled)(const TfrmFormulaMgr&);
};

// Menus and the tool bar place actions by name through FileMenu, FormulaMenu and ToolBarItems, so
// a renamed entry must be renamed there too. Revert needs both a current file and unsaved changes;
// Move Down is bounded by the grid's row count, which is at least one even for an empty list.
const TActionDef ActionDefs[] = {
    {"atnFileNew", "New", "New Formula File", "", &TfrmFormulaMgr::atnFileNewExecute, nullptr},
    {"atnFileOpen", "Open", "Open Formula File", "Ctrl+O", &TfrmFormulaMgr::atnFileOpenExecute, nullptr},
    {"atnFileRevert", "Revert", "Revert to Saved Version", "", &TfrmFormulaMgr::atnFileRevertExecute,
     [](const TfrmFormulaMgr& m) { return !m.CurrentFile.isEmpty() && m.ListModified; }},
    {"atnFileSave", "Save", "", "Ctrl+S", &TfrmFormulaMgr::atnFileSaveExecute,
     [](const TfrmFormulaMgr& m) { return HasFormulas(m) && m.ListModified; }},
    {"atnFileSaveAs", "Save As...", "", "", &TfrmFormulaMgr::atnFileSaveAsExecute, HasFormulas},
    {"atnFileImport", "Import...", "Import Color Formulas", "", &TfrmFormulaMgr::atnFileImportExecute, nullptr},
    {"atnFileExport", "Export...", "Export Color Formulas", "", &TfrmFormulaMgr::atnFileExportExecute, HasFormulas},
    {"atnFileClose", "Close", "", "Ctrl+X", &TfrmFormulaMgr::atnFileCloseExecute, nullptr},
    {"atnFormulaNew", "New...", "New", "Ins", &TfrmFormulaMgr::atnFormulaNewExecute, HasRoom},
    {"atnFormulaDuplicate", "Duplicate", "Duplicate", "Ctrl+D", &TfrmFormulaMgr::atnFormulaDuplicateExecute,
     [](const TfrmFormulaMgr& m) { return HasFormulas(m) && HasRoom(m); }},
    {"atnFormulaEdit", "Edit...", "Edit", "Ctrl+E", &TfrmFormulaMgr::atnFormulaEditExecute, HasFormulas},
    {"atnFormulaDelete", "Delete", "Delete", "Del", &TfrmFormulaMgr::atnFormulaDeleteExecute, HasFormulas},
    {"atnFormulaMoveUp", "Move Up", "Move Up", "Ctrl+Up", &TfrmFormulaMgr::atnFormulaMoveUpExecute,
     [](const TfrmFormulaMgr& m) { return m.SelectedRow() > 0; }},
    {"atnFormulaMoveDown", "Move Down", "Move Down", "Ctrl+Down", &TfrmFormulaMgr::atnFormulaMoveDownExecute,
     [](const TfrmFormulaMgr& m) { return m.SelectedRow() >= 0 && m.SelectedRow() < m.grdFormulas->rowCount() - 1; }},
    {"atnHelpFormulaEditor", "Formula Editor Help", "", "F1", &TfrmFormulaMgr::atnHelpFormulaEditorExecute, nullptr},
};

// Menus and tool bar by action name; "-" is a separator.
const char* const FileMenu[] = {"atnFileNew", "atnFileOpen", "atnFileRevert", "-", "atnFileSave", "atnFileSaveAs",
                                "-", "atnFileImport", "atnFileExport", "-", "atnFileClose"};
const char* const FormulaMenu[] = {"atnFormulaNew", "atnFormulaDuplicate", "atnFormulaEdit", "atnFormulaDelete", "-",
                                   "atnFormulaMoveUp", "atnFormulaMoveDown"};
// The tool bar ends with a separator, after which CreateMenusAndToolBar adds the base-colour
// button.
const char* const ToolBarItems[] = {"atnFileOpen", "atnFileSave", "atnFileRevert", "-", "atnFormulaNew",
                                    "atnFormulaDuplicate", "atnFormulaEdit", "atnFormulaDelete", "-",
                                    "atnFormulaMoveUp", "atnFormulaMoveDown", "-"};

} // namespace

// Null while no manager window exists.
TfrmFormulaMgr* FormulaManager()
{
    return TheManager();
}

// A second call only brings the existing window forward and returns it; the new preview colour,
// folder and callback are not applied to it.
TfrmFormulaMgr* OpenFormulaManager(QWidget* parent, TColor previewColor, const QString& openFolder,
                                   TfrmFormulaMgr::TFileSavedEvent onFileSaved)
{
    if (TfrmFormulaMgr* m = TheManager()) {
        if (m->isMinimized())
            m->showNormal();
        m->raise();
        m->activateWindow();
        return m;
    }
    auto* m = new TfrmFormulaMgr(parent);
    // The window is deleted once a close is accepted, and the registry's QPointer then becomes
    // null.
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->SetPreviewColor(previewColor);
    m->OpenFolder = openFolder;
    m->OnFileSaved = std::move(onFileSaved);
    m->show();
    return m;
}

TfrmFormulaMgr::TfrmFormulaMgr(QWidget* parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmFormulaMgr"));
    setWindowTitle(QStringLiteral("Formula Editor"));
    // Only the first live manager registers itself; OpenFormulaManager reuses that one.
    if (!TheManager())
        TheManager() = this;

    grdFormulas = new TFormulaGrid(this);
    // The grid reads the list in place, so changes to ColorFormulaList need SyncRows or a repaint
    // to show.
    grdFormulas->Formulas = &ColorFormulaList;
    setCentralWidget(grdFormulas);
    btnBaseColor = new TColorSwatchButton(this);
    btnBaseColor->setObjectName(QStringLiteral("btnBaseColor"));
    btnBaseColor->setToolTip(QStringLiteral("Base Color"));
    btnBaseColor->setFixedSize(32, 22);
    btnBaseColor->SetSelectionColor(grdFormulas->PreviewColor());
    btnBaseColor->OnClick = [this](TColorButton*) { PopupBaseColor(); };
    BaseColorPopup = new TColPickPopup(this);

    CreateActions();
    CreateMenusAndToolBar();
    connect(grdFormulas, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
    // A double-click on a row with no formula, such as the blank row of an empty list, does
    // nothing.
    connect(grdFormulas, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (ColorFormulaList.Items(row))
            atnFormulaEditExecute();
    });
    resize(720, 420);
    UpdateActions();
}

// Clears the registry only when this instance is the registered one.
TfrmFormulaMgr::~TfrmFormulaMgr()
{
    if (TheManager() == this)
        TheManager() = nullptr;
}

void TfrmFormulaMgr::CreateActions()
{
    for (const TActionDef& def : ActionDefs) {
        auto* a = new QAction(QString::fromLatin1(def.caption), this);
        a->setObjectName(QString::fromLatin1(def.name));
        // An empty hint falls back to the caption; emptiness is tested by the first character, so
        // hint and shortcut must not be null.
        a->setToolTip(QString::fromLatin1(*def.hint ? def.hint : def.caption));
        if (*def.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut)));
        // The shortcuts act anywhere in this window but not in other windows.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        const auto execute = def.execute;
        connect(a, &QAction::triggered, this, [this, execute] {
            // Errors never leave the handler: they are shown.
            try {
                (this->*execute)();
            } catch (const std::exception& e) {
                ShowMessage(QString::fromLocal8Bit(e.what()));
            }
            // Enabling is refreshed after every command, including one that threw.
            UpdateActions();
        });
        FActions[a->objectName()] = a;
        if (def.enabled) {
            const auto rule = def.enabled;
            // Actions without a rule get no FEnabled entry, so UpdateActions never changes them.
            FEnabled[a] = [this, rule] { return rule(*this); };
        }
    }
}

void TfrmFormulaMgr::CreateMenusAndToolBar()
{
    // Walks a name list, turning "-" into a separator and any other name into the action looked up
    // by Action.
    const auto fill = [this](auto&& add, auto&& separator, const auto& names) {
        for (const char* name : names) {
            if (QLatin1String(name) == QLatin1String("-"))
                separator();
            else
                add(Action(QString::fromLatin1(name)));
        }
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    fill([file](QAction* a) { file->addAction(a); }, [file] { file->addSeparator(); }, FileMenu);
    QMenu* formula = menuBar()->addMenu(QStringLiteral("F&ormula"));
    formula->setObjectName(QStringLiteral("mnuFormula"));
    fill([formula](QAction* a) { formula->addAction(a); }, [formula] { formula->addSeparator(); }, FormulaMenu);
    QToolBar* bar = addToolBar(QStringLiteral("Formula Editor"));
    bar->setObjectName(QStringLiteral("tbMain"));
    bar->setMovable(false);
    fill([bar](QAction* a) { bar->addAction(a); }, [bar] { bar->addSeparator(); }, ToolBarItems);
    bar->addWidget(btnBaseColor);
}

QAction* TfrmFormulaMgr::Action(const QString& name) const
{
    const auto it = FActions.find(name);
    return it == FActions.end() ? nullptr : it->second;
}

void TfrmFormulaMgr::UpdateActions()
{
    for (const auto& [action, rule] : FEnabled)
        action->setEnabled(rule());
}

int TfrmFormulaMgr::SelectedRow() const
{
    return grdFormulas->Row();
}

void TfrmFormulaMgr::SelectRow(int row)
{
    grdFormulas->SelectRow(row);
    UpdateActions();
}

TColor TfrmFormulaMgr::PreviewColor() const
{
    return grdFormulas->PreviewColor();
}

// Keeps the grid and the swatch button showing the same colour; the grid repaints only if the
// colour changed.
void TfrmFormulaMgr::SetPreviewColor(TColor c)
{
    grdFormulas->SetPreviewColor(c);
    btnBaseColor->SetSelectionColor(c);
}

// The popup object is reused, so each opening sets all its options again; every colour change it
// reports goes straight to SetPreviewColor.
void TfrmFormulaMgr::PopupBaseColor()
{
    TColPickPopup& p = *BaseColorPopup;
    p.SetAlignControl(btnBaseColor);
    p.Title = QStringLiteral("Base Color");
    p.FormMode = fmColorPicker;
    p.ShowModeBtns = false;
    p.ContinuousUpdate = true;
    p.ColorValueFormat = cfHSB;
    p.ColorModel = cmHSB;
    p.SelectionColor = PreviewColor();
    p.OnColorChange = [this](TColPickPopup*, TColor c, int) { SetPreviewColor(c); };
    p.Popup();
}

// The flag is set before SelectRow, whose UpdateActions call then sees the list as modified.
void TfrmFormulaMgr::ListChanged(int selectRow)
{
    ListModified = true;
    grdFormulas->SyncRows();
    SelectRow(selectRow);
}

// True lets the caller go on: nothing unsaved, the user answered No, or the save succeeded; Cancel
// or a failed or cancelled save gives false.
bool TfrmFormulaMgr::AskSaveChanges()
{
    if (!ListModified)
        return true;
    const QString name = QFileInfo(CurrentFile).fileName();
    switch (Ask(QStringLiteral("Save changes to %1?").arg(name), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

// On failure each message is shown beneath the file name, and CurrentFile and ListModified stay as
// they were.
bool TfrmFormulaMgr::LoadFile(const QString& fileName)
{
    if (!AskSaveChanges())
        return false;
    QStringList messages;
    if (!ReplaceFromFile(ColorFormulaList, fileName, messages)) {
        for (const QString& m : messages)
            ShowMessage(QStringLiteral("%1\n\n%2").arg(fileName, m));
        return false;
    }
    for (int i = 0; i < ColorFormulaList.Count(); ++i)
        ColorFormulaList.Items(i)->TransferMode = true;
    CurrentFile = fileName;
    ListModified = false;
    grdFormulas->SyncRows();
    // Row 0 is selected even for an empty file, where it is the grid's blank row.
    SelectRow(0);
    return true;
}

// Returns false after showing the error; the file name and flag are left to the caller.
bool TfrmFormulaMgr::WriteFile(const QString& fileName)
{
    try {
        ColorFormulaList.SaveToFile(fileName);
    } catch (const std::exception& e) {
        ShowMessage(QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

bool TfrmFormulaMgr::Save()
{
    // Without a file name Save turns into Save As, so the user is asked for one.
    if (CurrentFile.isEmpty())
        return SaveAs();
    if (!WriteFile(CurrentFile))
        return false;
    ListModified = false;
    if (OnFileSaved)
        OnFileSaved(this, CurrentFile);
    return true;
}

bool TfrmFormulaMgr::SaveAs()
{
    const QString name = SaveDialogHook ? SaveDialogHook() : AskSaveFormulaFile(this, QString());
    // A cancelled dialog and a failed write both return false and keep the old file name and flag.
    if (name.isEmpty() || !WriteFile(name))
        return false;
    CurrentFile = name;
    ListModified = false;
    if (OnFileSaved)
        OnFileSaved(this, CurrentFile);
    return true;
}

void TfrmFormulaMgr::atnFileNewExecute()
{
    if (!AskSaveChanges())
        return;
    ColorFormulaList.Clear();
    ListModified = false;
    // The next Save asks for a name instead of writing the empty list over the old file.
    CurrentFile.clear();
    grdFormulas->viewport()->update();
}

void TfrmFormulaMgr::atnFileOpenExecute()
{
    if (!AskSaveChanges())
        return;
    // An empty name from a cancelled dialog loads nothing.
    const QString name = OpenDialogHook ? OpenDialogHook(OpenFolder) : AskOpenFormulaFile(this, OpenFolder);
    if (!name.isEmpty())
        LoadFile(name);
}

void TfrmFormulaMgr::atnFileRevertExecute()
{
    // Revert is enabled only with a current file, so LoadFile gets a real name.
    if (Ask(QStringLiteral("Revert to saved version?"), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        LoadFile(CurrentFile);
}

void TfrmFormulaMgr::atnFileSaveExecute()
{
    Save();
}

void TfrmFormulaMgr::atnFileSaveAsExecute()
{
    SaveAs();
}

void TfrmFormulaMgr::atnFileImportExecute()
{
    const QString name = OpenDialogHook ? OpenDialogHook(OpenFolder) : AskOpenFormulaFile(this, OpenFolder);
    if (name.isEmpty())
        return;
    TfrmFormulaExpImp dialog(TfrmFormulaExpImp::mdImport, this);
    QStringList messages;
    // A failed load without messages still reports one generic message; the dialog is shown
    // whenever any formulas were read.
    if (!dialog.ColorFormulaList.LoadFromFile(name, false, &messages) && messages.isEmpty())
        messages << FormulaParseFailedMessage;
    for (const QString& m : messages)
        ShowMessage(QStringLiteral("%1\n\n%2").arg(name, m));
    if (dialog.ColorFormulaList.Count() == 0)
        return;
    dialog.ListTitles();
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    // Marks where the appended formulas start so only they get TransferMode.
    const int first = ColorFormulaList.Count();
    // A zero count means nothing was added, and the list stays unmodified.
    if (AppendFormulas(ColorFormulaList, dialog.ColorFormulaList) == 0)
        return;
    for (int i = first; i < ColorFormulaList.Count(); ++i)
        ColorFormulaList.Items(i)->TransferMode = true;
    // The selection goes back to row 0, not to the imported formulas.
    ListChanged(0);
}

void TfrmFormulaMgr::atnFileExportExecute()
{
    TfrmFormulaExpImp dialog(TfrmFormulaExpImp::mdExport, this);
    // The dialog works on a copy, so its trimming after a successful write never touches the
    // manager's list.
    dialog.ColorFormulaList.Assign(ColorFormulaList);
    dialog.ListTitles();
    // Passing the hooks on lets one test answer both the manager and the dialog's save prompt and
    // error.
    dialog.SaveDialogHook = SaveDialogHook;
    dialog.MessageHook = MessageHook;
    RunDialog(dialog);
}

void TfrmFormulaMgr::atnFileCloseExecute()
{
    close();
}

void TfrmFormulaMgr::atnFormulaNewExecute()
{
    if (!HasRoom(*this))
        return;
    TfrmFormulaEdit editor(this);
    editor.LoadFormula();
    // The default title is one past the current count, e.g. "Formula 4" for a list of three.
    editor.edcFormulaTitle->setText(QStringLiteral("Formula %1").arg(ColorFormulaList.Count() + 1));
    if (RunDialog(editor) != QDialog::Accepted)
        return;
    TColorFormula* f = ColorFormulaList.Add();
    // If Add returns null the accepted edit is dropped.
    if (!f)
        return;
    f->Assign(editor.ColorFormula);
    f->TransferMode = true;
    // The new formula is the last, so its row is selected.
    ListChanged(ColorFormulaList.Count() - 1);
}

void TfrmFormulaMgr::atnFormulaDuplicateExecute()
{
    // A negative index means nothing was copied, and the list stays unmodified.
    const int index = DuplicateFormula(ColorFormulaList, SelectedRow());
    if (index >= 0)
        ListChanged(index);
}

void TfrmFormulaMgr::atnFormulaEditExecute()
{
    const int row = SelectedRow();
    TColorFormula* f = ColorFormulaList.Items(row);
    if (!f)
        return;
    TfrmFormulaEdit editor(this);
    // The editor works on a copy; the list's formula changes only on OK.
    editor.ColorFormula.Assign(*f);
    editor.edcFormulaTitle->setText(f->Title);
    editor.memoDescription->setPlainText(f->Description);
    // The test wheel starts at the manager's preview colour.
    editor.ColorWheel->SetSelectionColor(PreviewColor());
    editor.LoadFormula();
    if (RunDialog(editor) != QDialog::Accepted)
        return;
    f->Assign(editor.ColorFormula);
    ListChanged(row);
}

void TfrmFormulaMgr::atnFormulaDeleteExecute()
{
    const int row = SelectedRow();
    if (!ColorFormulaList.Items(row))
        return;
    if (Ask(QStringLiteral("Delete selected formula?"), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    ColorFormulaList.Delete(row);
    // Keeps the same row, or the new last row when the last was deleted: with 3 formulas and row 2
    // deleted, min(2, 1) = 1; deleting the only formula gives row 0.
    ListChanged(std::min(row, std::max(ColorFormulaList.Count(), 1) - 1));
}

void TfrmFormulaMgr::atnFormulaMoveUpExecute()
{
    const int row = SelectedRow();
    // Items(row) rules out the blank row of an empty list.
    if (row > 0 && ColorFormulaList.Items(row)) {
        ColorFormulaList.Move(row, row - 1);
        ListChanged(row - 1);
    }
}

void TfrmFormulaMgr::atnFormulaMoveDownExecute()
{
    const int row = SelectedRow();
    // A non-null Items(row + 1) keeps the last formula from moving past the end.
    if (ColorFormulaList.Items(row) && ColorFormulaList.Items(row + 1)) {
        ColorFormulaList.Move(row, row + 1);
        ListChanged(row + 1);
    }
}

void TfrmFormulaMgr::atnHelpFormulaEditorExecute()
{
    if (OnHelp)
        OnHelp(HelpContext);
}

// Ignoring the event keeps the window open after Cancel or a failed save; on accept the registry
// is cleared at once, ahead of the deferred deletion.
void TfrmFormulaMgr::closeEvent(QCloseEvent* e)
{
    if (!AskSaveChanges()) {
        e->ignore();
        return;
    }
    if (TheManager() == this)
        TheManager() = nullptr;
    e->accept();
}

// QuestionHook answers in place of the box; the default is a warning box with the given buttons.
QMessageBox::StandardButton TfrmFormulaMgr::Ask(const QString& text, QMessageBox::StandardButtons buttons)
{
    if (QuestionHook)
        return QuestionHook(text, buttons);
    return QMessageBox::warning(this, windowTitle(), text, buttons);
}

void TfrmFormulaMgr::ShowMessage(const QString& text)
{
    if (MessageHook)
        MessageHook(text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}

// ExecHook replaces exec so dialogs can be answered without a modal loop.
int TfrmFormulaMgr::RunDialog(QDialog& dialog)
{
    return ExecHook ? ExecHook(dialog) : dialog.exec();
}
