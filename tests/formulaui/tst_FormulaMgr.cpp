// The formula manager: its commands, questions and files, the export/import dialog, the
// grid's drawing and the base-colour pop-up.

#include "TestMain.h"

#include "ColPickForm.h"
#include "ColPickPopup.h"
#include "ColorSwatchButton.h"
#include "ColorWheel.h"
#include "DefaultFormulas.h"
#include "FormulaEdit.h"
#include "FormulaExport.h"
#include "FormulaGrid.h"
#include "FormulaMgr.h"
#include "HSLUtils.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

// Fixture for the manager. Every question, message and file dialog is recorded in order in
// `FEvents`. Questions are answered from the `FAnswers` queue, file dialogs return `FOpenName` or
// `FSaveName`, and other dialogs are run by `FExec`.
class TestFormulaMgr : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test slot. Resetting `FExec` to a plain reject means a dialog a test did
    // not plan for changes nothing.
    void init();
    void actionTable_data();
    void actionTable();
    void menusToolBarAndGrid();
    void enablingRules();
    void loadFile();
    void failedLoadKeepsTheList_data();
    void failedLoadKeepsTheList();
    void duplicateDeleteAndMove();
    void deletingTheOnlyFormulaLeavesOneEmptyRow();
    void closeAsksToSave();
    void revertAsksAgainWhenLoading();
    void openAsksBeforeAndAfterTheDialog();
    void saveAndSaveAs();
    void failedSaveKeepsChangesAndWindow();
    void fileNewForgetsTheFile();
    void importUpToTheLimit();
    void importOnlyTheChecked();
    void exportTheChecked();
    void newAndEditThroughTheEditor();
    void cellDrawing();
    void baseColorPopup();
    void oneManagerAtATime();

private:
    // Wires every hook to the fixture. A question with an empty answer queue gets No. An empty
    // open or save name stands for a cancelled dialog. ExecHook calls `FExec` through the member,
    // so a test may replace `FExec` after the manager is built.
    std::unique_ptr<TfrmFormulaMgr> MakeManager();
    // A formula file of `count` formulas titled F1, F2, ... with one colour each.
    QString WriteList(const QString& name, int count);
    // Writes the default formula set (27 formulas, starting with "Triad") to the temporary folder.
    QString WriteDefaults(const QString& name);
    // Shared by all test slots and removed with the fixture. Writing a file under the same name
    // again overwrites it.
    QTemporaryDir FDir;
    QStringList FEvents; // questions ("?text"), messages ("!text"), dialogs ("open", "save")
    // Consumed from the front, one answer per question.
    QList<QMessageBox::StandardButton> FAnswers;
    QString FOpenName, FSaveName;
    std::function<int(QDialog&)> FExec;
    // Names passed to OnFileSaved, in order.
    QStringList FSaved;
};

void TestFormulaMgr::init()
{
    FEvents.clear();
    FAnswers.clear();
    FOpenName.clear();
    FSaveName.clear();
    FSaved.clear();
    FExec = [](QDialog&) { return int(QDialog::Rejected); };
}

std::unique_ptr<TfrmFormulaMgr> TestFormulaMgr::MakeManager()
{
    auto m = std::make_unique<TfrmFormulaMgr>();
    m->QuestionHook = [this](const QString& text, QMessageBox::StandardButtons) {
        FEvents << QLatin1Char('?') + text;
        return FAnswers.isEmpty() ? QMessageBox::No : FAnswers.takeFirst();
    };
    m->MessageHook = [this](const QString& text) { FEvents << QLatin1Char('!') + text; };
    m->OpenDialogHook = [this](const QString&) {
        FEvents << QStringLiteral("open");
        return FOpenName;
    };
    m->SaveDialogHook = [this] {
        FEvents << QStringLiteral("save");
        return FSaveName;
    };
    m->ExecHook = [this](QDialog& d) { return FExec(d); };
    m->OnFileSaved = [this](TfrmFormulaMgr*, const QString& name) { FSaved << name; };
    return m;
}

QString TestFormulaMgr::WriteList(const QString& name, int count)
{
    TColorFormulaList list;
    for (int i = 0; i < count; ++i) {
        TColorFormula* f = list.Add();
        f->Title = QStringLiteral("F%1").arg(i + 1);
        f->AddElement()->HueVal = i;
    }
    const QString path = FDir.filePath(name);
    list.SaveToFile(path);
    return path;
}

QString TestFormulaMgr::WriteDefaults(const QString& name)
{
    const QString path = FDir.filePath(name);
    WriteDefaultFormulas(path);
    return path;
}

