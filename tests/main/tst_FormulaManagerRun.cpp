// The main window's formula manager commands: opening the manager once, editing the
// installed formulas, and the window's formula list following a save of the installed
// file. With TINTORA_SHOT_DIR set, the windows are also saved as pictures there.

#include "TestMain.h"

#include "ColorWheel.h"
#include "DefaultFormulas.h"
#include "FormulaEdit.h"
#include "FormulaElmt.h"
#include "FormulaManagerRun.h"
#include "FormulaMgr.h"
#include "HelpPages.h"
#include "MainForm.h"
#include "MatchingPage.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

class TestFormulaManagerRun : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void managerOpensOnce();
    void createdFormulaReachesTheWindow();
    void otherFilesLeaveTheWindowsList();
    void brokenInstalledFileKeepsTheList();
    void helpAndOwnership();
    void closingTheWindowAsksForUnsavedFormulas();

private:
    void Shot(QWidget* w, const QString& name);
    std::unique_ptr<TfrmMain> w;
    QStringList FMessages;
};

void TestFormulaManagerRun::init()
{
    testsupport::ForgetStoredState();
    // Each test starts from a fresh installed file holding the defaults, which the window loads as
    // 27 formulas.
    WriteDefaultFormulas(InstalledFormulaFileName());
    w = std::make_unique<TfrmMain>();
    // Messages go into the list instead of a box; the list is cleared after show, so only messages
    // caused by the test itself count.
    w->MessageHook = [this](const QString& m) { FMessages << m; };
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    FMessages.clear();
}

void TestFormulaManagerRun::cleanup()
{
    // An open manager's unsaved flag is cleared and the window's not-saved warning is turned off,
    // so destroying the window asks nothing; afterwards no manager may remain.
    if (TfrmFormulaMgr* m = FormulaManager())
        m->ListModified = false;
    w->Options.WarnNotSaved = false;
    w.reset();
    QVERIFY(!FormulaManager());
}

