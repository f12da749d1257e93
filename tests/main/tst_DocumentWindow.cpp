/*
 * Checks that the main window carries its document across a close and a reopen: palette colours
 * with their undo history, desktop settings and the reopen list each come back in a fresh TfrmMain
 * made by OpenWindow. Each restart test works in two scopes. The inner block's window is destroyed
 * at its closing brace, and the window opened after it must see what the first one left behind.
 * The data-driven failure test triggers reopen, revert, save and save as against a deleted or
 * unwritable file. It then checks the status bar text, and that the palette, its modified flag and
 * the command enabling are unchanged.
 */
#include "TestMain.h"

#include "ColorWheel.h"
#include "StatusBar.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "SchemeFile.h"
#include "SwatchPalette.h"

#include <QAction>
#include <QMenu>
#include <QFile>
#include <QTemporaryDir>

namespace {
using TColors = std::vector<TColor>;
// Three distinct colours whose order in the palette is what the undo and redo checks compare.
constexpr TColor A = RGB(255, 0, 0), B = RGB(0, 255, 0), C = RGB(0, 0, 255);

// Makes a main window, shows it and waits until it is exposed; qFatal ends the whole run rather
// than one test, because every later step needs a shown window. The window is activated after
// exposure so the key clicks sent later reach its shortcuts.
std::unique_ptr<TfrmMain> OpenWindow()
{
    auto w = std::make_unique<TfrmMain>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qFatal("window not shown");
    w->activateWindow();
    return w;
}
} // namespace

class TestDocumentWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no test starts from state that
    // another one stored.
    void init() { testsupport::ForgetStoredState(); }
    void paletteAndHistorySurviveRestart();
    void desktopSettingsSurviveRestart();
    void recentFilesSurviveRestart();
    void failedSchemeCommandsShowTheirError_data();
    void failedSchemeCommandsShowTheirError();
};

void TestDocumentWindow::paletteAndHistorySurviveRestart()
{
    {
        auto w = OpenWindow();
        // Three additions give three history entries; Ctrl+Z then undoes the last one, leaving A
        // and B in the palette.
        for (TColor c : {A, B, C})
            w->SwatchPalette->AddColor(c);
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->SwatchPalette->Colors().Colors(), (TColors{A, B}));
        // Turned off so that destroying the modified window at the closing brace runs without the
        // not-saved warning.
        w->Options.WarnNotSaved = false;
    }
    auto w = OpenWindow();
    QCOMPARE(w->SwatchPalette->Colors().Colors(), (TColors{A, B}));
    QVERIFY(!w->SwatchPalette->Modified());
    const TColorHistory& h = w->Document->Document().History;
    // The first run had no store, so nothing was restored before the three additions.
    QCOMPARE(h.Count(), 3);
    // Position 1 of 3 entries: the undone addition of C is still stored above the current
    // position, so redo can bring it back after the restart.
    QCOMPARE(h.Position(), 1);
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w->SwatchPalette->Colors().Colors(), (TColors{A, B, C}));
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // nothing newer
    // One redo moved the position to the last entry, 2, and the second redo found nothing newer
    // and left it there.
    QCOMPARE(h.Position(), 2);
    w->Options.WarnNotSaved = false;
}

void TestDocumentWindow::desktopSettingsSurviveRestart()
{
    {
        auto w = OpenWindow();
        // The selection colour set here is what BaseColor reports in the window opened after the
        // restart.
        w->ColorWheel->SetSelectionColor(RGB(18, 52, 86));
        w->Options.WarnColorDepth = false;
        w->Options.FilePathTSCfile = QStringLiteral("/somewhere/");
    }
    auto w = OpenWindow();
    QCOMPARE(w->BaseColor(), RGB(18, 52, 86));
    QCOMPARE(w->Options.WarnColorDepth, false);
    QCOMPARE(w->Options.FilePathTSCfile, QStringLiteral("/somewhere/"));
}

