/*
 * Checks the main window's command set reached through TMainActions. Every row of MainActionTable
 * must give an action with that name, caption, shortcut and category, no two actions may share a
 * shortcut, and commands are enabled by the palette, the selection, the current file and the
 * formula list. The tests also compare the main and context menus item by item and send key clicks
 * for Ctrl+C and Ctrl+E. They trigger the formula file, reset and web commands, with the file
 * dialog, questions and URL opener replaced by hooks. The last tests read colours from the work
 * pages through CopyExport and copy a blend button swatch as an image.
 */
#include "TestMain.h"

#include "BlendPage.h"
#include "CopyExportCommands.h"
#include "FormulaFileCommands.h"
#include "HelpPages.h"
#include "MainActions.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "MatchingPage.h"
#include "PaletteDocument.h"
#include "TestPatternsPage.h"
#include "VariationsPage.h"
#include "WebCommands.h"

#include "ColorSwatchButton.h"
#include "ColorSwatches.h"
#include "ColorText.h"
#include "ColorVariations.h"
#include "ColorWheel.h"
#include "DefaultFormulas.h"
#include "SwatchPalette.h"
#include "TestPattern.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <set>

class TestMainActions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyCommandOfTheTable();
    void noSharedShortcuts();
    void enablingRules();
    void windowCommandsAreOn();
    void mainMenu();
    void contextMenus();
    void ctrlCCopiesSelectionFirst();
    void hiddenWebSafePreview();
    void inactiveWindowIgnoresShortcuts();
    void formulaFiles();
    void formulaReset();
    void webCommands();
    void pageSources();
    void pageCopySwatch();

private:
    // Every command is looked up by object name through the window's TMainActions.
    TMainActions& A() { return *MainActions(*w); }
    QAction* Act(const char* name) { return A().Action(QString::fromLatin1(name)); }
    // Adds the colours through the document, in the given order.
    void Fill(std::initializer_list<TColor> colors)
    {
        for (TColor c : colors)
            w->Document->Document().AddPaletteColor(c);
    }
    // A press on the first matching swatch selects it.
    void SelectMatchingSwatch()
    {
        // Scans every second pixel for a spot where swatch 0 is drawn and presses and releases
        // there, so the selection comes from a real mouse click; fails if no such spot exists.
        TColorSwatches* s = w->Matching()->ColorSwatches;
        for (int y = 0; y < s->height(); y += 2)
            for (int x = 0; x < s->width(); x += 2)
                if (s->SwatchIndexAt(x, y) == 0) {
                    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(x, y));
                    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(x, y));
                    QCOMPARE(s->SelectedIndex(), 0);
                    return;
                }
        QFAIL("no matching swatch found");
    }
    std::unique_ptr<TfrmMain> w;
    QStringList messages;
    QStringList questions;
};

namespace {

// A menu's items as text, "-" for separators and "Caption>" for submenus.
QStringList MenuItems(const QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->menu())
            out << a->text() + QLatin1Char('>');
        else
            out << a->text().section(QLatin1Char('\t'), 0, 0);
    }
    return out;
}

QStringList Split(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

} // namespace