// One row per action. Qt Test runs actionTable once for each row. An empty shortcut means the
// action has none.
void TestFormulaMgr::actionTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("new file") << "atnFileNew" << "New" << "New Formula File" << "";
    QTest::newRow("open") << "atnFileOpen" << "Open" << "Open Formula File" << "Ctrl+O";
    QTest::newRow("revert") << "atnFileRevert" << "Revert" << "Revert to Saved Version" << "";
    QTest::newRow("save") << "atnFileSave" << "Save" << "Save" << "Ctrl+S";
    QTest::newRow("save as") << "atnFileSaveAs" << "Save As..." << "Save As..." << "";
    QTest::newRow("import") << "atnFileImport" << "Import..." << "Import Color Formulas" << "";
    QTest::newRow("export") << "atnFileExport" << "Export..." << "Export Color Formulas" << "";
    QTest::newRow("close") << "atnFileClose" << "Close" << "Close" << "Ctrl+X";
    QTest::newRow("new formula") << "atnFormulaNew" << "New..." << "New" << "Ins";
    QTest::newRow("duplicate") << "atnFormulaDuplicate" << "Duplicate" << "Duplicate" << "Ctrl+D";
    QTest::newRow("edit") << "atnFormulaEdit" << "Edit..." << "Edit" << "Ctrl+E";
    QTest::newRow("delete") << "atnFormulaDelete" << "Delete" << "Delete" << "Del";
    QTest::newRow("move up") << "atnFormulaMoveUp" << "Move Up" << "Move Up" << "Ctrl+Up";
    QTest::newRow("move down") << "atnFormulaMoveDown" << "Move Down" << "Move Down" << "Ctrl+Down";
    QTest::newRow("help") << "atnHelpFormulaEditor" << "Formula Editor Help" << "Formula Editor Help" << "F1";
}

void TestFormulaMgr::actionTable()
{
    QFETCH(QString, name);
    auto m = MakeManager();
    // Actions are looked up by object name.
    QAction* a = m->Action(name);
    QVERIFY(a);
    QTEST(a->text(), "caption");
    QTEST(a->toolTip(), "hint");
    QTEST(a->shortcut().toString(), "shortcut");
}

