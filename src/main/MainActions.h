#pragma once
// The main window's commands as one table: name, caption, shortcut, category, the rule
// that enables it and what it does. The main menu, the matching swatches' menu and the
// shortcuts are built from it. Commands that another part of the window already owns
// (the palette document, the copy commands, the eyedropper, the page menus) are taken
// over by name.

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <span>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class TfrmMain;
class TFormulaFileCommands;

// Where a command's QAction comes from.
enum TActionSource {
    asTable,  // made here, running the row's handler
    asOwner,  // made by the part of the window that owns the command; found by name
    asPage,   // lives in a page's or the status bar's context menu; found by name when shown
};

enum TActionFlag { afNone = 0, afHidden = 1, afCheckable = 2 };

struct TActionRow {
    const char* Name;
    const char* Caption;
    int Shortcut;           // a key combination (QKeyCombination::toCombined), 0 for none
    const char* Category;
    bool (*Enabled)(TfrmMain&); // nullptr: always (asOwner: the owner decides)
    void (*Run)(TfrmMain&);     // asTable only
    TActionSource Source;
    int Flags;
};

// The whole table, in the order of the commands' list.
std::span<const TActionRow> MainActionTable();
// The row of a name, nullptr when none.
const TActionRow* FindActionRow(const QString& name);

class TMainActions : public QObject {
    Q_OBJECT
public:
    explicit TMainActions(TfrmMain& form);
    ~TMainActions() override;

    // The command of a name (any row of the table), nullptr when it does not exist (yet).
    QAction* Action(const QString& name) const;
    // Evaluates every enabling rule now (also runs when the window is idle after input).
    void UpdateActions();

    QMenuBar* MainMenu() const { return FMenuBar; }
    // The matching swatches' context menu.
    QMenu* SwatchesMenu() const { return FSwatchesMenu; }
    TFormulaFileCommands& FormulaFiles() const { return *FFormulaFiles; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateActions();
    QAction* MakeAction(const TActionRow& row);
    void Adopt(QAction* a, const TActionRow& row);
    void BuildMainMenu();
    QMenu* BuildMenu(QMenu* menu, std::span<const char* const> items);
    void BuildSwatchesMenu();
    void CompletePaletteMenu();
    void Run(const std::function<void()>& command);

    TfrmMain& F;
    std::map<QString, QAction*> FActions;
    QMenuBar* FMenuBar = nullptr;
    QMenu* FSwatchesMenu = nullptr;
    QTimer* FIdle = nullptr;
    std::unique_ptr<TFormulaFileCommands> FFormulaFiles;
};

// The window's command table; made by InstallMainActions at the end of start-up.
TMainActions* MainActions(TfrmMain& form);
TMainActions& InstallMainActions(TfrmMain& form);