void TestMainActions::init()
{
    testsupport::ForgetStoredState();
    w = std::make_unique<TfrmMain>();
    messages.clear();
    questions.clear();
    w->MessageHook = [this](const QString& m) { messages << m; };
    // Every question is recorded and answered Yes unless a test replaces the hook.
    w->QuestionHook = [this](const QString& text, bool&) {
        questions << text;
        return QMessageBox::Yes;
    };
    w->show();
    w->activateWindow();
    // Waits for activation, not just exposure, because the window ignores shortcuts while it is
    // inactive.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TestMainActions::cleanup()
{
    // Clearing the modified flag lets the window be destroyed without the unsaved question.
    w->SwatchPalette->SetModified(false);
    w.reset();
}

void TestMainActions::everyCommandOfTheTable()
{
    // The status bar's menu is made when it first opens.
    w->ShowStatusMenu(QPoint(100, 100));
    // Hidden at once; opening it only makes its actions exist for the table check.
    w->StatusMenu()->hide();
    for (const TActionRow& row : MainActionTable()) {
        const QString name = QString::fromLatin1(row.Name);
        QAction* a = A().Action(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->objectName(), name);
        QCOMPARE(a->text(), QString::fromLatin1(row.Caption));
        // A row without a shortcut must give an empty key sequence.
        QCOMPARE(a->shortcut(), row.Shortcut ? QKeySequence(row.Shortcut) : QKeySequence());
        // Actions whose source is a page are not checked for a category.
        if (row.Source != asPage)
            QCOMPARE(a->property("category").toString(), QString::fromLatin1(row.Category));
    }
    // Spot checks against the command list.
    QCOMPARE(Act("atnEditRedo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QCOMPARE(Act("atnFileExit")->shortcut(), QKeySequence(QStringLiteral("Alt+X")));
    QCOMPARE(Act("atnFileExport")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    QCOMPARE(Act("atnHelpTintora")->shortcut(), QKeySequence(QStringLiteral("F1")));
    QCOMPARE(Act("atnViewColorComposer")->shortcut(), QKeySequence(QStringLiteral("F6")));
    QCOMPARE(Act("atnFormulaEditor")->text(), QStringLiteral("Color &Formulas..."));
}

void TestMainActions::noSharedShortcuts()
{
    // Shortcuts are compared by their text form; a second insert of the same text fails with the
    // name of the action that repeats it.
    std::set<QString> seen;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty())
            continue;
        const QString key = a->shortcut().toString();
        QVERIFY2(seen.insert(key).second, qPrintable(key + QStringLiteral(" twice, at ") + a->objectName()));
    }
    // At least 25 distinct shortcuts, so the check cannot pass on an almost empty set.
    QVERIFY(seen.size() >= 25);
}

void TestMainActions::enablingRules()
{
    // Empty palette, nothing selected, the default formulas.
    A().UpdateActions();
    // These stay on with an empty palette, nothing selected and the default formulas.
    const char* alwaysOn[] = {"atnFileNew", "atnFileOpen", "atnFileExport", "atnFileExit", "atnEditCopySpecial",
        "atnEditCopyColorValue", "atnEyeDrop", "stnViewSelectColor", "atnLoadFormulas", "atnReplaceFormulas",
        "atnResetFormulas", "atnPreviewWebSafe", "atnHelpTintora", "atnHelpWebSite", "atnHelpCheckForUpdate",
        "mnuHelpOnlineSupport", "atnSaveFormulas"};
    for (const char* name : alwaysOn)
        QVERIFY2(Act(name)->isEnabled(), name);
    // These need colours or a selection, so they are off here. They are on once two colours are
    // added and both swatches are selected, except Revert, which also needs a current file.
    const char* offWhileEmpty[] = {"atnFileSave", "atnFileSaveAs", "atnFileRevert", "atnPaletteClearAll",
        "atnPaletteSortHue", "atnPaletteRemoveDuplicateColors", "atnMakeWebSafe", "atnPaletteCopyAllSwatces",
        "atnPaletteActivate", "atnPaletteCopySwatch", "atnSwatchesSetBg", "atnSwatchesCopySwatch"};
    for (const char* name : offWhileEmpty)
        QVERIFY2(!Act(name)->isEnabled(), name);

    // Colours, a palette swatch and a matching swatch selected.
    Fill({RGB(255, 0, 0), RGB(0, 255, 0)});
    w->SwatchPalette->SetSelectedSwatch(1);
    SelectMatchingSwatch();
    A().UpdateActions();
    for (const char* name : offWhileEmpty) {
        if (QByteArray(name) == "atnFileRevert")
            QVERIFY(!Act(name)->isEnabled()); // no current file
        else
            QVERIFY2(Act(name)->isEnabled(), name);
    }

    // The empty slot of the strip (0) counts as a selection for "Set as Background Color".
    w->SwatchPalette->SetSelectedSwatch(0);
    A().UpdateActions();
    // Slot 0 enables Set as Background Color but not Activate, while -1, no selection, disables
    // Set as Background Color.
    QVERIFY(Act("atnPaletteSetBg")->isEnabled());
    QVERIFY(!Act("atnPaletteActivate")->isEnabled());
    w->SwatchPalette->SetSelectedSwatch(-1);
    A().UpdateActions();
    QVERIFY(!Act("atnPaletteSetBg")->isEnabled());

    // "Save..." of the formulas needs a formula.
    w->FormulaList.Clear();
    A().UpdateActions();
    QVERIFY(!Act("atnSaveFormulas")->isEnabled());
}

void TestMainActions::windowCommandsAreOn()
{
    // The commands that open the other windows are on from the start.
    for (const char* name : {"atnEditSettings", "atnViewColorComposer", "atnFormulaEditor",
             "atnEditInstalledFormulas", "mnuHelpTipOfDay", "mnuHelpAbout"})
        QVERIFY2(Act(name)->isEnabled(), name);
}

void TestMainActions::mainMenu()
{
    // The menu bar's six titles in order, then each menu's items with the & kept, separators shown
    // as - and submenus ending in >.
    const QList<QAction*> menus = A().MainMenu()->actions();
    QStringList titles;
    for (QAction* m : menus)
        titles << m->text();
    QCOMPARE(titles, Split("&File|&Edit|&View|Pa&lette|&Color Formula|&Help"));
    const char* expected[] = {
        "New|&Open...|&Reopen>|-|&Save...|Save &As...|Re&vert|Export|-|Exit",
        "Undo|Redo|-|Copy special...|Copy Base Color Value|Paste Hex Color Value|-|Settings...",
        "Matching Colors|Color Variations|Test Pattern|Color Blender|Color Composer",
        ("Sort>|Snap to 256 Color Web-Safe Palette|Snap to 4096 Color Web-Smart Palette|Remove Duplicate Colors|"
         "Remove Similar Colors...|-|Clear All"),
        " &Formula Editor...|InstalledFormulae>",
        "Tintora &Help|-|&Tip of the Day|-|Tintora on the &Web|-|Check For &Update|Online Support|-|About...",
    };
    for (int i = 0; i < menus.size(); ++i)
        QCOMPARE(MenuItems(menus[i]->menu()), Split(expected[i]));
    QMenu* palette = menus[3]->menu();
    // Index 0 of the palette menu is the Sort submenu.
    QCOMPARE(MenuItems(palette->actions()[0]->menu()), Split("Sort by Hue|Sort by Saturation|Sort by Brightness"));
    QMenu* formulas = menus[4]->menu();
    // Index 1 of the formula menu is the installed formulas submenu; index 0, the editor, shows
    // Ctrl+F after a tab, which MenuItems cuts off.
    QCOMPARE(MenuItems(formulas->actions()[1]->menu()), Split("Edit...|Replace...|Save...|Load...|Reset..."));
    QVERIFY(formulas->actions()[0]->text().endsWith(QStringLiteral("\tCtrl+F")));
    // "&Reopen" stays disabled while there is no recent file.
    QVERIFY(!menus[0]->menu()->actions()[2]->isEnabled());
    // The hidden command is on no menu.
    for (QAction* m : menus)
        QVERIFY(!m->menu()->actions().contains(Act("atnPreviewWebSafe")));
}

void TestMainActions::contextMenus()
{
    QCOMPARE(MenuItems(A().SwatchesMenu()),
        Split("Add Color|Add All Colors|Replace All Colors|-|Copy Color Value|Copy Swatch|Copy Formula as Bitmap|-|"
              "Set as Background Color"));
    QCOMPARE(MenuItems(w->findChild<QMenu*>(QStringLiteral("popPalette"))),
        Split("Activate|Set as Background Color|-|Delete Color|Clear All|Clear from Current Color|-|"
              "Copy Color Value|Copy Swatch|Copy All Swatces|-|Sort Colors>|Snap to 256 Color Web-Safe Palette|"
              "Snap to 4096 Color Web-Smart Palette|Remove Duplicate Colors|Remove Similar Colors..."));
    QCOMPARE(MenuItems(w->findChild<QMenu*>(QStringLiteral("popWebSafe"))),
        Split("Add Color|-|Copy Color Value|Copy Swatch|-|Set as Background Color"));
    // Opening the status menu makes it, and it is hidden once it has been read.
    w->ShowStatusMenu(QPoint(100, 300));
    QCOMPARE(MenuItems(w->StatusMenu()), Split("Add Color|-|Copy Color Value|Copy Swatch|-|Set As Background Color"));
    w->StatusMenu()->hide();
    // A work page's menus come with the page, made when it is first asked for.
    QVERIFY(!w->findChild<QMenu*>(QStringLiteral("popBlendButton")));
    w->Page(TfrmMain::pgBlender);
    QCOMPARE(MenuItems(w->findChild<QMenu*>(QStringLiteral("popBlendButton"))),
        Split("Add Color|-|Copy Color Value|Copy Swatch|-|Set as Background Color"));
}

void TestMainActions::ctrlCCopiesSelectionFirst()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Hex with prefix is the copy format that the no-selection case compares against.
    w->Options.ClipBoardFormat = cfHex;
    w->Options.HexValuePrefix = true;
    w->ColorWheel->SetSelectionColor(RGB(0x12, 0x34, 0x56));
    QLineEdit* hex = w->Matching()->edHex;
    hex->setFocus();
    QTRY_VERIFY(hex->hasFocus());
    // Selects 3 characters from position 2 of the hex field; Ctrl+C then copies exactly those,
    // 345, instead of the colour value.
    hex->setSelection(2, 3);
    QTest::keyClick(hex, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("345"));
    // No selection: the base colour's value in the copy format.
    hex->deselect();
    QTest::keyClick(hex, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), ColorValueText(cfHex, 1, RGB(0x12, 0x34, 0x56)));
}