// Menu and toolbar contents are listed with "-" for separators. The toolbar ends with the
// base-colour button as its 13th entry.
void TestFormulaMgr::menusToolBarAndGrid()
{
    auto m = MakeManager();
    QCOMPARE(m->windowTitle(), QStringLiteral("Formula Editor"));
    const auto names = [](const QList<QAction*>& actions) {
        QStringList out;
        for (QAction* a : actions)
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    const QList<QAction*> menus = m->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(names(menus[0]->menu()->actions()),
             QStringList({"New", "Open", "Revert", "-", "Save", "Save As...", "-", "Import...", "Export...", "-", "Close"}));
    QCOMPARE(menus[1]->text(), QStringLiteral("F&ormula"));
    QCOMPARE(names(menus[1]->menu()->actions()),
             QStringList({"New...", "Duplicate", "Edit...", "Delete", "-", "Move Up", "Move Down"}));
    auto* bar = m->findChild<QToolBar*>(QStringLiteral("tbMain"));
    QVERIFY(bar);
    QStringList tools = names(bar->actions());
    QCOMPARE(tools.mid(0, 12), QStringList({"Open", "Save", "Revert", "-", "New...", "Duplicate", "Edit...", "Delete",
                                            "-", "Move Up", "Move Down", "-"}));
    QCOMPARE(tools.size(), 13); // the base-colour button last
    QCOMPARE(bar->widgetForAction(bar->actions().last()), m->btnBaseColor);
    QCOMPARE(m->btnBaseColor->toolTip(), QStringLiteral("Base Color"));
    QCOMPARE(m->PreviewColor(), RGB(255, 0, 0));

    // The title column starts at 160 and the colours column fills the rest of the viewport. After
    // a manual resize of column 0, or a window resize, the two still add up to the viewport width.
    // The extra width goes to column 1, so column 0 stays at 200.
    m->resize(600, 400);
    m->show();
    QVERIFY(QTest::qWaitForWindowExposed(m.get()));
    QCOMPARE(m->grdFormulas->columnWidth(0), 160);
    QCOMPARE(m->grdFormulas->columnWidth(0) + m->grdFormulas->columnWidth(1), m->grdFormulas->viewport()->width());
    QCOMPARE(m->grdFormulas->rowHeight(0), 20);
    QCOMPARE(m->grdFormulas->horizontalHeader()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Colors"));
    m->grdFormulas->horizontalHeader()->resizeSection(0, 200);
    QCOMPARE(m->grdFormulas->columnWidth(0) + m->grdFormulas->columnWidth(1), m->grdFormulas->viewport()->width());
    m->resize(700, 400);
    // QTRY_COMPARE because the new width only reaches the grid once resize events are processed.
    QTRY_COMPARE(m->grdFormulas->columnWidth(0) + m->grdFormulas->columnWidth(1), m->grdFormulas->viewport()->width());
    QCOMPARE(m->grdFormulas->columnWidth(0), 200);
    m->ListModified = false;
}

// Empty manager: only New, Open and Import are on. After a load, Save and Revert wait for a
// change, such as a move. Move Up is off on row 0 and Move Down on the last row.
void TestFormulaMgr::enablingRules()
{
    auto m = MakeManager();
    const auto enabled = [&m](const char* name) { return m->Action(QString::fromLatin1(name))->isEnabled(); };
    for (const char* name : {"atnFileSave", "atnFileSaveAs", "atnFileExport", "atnFormulaEdit", "atnFormulaDelete",
                             "atnFileRevert", "atnFormulaDuplicate"})
        QVERIFY2(!enabled(name), name);
    QVERIFY(enabled("atnFormulaNew") && enabled("atnFileOpen") && enabled("atnFileImport"));

    QVERIFY(m->LoadFile(WriteList(QStringLiteral("three.cff"), 3)));
    QVERIFY(enabled("atnFileSaveAs") && enabled("atnFileExport") && enabled("atnFormulaDuplicate"));
    QVERIFY(!enabled("atnFileSave") && !enabled("atnFileRevert"));
    QVERIFY(!enabled("atnFormulaMoveUp") && enabled("atnFormulaMoveDown"));
    m->Action(QStringLiteral("atnFormulaMoveDown"))->trigger();
    QVERIFY(enabled("atnFileSave") && enabled("atnFileRevert"));
    m->SelectRow(2);
    QVERIFY(enabled("atnFormulaMoveUp") && !enabled("atnFormulaMoveDown"));

    // The unsaved move makes the load ask first. The question names the file without its folder,
    // and the empty queue answers No, so the load goes ahead. At 255 formulas, New and Duplicate
    // are disabled.
    QVERIFY(m->LoadFile(WriteList(QStringLiteral("full.cff"), 255))); // asked, answered No: loads
    QCOMPARE(FEvents, QStringList{QStringLiteral("?Save changes to three.cff?")});
    QVERIFY(!enabled("atnFormulaNew") && !enabled("atnFormulaDuplicate"));
}

// A load of an unmodified manager asks nothing. It fills the grid one row per formula, selects row
// 0, remembers the file, clears the modified flag and sets TransferMode on each formula.
void TestFormulaMgr::loadFile()
{
    auto m = MakeManager();
    const QString file = WriteDefaults(QStringLiteral("Formulas.cff"));
    QVERIFY(m->LoadFile(file));
    QCOMPARE(m->ColorFormulaList.Count(), 27);
    QCOMPARE(m->grdFormulas->rowCount(), 27);
    QCOMPARE(m->SelectedRow(), 0);
    QCOMPARE(m->CurrentFile, file);
    QVERIFY(!m->ListModified);
    for (int i = 0; i < 27; ++i)
        QVERIFY(m->ColorFormulaList.Items(i)->TransferMode);
    QVERIFY(FEvents.isEmpty());
}

// Two ways a load fails. The first file's XML is unterminated. In the second, the second Formula
// element has only a title.
void TestFormulaMgr::failedLoadKeepsTheList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("malformed XML") << QByteArray("<?xml version=\"1.0\"?><ColorFormulas><Formula Title=\"A\" Ctls=\"111111\">")
                                   << "Error on line";
    QTest::newRow("unreadable formula")
        << QByteArray("<?xml version=\"1.0\"?><ColorFormulas><Formula Title=\"A\" Ctls=\"111111\"><Description/>"
                      "</Formula><Formula Title=\"B\"></Formula></ColorFormulas>")
        << "File error: could not read formula.";
}

// A failed load changes nothing: the 5 formulas (4 loaded plus the unsaved copy), the current file
// and the modified flag all remain. The events are the save question (answered No), then an error
// message.
void TestFormulaMgr::failedLoadKeepsTheList()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    auto m = MakeManager();
    const QString good = WriteList(QStringLiteral("good.cff"), 4);
    QVERIFY(m->LoadFile(good));
    m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger(); // unsaved work
    QFile bad(FDir.filePath(QStringLiteral("bad.cff")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(content);
    bad.close();
    FAnswers = {QMessageBox::No};
    QVERIFY(!m->LoadFile(bad.fileName()));
    QCOMPARE(m->ColorFormulaList.Count(), 5);
    // Duplicate appends the copy at the end with " Copy" added to the title of the selected
    // formula, row 0 after a load.
    QCOMPARE(m->ColorFormulaList.Items(4)->Title, QStringLiteral("F1 Copy"));
    QCOMPARE(m->CurrentFile, good);
    QVERIFY(m->ListModified);
    QCOMPARE(FEvents.size(), 2);
    QVERIFY2(FEvents[1].startsWith(QLatin1Char('!')) && FEvents[1].contains(message), qPrintable(FEvents[1]));
}

// The duplicate is appended as row 27 and selected. Moving it up and down keeps the selection on
// it.
void TestFormulaMgr::duplicateDeleteAndMove()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteDefaults(QStringLiteral("Formulas.cff"))));
    m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger();
    QCOMPARE(m->ColorFormulaList.Count(), 28);
    QCOMPARE(m->ColorFormulaList.Items(27)->Title, QStringLiteral("Triad Copy"));
    QCOMPARE(m->grdFormulas->rowCount(), 28);
    QCOMPARE(m->SelectedRow(), 27);
    QVERIFY(m->ListModified);

    m->Action(QStringLiteral("atnFormulaMoveUp"))->trigger();
    QCOMPARE(m->ColorFormulaList.Items(26)->Title, QStringLiteral("Triad Copy"));
    QCOMPARE(m->SelectedRow(), 26);
    m->Action(QStringLiteral("atnFormulaMoveDown"))->trigger();
    QCOMPARE(m->ColorFormulaList.Items(27)->Title, QStringLiteral("Triad Copy"));
    QCOMPARE(m->SelectedRow(), 27);

    // Delete asks first, and No keeps all 28. On Yes, the row number stays selected and now holds
    // the next formula. Deleting the last row selects the new last row, 25.
    FAnswers = {QMessageBox::No};
    m->SelectRow(1);
    m->Action(QStringLiteral("atnFormulaDelete"))->trigger();
    QCOMPARE(FEvents, QStringList{QStringLiteral("?Delete selected formula?")});
    QCOMPARE(m->ColorFormulaList.Count(), 28);
    FAnswers = {QMessageBox::Yes};
    m->Action(QStringLiteral("atnFormulaDelete"))->trigger();
    QCOMPARE(m->ColorFormulaList.Count(), 27);
    QCOMPARE(m->grdFormulas->rowCount(), 27);
    QCOMPARE(m->SelectedRow(), 1); // the same row number
    QCOMPARE(m->ColorFormulaList.Items(1)->Title, QStringLiteral("Split Complements"));
    m->SelectRow(26);
    FAnswers = {QMessageBox::Yes};
    m->Action(QStringLiteral("atnFormulaDelete"))->trigger();
    QCOMPARE(m->SelectedRow(), 25); // the last row
}