// Saves a picture of the widget's whole top-level window, and only when TINTORA_SHOT_DIR is set.
void TestFormulaManagerRun::Shot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("TINTORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->window()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestFormulaManagerRun::managerOpensOnce()
{
    w->ColorWheel->SetSelectionColor(RGB(0, 128, 255));
    TfrmFormulaMgr* m = RunFormulaManager(*w);
    QVERIFY(m && m->isVisible());
    QCOMPARE(m->PreviewColor(), RGB(0, 128, 255));
    QCOMPARE(m->OpenFolder, w->Options.FilePathFormulas);
    QCOMPARE(m->parent(), w.get());
    // Opened plainly, the manager starts with an empty list; editing the installed formulas then
    // loads that file into the same manager.
    QCOMPARE(m->ColorFormulaList.Count(), 0);
    w->ColorWheel->SetSelectionColor(RGB(10, 20, 30));
    QCOMPARE(RunFormulaManager(*w), m); // brought forward, not created again
    // The preview keeps the colour from when the manager was made; bringing the manager forward
    // does not take the new selection.
    QCOMPARE(m->PreviewColor(), RGB(0, 128, 255));
    QCOMPARE(RunEditInstalledFormulas(*w), m);
    QCOMPARE(m->CurrentFile, InstalledFormulaFileName());
    QCOMPARE(m->ColorFormulaList.Count(), 27);
}

void TestFormulaManagerRun::createdFormulaReachesTheWindow()
{
    TfrmFormulaMgr* m = RunEditInstalledFormulas(*w);
    QCOMPARE(m->ColorFormulaList.Count(), w->FormulaList.Count());
    Shot(w.get(), QStringLiteral("main-before"));
    Shot(m, QStringLiteral("manager"));
    // The editor dialog is driven by a hook: three new elements, each element dialog accepted, a
    // title, then OK. Its result is what the manager's exec receives.
    m->ExecHook = [this](QDialog& d) {
        auto* ed = qobject_cast<TfrmFormulaEdit*>(&d);
        if (!ed)
            return int(QDialog::Rejected);
        ed->ExecHook = [this](QDialog& e) {
            auto* elmt = qobject_cast<TfrmFormulaElmt*>(&e);
            Shot(elmt, QStringLiteral("element"));
            return int(QDialog::Accepted);
        };
        ed->show();
        for (int i = 0; i < 3; ++i)
            ed->btnNew->click();
        ed->edcFormulaTitle->setText(QStringLiteral("Turned by thirty"));
        Shot(ed, QStringLiteral("editor"));
        ed->pgcPages->setCurrentIndex(3);
        Shot(ed, QStringLiteral("editor-test"));
        ed->btnOK->click();
        return ed->result();
    };
    m->Action(QStringLiteral("atnFormulaNew"))->trigger();
    QCOMPARE(m->ColorFormulaList.Count(), 28);
    // The combo box holds one entry more than the list, 28 for 27 formulas.
    QCOMPARE(w->Matching()->cbFormula->count(), 28); // not yet: the file is not saved
    // Saving the installed file is what brings the new formula into the window: 28 formulas and 29
    // combo entries, with the new one last at index 28.
    m->Action(QStringLiteral("atnFileSave"))->trigger();
    QVERIFY(!m->ListModified);
    QCOMPARE(w->FormulaList.Count(), 28);
    QComboBox* cb = w->Matching()->cbFormula;
    QCOMPARE(cb->count(), 29);
    QCOMPARE(cb->itemText(28), QStringLiteral("Turned by thirty"));
    cb->setCurrentIndex(28);
    w->ApplyFormulaSelection();
    Shot(w.get(), QStringLiteral("main-after"));
    // Formula 27 is the one created above, with its three elements.
    QCOMPARE(w->FormulaList.Items(27)->ElementCount(), 3);
    QVERIFY(FMessages.isEmpty());
}

void TestFormulaManagerRun::otherFilesLeaveTheWindowsList()
{
    QTemporaryDir dir;
    TfrmFormulaMgr* m = RunEditInstalledFormulas(*w);
    m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger();
    m->SaveDialogHook = [&dir] { return dir.filePath(QStringLiteral("Formulas.cff")); }; // same name, other folder
    m->Action(QStringLiteral("atnFileSaveAs"))->trigger();
    QCOMPARE(m->CurrentFile, dir.filePath(QStringLiteral("Formulas.cff")));
    // Saving into another folder leaves the window's list at 27, even though the file name is the
    // same.
    QCOMPARE(w->FormulaList.Count(), 27);
    QCOMPARE(w->Matching()->cbFormula->count(), 28);
}

void TestFormulaManagerRun::brokenInstalledFileKeepsTheList()
{
    QFile f(InstalledFormulaFileName());
    // Truncated XML makes the installed file unreadable; reporting it as saved must keep the
    // window's 27 formulas and give exactly one parse message.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<ColorFormulas><Formula");
    f.close();
    InstalledFormulasSaved(*w, InstalledFormulaFileName());
    QCOMPARE(w->FormulaList.Count(), 27);
    QCOMPARE(w->Matching()->cbFormula->count(), 28);
    QCOMPARE(FMessages.size(), 1);
    QVERIFY(FMessages[0].contains(QStringLiteral("Error on line")));
}

void TestFormulaManagerRun::helpAndOwnership()
{
    w->ConfigDir = testsupport::BinDir() + QStringLiteral("/Configuration/");
    QStringList opened;
    SetHelpOpener([&opened](const QUrl& url) {
        opened << url.fileName();
        return true;
    });
    // QPointer becomes null when the manager is destroyed, which shows that the window frees it.
    QPointer<TfrmFormulaMgr> m = RunFormulaManager(*w);
    m->Action(QStringLiteral("atnHelpFormulaEditor"))->trigger();
    SetHelpOpener({});
    QCOMPARE(opened, QStringList{"2500.html"});
    w.reset(); // the window frees its manager
    QVERIFY(!m);
    // A new window is made so that cleanup has one to reset.
    w = std::make_unique<TfrmMain>();
}

void TestFormulaManagerRun::closingTheWindowAsksForUnsavedFormulas()
{
    QPointer<TfrmFormulaMgr> m = RunEditInstalledFormulas(*w);
    m->Action(QStringLiteral("atnFormulaDuplicate"))->trigger();
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    // Answers the manager's save question from answer and records the question's text.
    m->QuestionHook = [&](const QString& text, QMessageBox::StandardButtons) {
        questions << text;
        return answer;
    };
    // Cancel stops the close: both windows stay open.
    QVERIFY(!w->close());
    QVERIFY(w->isVisible() && m && m->isVisible());
    QCOMPARE(questions, QStringList{QStringLiteral("Save changes to Formulas.cff?")});
    answer = QMessageBox::No;
    // No discards the changes: the window closes, the manager goes with it, and the installed list
    // still holds 27.
    QVERIFY(w->close());
    QVERIFY(!FormulaManager());
    QCOMPARE(w->FormulaList.Count(), 27); // nothing was saved
}

TINTORA_TEST_MAIN(TestFormulaManagerRun)
#include "tst_FormulaManagerRun.moc"