void TestMainActions::hiddenWebSafePreview()
{
    QVERIFY(!w->SwatchPalette->Websafe());
    // Ctrl+E turns the hidden web-safe preview on and off, and the action's checked state follows
    // it.
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(w->SwatchPalette->Websafe());
    QVERIFY(Act("atnPreviewWebSafe")->isChecked());
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!w->SwatchPalette->Websafe());
    QVERIFY(!Act("atnPreviewWebSafe")->isChecked());
}

void TestMainActions::inactiveWindowIgnoresShortcuts()
{
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w->isActiveWindow());
    // While another window is active, Ctrl+E sent to the main window changes nothing.
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!w->SwatchPalette->Websafe());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(w->SwatchPalette->Websafe());
}

void TestMainActions::formulaFiles()
{
    QTemporaryDir other;
    TColorFormulaList extra;
    // Only the first two default formulas are kept and saved to Two.cff in another folder.
    extra.LoadFromData(DefaultFormulaData(), false);
    while (extra.Count() > 2)
        extra.Delete(extra.Count() - 1);
    const QString file = other.filePath(QStringLiteral("Two.cff"));
    extra.SaveToFile(file);

    QString chosen = file;
    bool askedSave = true;
    // The hook stands in for the file dialog: it records whether a save was asked for and returns
    // chosen, where an empty string means cancel.
    A().FormulaFiles().FileDialog = [&](TfrmMain&, bool save) {
        askedSave = save;
        return chosen;
    };
    const int before = w->FormulaList.Count();
    QVERIFY(before > 2);
    Act("atnLoadFormulas")->trigger();
    QVERIFY(!askedSave);
    // Load appends the two formulas, remembers their folder and writes the whole list to the
    // installed file.
    QCOMPARE(w->FormulaList.Count(), before + 2);
    QCOMPARE(w->Options.FilePathFormulas, other.path());
    // The installed file holds the whole list.
    TColorFormulaList installed;
    QVERIFY(installed.LoadFromFile(InstalledFormulaFileName(), false));
    QCOMPARE(installed.Count(), before + 2);

    Act("atnReplaceFormulas")->trigger();
    // Replace, with the same file chosen, leaves just that file's two formulas.
    QCOMPARE(w->FormulaList.Count(), 2);

    chosen = other.filePath(QStringLiteral("Saved.cff"));
    Act("atnSaveFormulas")->trigger();
    QVERIFY(askedSave);
    TColorFormulaList saved;
    QVERIFY(saved.LoadFromFile(chosen, false));
    QCOMPARE(saved.Count(), 2);

    // Cancel changes nothing.
    chosen.clear();
    Act("atnLoadFormulas")->trigger();
    QCOMPARE(w->FormulaList.Count(), 2);
    QVERIFY(messages.isEmpty());
}