// Deleting the only formula leaves one empty grid row. Delete and Save turn off, since an empty
// list is not saved.
void TestFormulaMgr::deletingTheOnlyFormulaLeavesOneEmptyRow()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteList(QStringLiteral("one.cff"), 1)));
    FAnswers = {QMessageBox::Yes};
    m->Action(QStringLiteral("atnFormulaDelete"))->trigger();
    QCOMPARE(m->ColorFormulaList.Count(), 0);
    QCOMPARE(m->grdFormulas->rowCount(), 1);
    QVERIFY(!m->Action(QStringLiteral("atnFormulaDelete"))->isEnabled());
    QVERIFY(!m->Action(QStringLiteral("atnFileSave"))->isEnabled()); // an empty list is not saved
    m->ListModified = false;
}

// The window is shown so that visibility after Close can be checked. Cancel on the save question
// keeps it open. No closes it without writing: the file's bytes are unchanged and OnFileSaved is
// not called.
void TestFormulaMgr::closeAsksToSave()
{
    auto m = MakeManager();
    const QString file = WriteDefaults(QStringLiteral("Formulas.cff"));
    QVERIFY(m->LoadFile(file));
    const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    m->show();
    m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger();

    FAnswers = {QMessageBox::Cancel};
    m->Action(QStringLiteral("atnFileClose"))->trigger();
    QCOMPARE(FEvents, QStringList{QStringLiteral("?Save changes to Formulas.cff?")});
    QVERIFY(m->isVisible());

    FAnswers = {QMessageBox::No};
    m->Action(QStringLiteral("atnFileClose"))->trigger();
    QVERIFY(!m->isVisible());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QVERIFY(FSaved.isEmpty());
    m->ListModified = false;
}

void TestFormulaMgr::revertAsksAgainWhenLoading()
{
    for (const bool saveFirst : {true, false}) {
        // Qt Test calls init() only once per test slot, so each pass resets the recorded state
        // itself. WriteList rewrites the file, so every pass starts from 3 formulas.
        init();
        const QString file = WriteList(QStringLiteral("revert.cff"), 3);
        auto m = MakeManager();
        QVERIFY(m->LoadFile(file));
        m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger();
        // The first Yes confirms the revert. The second answers the save question asked before
        // reloading.
        FAnswers = {QMessageBox::Yes, saveFirst ? QMessageBox::Yes : QMessageBox::No};
        m->Action(QStringLiteral("atnFileRevert"))->trigger();
        QCOMPARE(FEvents, QStringList({QStringLiteral("?Revert to saved version?"), QStringLiteral("?Save changes to revert.cff?")}));
        // Yes saved the changes and reloaded them: nothing reverted. No reloaded the file.
        QCOMPARE(m->ColorFormulaList.Count(), saveFirst ? 4 : 3);
        QVERIFY(!m->ListModified);
        QCOMPARE(FSaved, saveFirst ? QStringList{file} : QStringList{});
    }
}