void TestDocumentWindow::recentFilesSurviveRestart()
{
    // Three scheme files s0 to s2 in a temporary folder, file i holding the single grey RGB(i, i,
    // i), so the file that is read back can be told by its colour.
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files << dir.filePath(QStringLiteral("s%1.tsc").arg(i));
        WriteScheme(files.last(), {RGB(i, i, i)});
    }
    QStringList captions;
    {
        auto w = OpenWindow();
        for (const QString& f : files)
            QVERIFY(w->ReadSchemeFile(f));
        for (QAction* a : w->Document->Document().ReopenMenu()->actions())
            captions << a->text();
        // The last file read, s2, heads the reopen list with the accelerator &1.
        QCOMPARE(captions.first(), QStringLiteral("&1 ") + files[2]);
    }
    auto w = OpenWindow();
    QStringList again;
    for (QAction* a : w->Document->Document().ReopenMenu()->actions())
        again << a->text();
    QCOMPARE(again, captions);
    // Reopening the first entry reads that file.
    w->Document->Document().ReopenMenu()->actions().at(2)->trigger();
    // With s2 first, index 2 is s0, the file read first, whose one colour is black.
    QCOMPARE(w->CurrentFile, files[0]);
    QCOMPARE(w->SwatchPalette->Colors().Colors(), TColors{RGB(0, 0, 0)});
    QCOMPARE(w->windowTitle(), QStringLiteral("Tintora 2 - ") + files[0]);
}

void TestDocumentWindow::failedSchemeCommandsShowTheirError_data()
{
    // Each row names the command to trigger and the start of the status bar text it must leave;
    // reopen and revert read the deleted file, and both saves write into a folder that does not
    // exist.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("reopen") << "reopen" << "Cannot open file";
    QTest::newRow("revert") << "revert" << "Cannot open file";
    QTest::newRow("save") << "atnFileSave" << "Cannot create file";
    QTest::newRow("save as") << "atnFileSaveAs" << "Cannot create file";
}

void TestDocumentWindow::failedSchemeCommandsShowTheirError()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString gone = dir.filePath(QStringLiteral("gone.tsc"));
    const QString unwritable = QStringLiteral("/nonexistent-folder/x.tsc");
    auto w = OpenWindow();
    TPaletteDocument& doc = w->Document->Document();
    w->Options.WarnNotSaved = false;
    // The hooks answer in place of dialogs: every question gets Ok, and the save dialog returns
    // the unwritable path, so Save As needs no user input.
    w->QuestionHook = [](const QString&, bool&) { return QMessageBox::Ok; };
    w->SaveDialogHook = [&] { return unwritable; };
    WriteScheme(gone, {A});
    // The file is read, the document is then changed by adding B, and the file is deleted. The
    // document is now modified, has a current file and can be reverted, but reading that file
    // again fails.
    QVERIFY(w->ReadSchemeFile(gone));
    w->SwatchPalette->AddColor(B);
    QVERIFY(QFile::remove(gone));
    // Save writes to the current file, so only this row points the current file at the unwritable
    // path; Save As takes its path from SaveDialogHook instead.
    if (command == QLatin1String("atnFileSave"))
        w->SetCurrentFile(unwritable);

    try {
        // The reopen list's first entry is gone.tsc, the only file read in this test.
        if (command == QLatin1String("reopen"))
            doc.ReopenMenu()->actions().at(0)->trigger();
        else if (command == QLatin1String("revert"))
            doc.Action("atnFileRevert")->trigger();
        else
            doc.Action(command.toLatin1().constData())->trigger();
    } catch (const std::exception& e) {
        // A command that throws fails the row with the exception's text, because the row expects
        // the error to appear only on the status bar.
        QFAIL(qPrintable(QStringLiteral("the command let out: %1").arg(QString::fromLocal8Bit(e.what()))));
    }
    // Panel 0 is compared by prefix, and the whole panel text is printed as the failure message
    // when it does not match.
    QVERIFY2(w->StatusBar()->PanelText(0).startsWith(message), qPrintable(w->StatusBar()->PanelText(0)));
    // The document is as it was, and the commands' enabling follows it.
    QCOMPARE(w->SwatchPalette->Colors().Colors(), (TColors{A, B}));
    QVERIFY(w->SwatchPalette->Modified());
    QVERIFY(doc.Action("atnEditUndo")->isEnabled());
    QVERIFY(doc.Action("atnFileRevert")->isEnabled());
}

TINTORA_TEST_MAIN(TestDocumentWindow)
#include "tst_DocumentWindow.moc"