void TestMainActions::formulaReset()
{
    TColorFormulaList defaults;
    defaults.LoadFromData(DefaultFormulaData(), false);
    // Cut down to one formula and stored as the installed file, so the reset shows both in the
    // count and in the file's content.
    while (w->FormulaList.Count() > 1)
        w->FormulaList.Delete(0);
    w->FormulaList.SaveToFile(InstalledFormulaFileName());
    Act("atnResetFormulas")->trigger();
    QCOMPARE(questions, QStringList{QStringLiteral("Replace current color formulas\r\nwith the default formulas?")});
    QCOMPARE(w->FormulaList.Count(), defaults.Count());
    QFile installed(InstalledFormulaFileName());
    QVERIFY(installed.open(QIODevice::ReadOnly));
    // After the reset the installed file holds exactly the default formula data, byte for byte.
    QCOMPARE(installed.readAll(), DefaultFormulaData());

    // "No" keeps the list.
    w->QuestionHook = [](const QString&, bool&) { return QMessageBox::No; };
    w->FormulaList.Delete(0);
    Act("atnResetFormulas")->trigger();
    QCOMPARE(w->FormulaList.Count(), defaults.Count() - 1);
}

void TestMainActions::webCommands()
{
    QList<QUrl> opened;
    bool works = true;
    SetHelpOpener([&](const QUrl& url) {
        opened << url;
        return works;
    });
    // Version 2.0.3 build 117 shows in the update query as Ver=203 and Bld=117.
    w->Version = TVersionInfo{2, 0, 3, 117};
    Act("atnHelpWebSite")->trigger();
    Act("mnuHelpOnlineSupport")->trigger();
    Act("atnHelpCheckForUpdate")->trigger();
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened[1].path(), QStringLiteral("/Support/"));
    QCOMPARE(opened[1].host(), opened[0].host());
    QCOMPARE(opened[2].path(), QStringLiteral("/Download/CheckUpdate.asp"));
    QCOMPARE(opened[2].query(), QStringLiteral("Prod=101&Ver=203&Bld=117"));
    QVERIFY(messages.isEmpty());

    // An opener that reports failure leads to the browser message.
    works = false;
    Act("atnHelpWebSite")->trigger();
    QCOMPARE(messages, QStringList{QStringLiteral(
                           "Unable to start web browser. Make sure you have it properly setup on your system.")});
    // Replaced by an opener that passes URLs to QDesktopServices, because the recording lambda
    // refers to this test's locals.
    SetHelpOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void TestMainActions::pageSources()
{
    Fill({RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)});
    auto* variations = static_cast<TVariationsPage*>(w->Page(TfrmMain::pgVariations));
    TColorVariations* v = variations->ColorVariations;
    QCOMPARE(v->Count(), 3);
    // Three palette colours in three columns at 16 steps give 48 colours, read column by column
    // with 1-based cells: item 15 is column 1 row 16, and item 16 starts column 2.
    v->SetSteps(16);
    TSourceInfo source{skVariations, 0};
    TRichColorList colors;
    w->CopyExport->GetColors(source, colors);
    QCOMPARE(colors.Count(), 48);
    // Column by column.
    QCOMPARE(colors.Items(0)->Color(), v->CellColor(1, 1));
    QCOMPARE(colors.Items(15)->Color(), v->CellColor(1, 16));
    QCOMPARE(colors.Items(16)->Color(), v->CellColor(2, 1));
    QCOMPARE(colors.Items(47)->Color(), v->CellColor(3, 16));

    colors.Clear();
    source = {skBlender, 0};
    auto* blend = static_cast<TBlendPage*>(w->Page(TfrmMain::pgBlender));
    blend->ckBlendRemoveDupes->setChecked(true);
    // With remove-duplicates ticked and end colour 2 set to red, the copied blend still has 16
    // colours, so the copy keeps duplicates.
    blend->SetEndColor(2, RGB(255, 0, 0));
    w->CopyExport->GetColors(source, colors);
    QCOMPARE(colors.Count(), 16); // duplicates kept

    colors.Clear();
    auto* patterns = static_cast<TTestPatternsPage*>(w->Page(TfrmMain::pgTestPatterns));
    TTestPattern* t = patterns->TestPattern[2];
    t->Item(0)->Caption = QStringLiteral("First");
    // With Param 3 the copied colours are those of TestPattern[2], one per region with captions,
    // and Param is set to that pattern's TestPattern value.
    source = {skTestPattern, 3};
    w->CopyExport->GetColors(source, colors);
    QCOMPARE(colors.Count(), t->RegionCount());
    QCOMPARE(colors.Items(0)->Caption, QStringLiteral("First"));
    QCOMPARE(colors.Items(1)->Color(), t->Item(1)->Color());
    QCOMPARE(source.Param, t->TestPattern());

    colors.Clear();
    // The web-safe source gives 216 colours from black to white, blue changing fastest in steps of
    // 51.
    source = {skWebSafe, 1};
    w->CopyExport->GetColors(source, colors);
    QCOMPARE(colors.Count(), 216);
    QCOMPARE(colors.Items(0)->Color(), RGB(0, 0, 0));
    QCOMPARE(colors.Items(1)->Color(), RGB(0, 0, 51));
    QCOMPARE(colors.Items(2)->Color(), RGB(0, 0, 102));
    QCOMPARE(colors.Items(215)->Color(), RGB(255, 255, 255));
}

void TestMainActions::pageCopySwatch()
{
    // Swatch size 30 without a label makes the copied image exactly 30 by 30, with the button's
    // colour at its centre.
    w->Options.SwatchSize = 30;
    w->Options.ShowSwatchLabel = false;
    auto* blend = static_cast<TBlendPage*>(w->Page(TfrmMain::pgBlender));
    blend->SetEndColor(1, RGB(10, 20, 30));
    QMenu* menu = blend->popBlendButton;
    // The button menu acts on the button last right-pressed.
    emit blend->cbtnStart->customContextMenuRequested(QPoint(2, 2));
    menu->hide();
    QCOMPARE(blend->MenuButton(), 1);
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("atnColorBtnCopySwatch"));
    QVERIFY(copy && copy->isEnabled());
    copy->trigger();
    const QImage img = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    QCOMPARE(img.size(), QSize(30, 30));
    QCOMPARE(img.pixelColor(15, 15), QColor(10, 20, 30));
}

TINTORA_TEST_MAIN(TestMainActions)
#include "tst_MainActions.moc"