// With unsaved changes, Open asks before the file dialog and again once a name is chosen. Both No
// answers lead to loading the 5 formulas.
void TestFormulaMgr::openAsksBeforeAndAfterTheDialog()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteList(QStringLiteral("a.cff"), 2)));
    m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger();
    FOpenName = WriteList(QStringLiteral("b.cff"), 5);
    FAnswers = {QMessageBox::No, QMessageBox::No};
    m->Action(QStringLiteral("atnFileOpen"))->trigger();
    QCOMPARE(FEvents, QStringList({"?Save changes to a.cff?", "open", "?Save changes to a.cff?"}));
    QCOMPARE(m->ColorFormulaList.Count(), 5);
    QCOMPARE(m->CurrentFile, FOpenName);

    // The list was just loaded and is unmodified, so a cancelled open dialog is the only event.
    FEvents.clear(); // cancelled open dialog: nothing changes
    FOpenName.clear();
    m->Action(QStringLiteral("atnFileOpen"))->trigger();
    QCOMPARE(FEvents, QStringList{"open"});
    QCOMPARE(m->ColorFormulaList.Count(), 5);
}

// Save writes to the current file, clears the modified flag and reports the name. Save As with an
// empty name writes nothing and keeps the current file. With a name, it writes there and switches
// to it.
void TestFormulaMgr::saveAndSaveAs()
{
    auto m = MakeManager();
    const QString file = WriteList(QStringLiteral("s.cff"), 2);
    QVERIFY(m->LoadFile(file));
    m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger();
    m->Action(QStringLiteral("atnFileSave"))->trigger();
    QVERIFY(!m->ListModified);
    QCOMPARE(FSaved, QStringList{file});
    TColorFormulaList back;
    QVERIFY(back.LoadFromFile(file, false));
    QCOMPARE(back.Count(), 3);

    FSaveName.clear(); // cancelled: nothing written
    m->Action(QStringLiteral("atnFileSaveAs"))->trigger();
    QCOMPARE(m->CurrentFile, file);
    FSaveName = FDir.filePath(QStringLiteral("copy.cff"));
    m->Action(QStringLiteral("atnFileSaveAs"))->trigger();
    QCOMPARE(m->CurrentFile, FSaveName);
    QCOMPARE(FSaved, QStringList({file, FSaveName}));
    QVERIFY(back.LoadFromFile(FSaveName, false));
    QCOMPARE(back.Count(), 3);
}

// The current file points into a folder that does not exist, so writing fails. Yes to the close
// question then gives an error message; the window stays open and the changes stay unsaved.
void TestFormulaMgr::failedSaveKeepsChangesAndWindow()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteList(QStringLiteral("f.cff"), 2)));
    m->CurrentFile = FDir.filePath(QStringLiteral("missing/folder/f.cff"));
    m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger();
    m->show();
    FAnswers = {QMessageBox::Yes};
    m->Action(QStringLiteral("atnFileClose"))->trigger();
    QVERIFY(m->isVisible()); // the changes were not saved: the window stays
    QVERIFY(m->ListModified);
    QVERIFY(FSaved.isEmpty());
    QCOMPARE(FEvents.size(), 2);
    QVERIFY(FEvents[1].startsWith(QLatin1Char('!')));

    // Save As into a missing folder also fails, and the current file stays empty.
    FSaveName = FDir.filePath(QStringLiteral("nowhere/x.cff"));
    m->CurrentFile.clear();
    m->Action(QStringLiteral("atnFileSaveAs"))->trigger();
    QVERIFY(m->CurrentFile.isEmpty()); // the name is taken only once the file is written
    QVERIFY(m->ListModified);
    m->ListModified = false;
}

// New empties the list and forgets the file without asking, because nothing was modified. The grid
// keeps its 4 rows and draws them empty.
void TestFormulaMgr::fileNewForgetsTheFile()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteList(QStringLiteral("n.cff"), 4)));
    m->Action(QStringLiteral("atnFileNew"))->trigger();
    QCOMPARE(m->ColorFormulaList.Count(), 0);
    QVERIFY(!m->ListModified);
    QCOMPARE(m->grdFormulas->rowCount(), 4); // rows stay, drawn empty
    QVERIFY(m->CurrentFile.isEmpty());
    QVERIFY(FEvents.isEmpty());
}

// 250 formulas are loaded, so only 5 of the 10 offered fit under the limit of 255. The first five,
// F1 to F5, are appended as rows 250 to 254. The Import button is disabled until something is
// checked. Row 0 is selected afterwards.
void TestFormulaMgr::importUpToTheLimit()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteList(QStringLiteral("big.cff"), 250)));
    FOpenName = WriteList(QStringLiteral("ten.cff"), 10);
    QStringList titles;
    FExec = [&titles](QDialog& d) {
        // The cast filters out any other dialog the manager might run.
        auto* dlg = qobject_cast<TfrmFormulaExpImp*>(&d);
        if (!dlg)
            return int(QDialog::Rejected);
        titles << dlg->windowTitle() << dlg->btnAction->text();
        titles << QString::number(dlg->btnAction->isEnabled());
        dlg->btnSelectAll->click();
        titles << QString::number(dlg->btnAction->isEnabled());
        dlg->btnAction->click();
        return dlg->result();
    };
    m->Action(QStringLiteral("atnFileImport"))->trigger();
    QCOMPARE(titles, QStringList({"Import Color Formulas", "Import", "0", "1"}));
    QCOMPARE(m->ColorFormulaList.Count(), 255);
    QCOMPARE(m->ColorFormulaList.Items(250)->Title, QStringLiteral("F1"));
    QCOMPARE(m->ColorFormulaList.Items(254)->Title, QStringLiteral("F5"));
    QCOMPARE(m->grdFormulas->rowCount(), 255);
    QCOMPARE(m->SelectedRow(), 0);
    QVERIFY(m->ListModified);
    m->ListModified = false;
}

// Only checked entries are imported, in list order: items 1 and 3 bring F2 and F4. HueVal 3 shows
// that F4's element came along. Import works on an empty manager.
void TestFormulaMgr::importOnlyTheChecked()
{
    auto m = MakeManager();
    FOpenName = WriteList(QStringLiteral("four.cff"), 4);
    FExec = [](QDialog& d) {
        auto* dlg = qobject_cast<TfrmFormulaExpImp*>(&d);
        dlg->btnSelectAll->click();
        dlg->btnSelectNone->click();
        dlg->clbFormulas->item(1)->setCheckState(Qt::Checked);
        dlg->clbFormulas->item(3)->setCheckState(Qt::Checked);
        dlg->btnAction->click();
        return dlg->result();
    };
    m->Action(QStringLiteral("atnFileImport"))->trigger();
    QCOMPARE(m->ColorFormulaList.Count(), 2);
    QCOMPARE(m->ColorFormulaList.Items(0)->Title, QStringLiteral("F2"));
    QCOMPARE(m->ColorFormulaList.Items(1)->Title, QStringLiteral("F4"));
    QCOMPARE(m->ColorFormulaList.Items(1)->Elements(0)->HueVal, 3);

    FExec = [](QDialog&) { return int(QDialog::Rejected); }; // Cancel: nothing appended
    m->Action(QStringLiteral("atnFileImport"))->trigger();
    QCOMPARE(m->ColorFormulaList.Count(), 2);
    m->ListModified = false;
}

// Checking items 0 and 5 exports "Triad" and "Complements 1". A cancelled save dialog leaves the
// export dialog open and not accepted, so the second click writes the file. The manager's own list
// and modified flag stay as they were.
void TestFormulaMgr::exportTheChecked()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteDefaults(QStringLiteral("Formulas.cff"))));
    const QString target = FDir.filePath(QStringLiteral("export.cff"));
    QStringList seen;
    FExec = [&](QDialog& d) {
        auto* dlg = qobject_cast<TfrmFormulaExpImp*>(&d);
        seen << dlg->windowTitle() << dlg->btnAction->text() << QString::number(dlg->clbFormulas->count());
        dlg->clbFormulas->item(0)->setCheckState(Qt::Checked);
        dlg->clbFormulas->item(5)->setCheckState(Qt::Checked);
        FSaveName.clear();
        dlg->btnAction->click(); // save dialog cancelled: the dialog stays
        seen << QString::number(dlg->result() == QDialog::Accepted);
        FSaveName = target;
        dlg->btnAction->click();
        return dlg->result();
    };
    m->Action(QStringLiteral("atnFileExport"))->trigger();
    QCOMPARE(seen, QStringList({"Export Color Formulas", "Export", "27", "0"}));
    TColorFormulaList written;
    QVERIFY(written.LoadFromFile(target, false));
    QCOMPARE(written.Count(), 2);
    QCOMPARE(written.Items(0)->Title, QStringLiteral("Triad"));
    QCOMPARE(written.Items(1)->Title, QStringLiteral("Complements 1"));
    QCOMPARE(m->ColorFormulaList.Count(), 27); // the manager's list does not change
    QVERIFY(!m->ListModified);
}

// New opens the editor with the title "Formula N", where N is the count plus one, the wheel at
// TestStartColor and no elements. The accepted formula is appended with layout 3 and selected.
void TestFormulaMgr::newAndEditThroughTheEditor()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteList(QStringLiteral("e.cff"), 2)));
    m->SetPreviewColor(RGB(0, 128, 255));
    QStringList seen;
    FExec = [&seen](QDialog& d) {
        auto* ed = qobject_cast<TfrmFormulaEdit*>(&d);
        seen << ed->edcFormulaTitle->text() << QString::number(ed->ColorWheel->SelectionColor(), 16)
             << QString::number(ed->lstColors->count());
        ed->ColorFormula.AddElement()->HueVal = 77;
        ed->LoadFormula();
        ed->edcFormulaTitle->setText(QStringLiteral("Mine"));
        ed->btnOK->click();
        return ed->result();
    };
    m->Action(QStringLiteral("atnFormulaNew"))->trigger();
    QCOMPARE(seen, QStringList({"Formula 3", QString::number(TfrmFormulaEdit::TestStartColor, 16), "0"}));
    QCOMPARE(m->ColorFormulaList.Count(), 3);
    QCOMPARE(m->ColorFormulaList.Items(2)->Title, QStringLiteral("Mine"));
    QCOMPARE(m->ColorFormulaList.Items(2)->Pattern, 3);
    QCOMPARE(m->SelectedRow(), 2);
    QCOMPARE(m->grdFormulas->rowCount(), 3);
    QVERIFY(m->ListModified);

    seen.clear();
    // Edit opens the editor on the selected formula: its title, one element, and the preview
    // colour on the wheel. The accepted result replaces the formula at that row.
    m->SelectRow(1);
    m->Action(QStringLiteral("atnFormulaEdit"))->trigger();
    QCOMPARE(seen, QStringList({"F2", QString::number(RGB(0, 128, 255), 16), "1"}));
    QCOMPARE(m->ColorFormulaList.Items(1)->Title, QStringLiteral("Mine"));
    QCOMPARE(m->ColorFormulaList.Items(1)->ElementCount(), 2);
    QCOMPARE(m->ColorFormulaList.Items(1)->Elements(1)->HueVal, 77);

    int runs = 0;
    // Rejected edits leave the formula as it was. A double click on a cell runs Edit as well,
    // which makes 2 runs.
    FExec = [&runs](QDialog&) { ++runs; return int(QDialog::Rejected); }; // Cancel changes nothing
    m->SelectRow(0);
    m->Action(QStringLiteral("atnFormulaEdit"))->trigger();
    QCOMPARE(m->ColorFormulaList.Items(0)->Title, QStringLiteral("F1"));
    emit m->grdFormulas->cellDoubleClicked(0, 1); // a double click edits
    QCOMPARE(runs, 2);
    m->ListModified = false;
}

void TestFormulaMgr::cellDrawing()
{
    QPalette pal;
    pal.setColor(QPalette::Base, QColor(250, 250, 250));
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    TColorFormula f;
    f.Title = QStringLiteral("Sixteen");
    for (int i = 0; i < 16; ++i) {
        TColorFormulaElmt* e = f.AddElement();
        e->HueBase = TFormulaBase::BaseColor;
        e->SatBase = e->BrtBase = TFormulaBase::BaseColor;
        e->HueVal = 20 * i;
        e->SatVal = e->BrtVal = 0;
    }
    // Swatches are 16 pixels wide, 18 pixels apart, and inset 2 pixels top and bottom. Index 15 in
    // a row 20 high spans x 270 to 285 (15 × 18) and y 2 to 17. Swatch 0 ends at 15, pixels 16 and
    // 17 are background, and swatch 1's outline starts at 18.
    QCOMPARE(FormulaSwatchRect(15, 20), QRect(QPoint(270, 2), QPoint(285, 17)));
    for (const bool selected : {false, true}) {
        QImage cell(300, 20, QImage::Format_RGB888);
        DrawFormulaCell(cell, &f, 1, selected, RGB(0, 0, 255), pal);
        // The outline is black on the base background and white on the highlight when the row is
        // selected.
        const QColor outline = selected ? Qt::white : Qt::black;
        const QColor back = selected ? QColor(0, 0, 128) : QColor(250, 250, 250);
        const TColor c15 = f.Elements(15)->Color;
        const QColor inside(GetRValue(c15), GetGValue(c15), GetBValue(c15));
        QCOMPARE(cell.pixelColor(270, 10), outline);
        QCOMPARE(cell.pixelColor(285, 10), outline);
        QCOMPARE(cell.pixelColor(278, 2), outline);
        QCOMPARE(cell.pixelColor(278, 17), outline);
        QCOMPARE(cell.pixelColor(271, 3), inside);
        QCOMPARE(cell.pixelColor(284, 16), inside);
        QCOMPARE(cell.pixelColor(286, 10), back);
        QCOMPARE(cell.pixelColor(278, 1), back);
        QCOMPARE(cell.pixelColor(278, 18), back);
        QCOMPARE(cell.pixelColor(16, 10), back); // the 2-pixel gap after the first swatch
        QCOMPARE(cell.pixelColor(17, 10), back);
        QCOMPARE(cell.pixelColor(18, 10), outline);
    }
    // At a pixel ratio of 2 the same swatches cover twice the pixels.
    QImage sharp(600, 40, QImage::Format_RGB888);
    sharp.setDevicePixelRatio(2);
    DrawFormulaCell(sharp, &f, 1, false, RGB(0, 0, 255), pal);
    QCOMPARE(sharp.pixelColor(540, 20), QColor(Qt::black));
    QCOMPARE(sharp.pixelColor(542, 20), sharp.pixelColor(569, 20)); // the swatch's colour inside
    QVERIFY(sharp.pixelColor(542, 20) != QColor(Qt::black));
    QCOMPARE(sharp.pixelColor(570, 20), QColor(Qt::black));
    QCOMPARE(sharp.pixelColor(571, 20), QColor(Qt::black));
    QCOMPARE(sharp.pixelColor(572, 20), QColor(250, 250, 250));
    // The base colour: blue on the artistic wheel, as the matching swatches show it.
    THSB base = ColorToHSB(RGB(0, 0, 255));
    f.Transfer().StdToArt(base.H, base.S, base.B, true);
    QCOMPARE(f.GetBase().H, base.H);

    // Column 0 draws the title after a 2-pixel margin of background. A null formula draws nothing
    // but the background.
    QImage title(160, 20, QImage::Format_RGB888);
    DrawFormulaCell(title, &f, 0, false, RGB(0, 0, 255), pal);
    QCOMPARE(title.pixelColor(0, 10), QColor(250, 250, 250));
    QCOMPARE(title.pixelColor(1, 10), QColor(250, 250, 250));
    bool ink = false;
    for (int x = 2; x < 60 && !ink; ++x)
        for (int y = 0; y < 20 && !ink; ++y)
            ink = title.pixelColor(x, y) != QColor(250, 250, 250);
    QVERIFY(ink);
    QImage empty(160, 20, QImage::Format_RGB888);
    DrawFormulaCell(empty, nullptr, 1, true, 0, pal);
    QCOMPARE(empty.pixelColor(80, 10), QColor(250, 250, 250));
}

// Clicking the base-colour button opens a picker in HSB mode without mode buttons, with continuous
// update, starting from the manager's preview colour (red by default). Each colour the picker
// reports reaches the manager, the button and the grid at once.
void TestFormulaMgr::baseColorPopup()
{
    auto m = MakeManager();
    QVERIFY(m->LoadFile(WriteList(QStringLiteral("p.cff"), 2)));
    m->show();
    QVERIFY(QTest::qWaitForWindowExposed(m.get()));
    QTest::mouseClick(m->btnBaseColor, Qt::LeftButton, {}, QPoint(8, 8));
    TfrmColPick* w = m->BaseColorPopup->Window();
    QVERIFY(w);
    QCOMPARE(w->Title(), QStringLiteral("  Base Color"));
    QCOMPARE(w->FormMode(), fmColorPicker);
    QVERIFY(!w->ShowModeBtns());
    QVERIFY(w->ContinuousUpdate());
    QCOMPARE(w->ColorModel(), cmHSB);
    QCOMPARE(w->ColorValueFormat(), cfHSB);
    QCOMPARE(w->SelectionColor(), RGB(255, 0, 0));
    // Every colour it reports becomes the base.
    w->ColorWheel->SetSelectionColor(RGB(0, 255, 0));
    QCOMPARE(m->PreviewColor(), RGB(0, 255, 0));
    QCOMPARE(m->btnBaseColor->SelectionColor(), RGB(0, 255, 0));
    QCOMPARE(m->grdFormulas->PreviewColor(), RGB(0, 255, 0));
    w->close();
}

// Only one manager exists at a time. A second OpenFormulaManager returns the existing window and
// restores it from minimized, but keeps the first call's colour, folder and save callback. The
// help action passes context 2500 to OnHelp.
void TestFormulaMgr::oneManagerAtATime()
{
    QVERIFY(!FormulaManager());
    QStringList calls;
    TfrmFormulaMgr* first = OpenFormulaManager(nullptr, RGB(1, 2, 3), QStringLiteral("/tmp"),
                                               [&calls](TfrmFormulaMgr*, const QString& f) { calls << "first:" + f; });
    QCOMPARE(FormulaManager(), first);
    QCOMPARE(first->PreviewColor(), RGB(1, 2, 3));
    QCOMPARE(first->OpenFolder, QStringLiteral("/tmp"));
    first->showMinimized();
    TfrmFormulaMgr* again = OpenFormulaManager(nullptr, RGB(9, 9, 9), QString(),
                                               [&calls](TfrmFormulaMgr*, const QString& f) { calls << "second:" + f; });
    QCOMPARE(again, first);
    QVERIFY(!first->isMinimized());
    QCOMPARE(first->PreviewColor(), RGB(1, 2, 3));
    first->OnFileSaved(first, QStringLiteral("x"));
    QCOMPARE(calls, QStringList{"first:x"});
    int helped = 0;
    first->OnHelp = [&helped](int context) { helped = context; };
    first->Action(QStringLiteral("atnHelpFormulaEditor"))->trigger();
    QCOMPARE(helped, 2500);
    QPointer<TfrmFormulaMgr> guard(first);
    // Closing clears the global accessor at once. The object itself is freed only after events are
    // processed, hence QTRY_VERIFY on the guarded pointer.
    first->close();
    QVERIFY(!FormulaManager());
    QTRY_VERIFY(!guard); // it frees itself
}

TINTORA_TEST_MAIN(TestFormulaMgr)
#include "tst_FormulaMgr.moc"
