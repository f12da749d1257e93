/*
 * Tests TPaletteDocument, the command layer over a TSwatchPalette strip, through a fixture whose
 * TDocumentHost callbacks record or answer every request. Those requests cover reads, saves,
 * captions, messages, questions, file choices and base-colour changes. The tests check that
 * announced palette changes are recorded and that bulk commands announce once. They check that
 * dialogs and filters restore or keep the list. They check that file commands ask before
 * discarding changes, and that settings, recent files and history survive a restart or a damaged
 * history file.
 */
#include "TestMain.h"

#include "PaletteDocument.h"
#include "SchemeFile.h"
#include "SwatchPalette.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using TColors = std::vector<TColor>;
constexpr TColor A = RGB(255, 0, 0), B = RGB(0, 255, 0), C = RGB(0, 0, 255), D = RGB(255, 255, 0);

// A window with a palette strip and a document whose host records what it is asked.
struct TFixture {
    QWidget window;
    TSwatchPalette* palette;
    std::unique_ptr<TPaletteDocument> doc;
    QString currentFile;
    // Scheme folder the host reports; Open moves it through SetFilePathTSCfile.
    QString folder = QStringLiteral("/start/");
    QString caption;
    QStringList messages;
    QStringList questions;
    // Reply returned by Ask; No unless a test sets another.
    QMessageBox::StandardButton answer = QMessageBox::No;
    QString openChoice;
    QStringList reads;
    int saves = 0;
    int changes = 0;
    // Counts of PaletteChanged and PaletteRestored calls, checked to see how often the document
    // announced a change.
    int restores = 0;
    TColor base = 0;
    TColors matching;
    // Selected matching index, starting at -1; the Add action stays disabled while no swatch is
    // selected.
    int matchingSelected = -1;

    TFixture()
    {
        palette = new TSwatchPalette(&window);
        // The 16-slot cap is what stops AddAllColors in addAllStopsAtFullPalette.
        palette->SetMaxSwatches(16);
        palette->resize(566, 30);
        TDocumentHost host;
        host.CurrentFile = [this] { return currentFile; };
        host.FilePathTSCfile = [this] { return folder; };
        host.SetFilePathTSCfile = [this](const QString& f) { folder = f; };
        // Report messages are always kept. The palette is replaced only when the read asks for it,
        // and only a successful read sets the current file, adds it to recent files and clears
        // Modified. EndUpdate(false) closes the update bracket.
        host.ReadSchemeFile = [this](const QString& file) {
            reads << file;
            palette->BeginUpdate();
            const TSchemeRead r = ReadScheme(file);
            messages << r.Report.Messages;
            if (r.ReplacePalette) {
                palette->Clear();
                for (TColor c : r.Colors)
                    palette->AddColor(c);
            }
            if (r.Report.Success) {
                currentFile = file;
                doc->RecentFiles.Add(file);
                palette->SetModified(false);
            }
            palette->EndUpdate(false);
            return r.Report.Success;
        };
        host.SaveDocument = [this] {
            ++saves;
            palette->SetModified(false);
            return true;
        };
        host.SetCurrentFile = [this](const QString& f) { currentFile = f; };
        host.SetCaption = [this](const QString& c) { caption = c; };
        host.ShowMessage = [this](const QString& m) { messages << m; };
        host.Ask = [this](const QString& q, QMessageBox::StandardButtons) {
            questions << q;
            return answer;
        };
        host.ChooseOpenFile = [this](const QString&) { return openChoice; };
        host.SetBaseColor = [this](TColor c) { base = c; };
        host.PaletteChanged = [this] { ++changes; };
        host.PaletteRestored = [this] { ++restores; };
        host.MatchingColors = [this] { return matching; };
        host.MatchingSelected = [this] { return matchingSelected; };
        // Built last: ReadSchemeFile reaches doc->RecentFiles, so no read may run before this
        // line.
        doc = std::make_unique<TPaletteDocument>(palette, &window, host);
    }
    TColors Colors() const { return palette->Colors().Colors(); }
    void Fill(const TColors& colors)
    {
        for (TColor c : colors)
            palette->AddColor(c);
    }
    bool Enabled(const char* action)
    {
        // Action states are recalculated only by UpdateActions, so it runs before every check.
        doc->UpdateActions();
        return doc->Action(action)->isEnabled();
    }
};

} // namespace

class TestPaletteDocument : public QObject {
    Q_OBJECT
private slots:
    void undoRedoRecordsEveryAnnouncedChange();
    void unannouncedChangesAreNotRecorded();
    void bulkCommandsAnnounceOnce();
    void addAllStopsAtFullPalette();
    void removeSimilarCancelRestores();
    void newAsksAndClears();
    void openMovesFolderEvenOnFailure();
    void reopenCurrentFile();
    void revertOnlyWithFileAndChanges();
    void pasteHexValue();
    void survivesRestart();
    void damagedHistoryIsSetAside_data();
    void damagedHistoryIsSetAside();
    void pasteEnablingFollowsTheClipboard();
};

void TestPaletteDocument::undoRedoRecordsEveryAnnouncedChange()
{
    TFixture f;
    f.doc->RestorePalette({});  // the start-up restore records the first snapshot
    QCOMPARE(f.doc->History.Count(), 1);
    f.Fill({A, B, C});
    // After three adds the position is 3 and PaletteChanged has run four times: once for the
    // restore and once for each add.
    QCOMPARE(f.doc->History.Position(), 3);
    QCOMPARE(f.changes, 4);
    QVERIFY(f.Enabled("atnEditUndo"));
    QVERIFY(!f.Enabled("atnEditRedo"));

    f.doc->Action("atnEditUndo")->trigger();
    f.doc->Action("atnEditUndo")->trigger();
    QCOMPARE(f.Colors(), TColors{A});
    QCOMPARE(f.doc->History.Count(), 4);  // undo records nothing
    QCOMPARE(f.changes, 4);               // and tells the companions only by broadcast
    QCOMPARE(f.restores, 2);
    QVERIFY(f.palette->Modified());
    // Redo moves forward one snapshot, bringing back A and B.
    f.doc->Redo();
    QCOMPARE(f.Colors(), (TColors{A, B}));
    // A new change after an undo drops the redo branch: the count stays 4, entry 3 becomes A, B, D
    // and Redo is disabled.
    f.palette->AddColor(D);
    QCOMPARE(f.doc->History.Count(), 4);
    QCOMPARE(f.doc->History.Entries(3).Colors(), (TColors{A, B, D}));
    QVERIFY(!f.Enabled("atnEditRedo"));
}

void TestPaletteDocument::unannouncedChangesAreNotRecorded()
{
    TFixture f;
    // Sorting and removing duplicates change the strip and set Modified, but add no history entry.
    f.Fill({C, A, B, A});
    const int recorded = f.doc->History.Count();
    f.palette->SetModified(false);
    f.doc->SortColors(0);
    QCOMPARE(f.Colors(), (TColors{A, A, B, C}));
    QVERIFY(f.palette->Modified());
    f.doc->RemoveDuplicates();
    QCOMPARE(f.Colors(), (TColors{A, B, C}));
    QCOMPARE(f.doc->History.Count(), recorded);
    // Undo goes back to the snapshot before the last recorded change, not the sort.
    f.doc->Undo();
    QCOMPARE(f.Colors(), (TColors{C, A, B}));
    // Entries written by the filters still belong to the strip: recolouring one is a change.
    f.doc->RemoveDuplicates();
    f.palette->Swatch(1)->SetColor(D);
    // Recolouring a swatch is announced and recorded at the current position.
    QCOMPARE(f.doc->History.Entries(f.doc->History.Position()).Colors(), (TColors{D, A, B}));
}

void TestPaletteDocument::bulkCommandsAnnounceOnce()
{
    TFixture f;
    f.Fill({RGB(25, 26, 128), A, B, C});
    const int before = f.changes;
    // Snapping moves each channel to the nearest multiple of 51: 25 becomes 0, 26 becomes 51 and
    // 128 becomes 153. The whole command counts as one announcement.
    f.doc->SnapColors(false);
    QCOMPARE(f.Colors().front(), RGB(0, 51, 153));
    QCOMPARE(f.changes, before + 1);
    f.palette->SetSelectedSwatch(2);
    QVERIFY(f.Enabled("atnClearFromCurrent"));
    // Clearing from the selected swatch leaves only the snapped first colour and announces once
    // more. An empty palette disables Clear All and Make Web Safe.
    f.doc->ClearFromCurrent();
    QCOMPARE(f.Colors(), TColors{RGB(0, 51, 153)});
    QCOMPARE(f.changes, before + 2);
    f.doc->ClearAll();
    QCOMPARE(f.Colors(), TColors{});
    QVERIFY(!f.Enabled("atnPaletteClearAll"));
    QVERIFY(!f.Enabled("atnMakeWebSafe"));
}

void TestPaletteDocument::addAllStopsAtFullPalette()
{
    TFixture f;
    for (int i = 0; i < 12; ++i)
        f.matching.push_back(RGB(i, 0, 0));
    // No matching swatch is selected yet (index -1), so Add Swatch is disabled.
    QVERIFY(!f.Enabled("atnAddSwatch"));
    f.matchingSelected = 2;
    f.Fill(TColors(10, D));
    const int before = f.changes;
    // Adding starts at selected index 2 and stops at the 16-slot cap. Only six colours fit after
    // the ten D's, so RGB(2..7, 0, 0) fill positions 10..15, announced once.
    f.doc->AddAllColors(false);
    QCOMPARE(f.palette->Count(), 16);
    QCOMPARE(f.Colors()[10], RGB(2, 0, 0));
    QCOMPARE(f.Colors()[15], RGB(7, 0, 0));
    QCOMPARE(f.changes, before + 1);
    QVERIFY(!f.Enabled("atnAddAllSwatches"));
    QVERIFY(f.Enabled("atnReplaceAllSwatches"));
    // Ctrl+Alt double-click replaces the palette, starting from the selected match and wrapping.
    // Positions 0..9 get RGB(2..11, 0, 0) and position 10 wraps round to RGB(0, 0, 0).
    f.doc->MatchingDoubleClick(Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.Colors()[0], RGB(2, 0, 0));
    QCOMPARE(f.Colors()[9], RGB(11, 0, 0));
    QCOMPARE(f.Colors()[10], RGB(0, 0, 0));
}

void TestPaletteDocument::removeSimilarCancelRestores()
{
    TFixture f;
    const TColors start{RGB(255, 0, 0), RGB(255, 20, 0), RGB(0, 0, 255), RGB(250, 0, 0)};
    f.Fill(start);
    f.palette->SetModified(false);
    const int recorded = f.doc->History.Count();
    const TColors filtered{RGB(255, 0, 0), RGB(0, 0, 255)};
    // Runs once cancelling and once accepting. The hook checks that it received the starting list,
    // previews with zero thresholds, which must leave the list exact, and then previews with
    // default thresholds.
    for (bool accept : {false, true}) {
        TColors exact;
        f.doc->SimilarDialogHook = [&](const TRichColorList& list, const auto& preview) {
            if (list.Colors() != start)
                return false;
            preview(TSimilarity{0, 0, 0});
            exact = f.Colors();
            preview(TSimilarity{});
            return accept;
        };
        f.doc->RemoveSimilar();
        QCOMPARE(exact, start);
        // "Ok" keeps the last preview, "Cancel" the starting list; neither marks the palette.
        QCOMPARE(f.Colors(), accept ? filtered : start);
        QVERIFY(!f.palette->Modified());
    }
    // Neither outcome records history.
    QCOMPARE(f.doc->History.Count(), recorded);
}

void TestPaletteDocument::newAsksAndClears()
{
    TFixture f;
    f.currentFile = QStringLiteral("/x/a.tsc");
    f.Fill({A});
    // Cancel leaves the palette as it was. Yes saves through the host, then clears the palette,
    // the caption and the current file, but keeps the folder.
    f.answer = QMessageBox::Cancel;
    f.doc->New();
    QCOMPARE(f.questions, QStringList{QStringLiteral("Palette has changed. Save?")});
    QCOMPARE(f.Colors(), TColors{A});
    f.answer = QMessageBox::Yes;
    f.folder = QStringLiteral("/keep/");
    f.doc->New();
    QCOMPARE(f.saves, 1);
    QCOMPARE(f.folder, QStringLiteral("/keep/"));
    QCOMPARE(f.Colors(), TColors{});
    QCOMPARE(f.caption, QStringLiteral("Tintora 2"));
    QCOMPARE(f.currentFile, QString());
    QVERIFY(!f.palette->Modified());
    f.doc->New();  // an empty palette asks nothing
    QCOMPARE(f.questions.size(), 2);
}

void TestPaletteDocument::openMovesFolderEvenOnFailure()
{
    QTemporaryDir dir;
    TFixture f;
    f.Fill({A});
    f.palette->SetModified(false);
    QFile bad(dir.filePath(QStringLiteral("bad.tsc")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("<a>");
    bad.close();
    f.openChoice = bad.fileName();
    const int recorded = f.doc->History.Count();
    f.doc->Open();
    // The folder moves to the chosen file's folder, with a trailing slash, even though the read
    // fails, and one message reports the failure.
    QCOMPARE(f.folder, dir.path() + QLatin1Char('/'));
    QCOMPARE(f.Colors(), TColors{A});
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.doc->History.Count(), recorded + 1);  // every read announces one change
}

void TestPaletteDocument::reopenCurrentFile()
{
    QTemporaryDir dir;
    TFixture f;
    const QString a = dir.filePath(QStringLiteral("a.tsc"));
    const QString b = dir.filePath(QStringLiteral("b.tsc"));
    WriteScheme(a, {A});
    WriteScheme(b, {B, C});
    f.doc->RecentFiles.Add(a);
    f.doc->RecentFiles.Add(b);
    // Recent files list the newest first with an accelerator number, so action 1 is a.
    QCOMPARE(f.doc->ReopenMenu()->actions().first()->text(), QStringLiteral("&1 ") + b);
    f.doc->ReopenMenu()->actions().at(1)->trigger();
    QCOMPARE(f.Colors(), TColors{A});
    QCOMPARE(f.doc->RecentFiles.Items(0), a);

    // The current file, unchanged: only the message.
    f.doc->Reopen(0);
    QCOMPARE(f.messages, QStringList{QStringLiteral("'%1' is already open.").arg(a)});
    QCOMPARE(f.reads.size(), 1);
    // Changed: the question, and "OK" reads it again.
    f.palette->AddColor(D);
    f.answer = QMessageBox::Ok;
    f.doc->Reopen(0);
    QCOMPARE(f.questions.last(),
        QStringLiteral("'%1' is already open.\r\nDo you want to revert to the last saved version?").arg(a));
    QCOMPARE(f.Colors(), TColors{A});
}

void TestPaletteDocument::revertOnlyWithFileAndChanges()
{
    QTemporaryDir dir;
    TFixture f;
    f.Fill({A});
    // Revert needs a current file with unsaved changes. It is disabled with no file, disabled
    // right after opening and enabled after an edit.
    QVERIFY(!f.Enabled("atnFileRevert"));
    const QString a = dir.filePath(QStringLiteral("a.tsc"));
    WriteScheme(a, {B});
    f.openChoice = a;
    f.doc->Open();
    QCOMPARE(f.questions.size(), 1);  // the modified palette was offered for saving
    QVERIFY(!f.Enabled("atnFileRevert"));
    f.palette->AddColor(C);
    QVERIFY(f.Enabled("atnFileRevert"));
    f.answer = QMessageBox::Ok;
    f.doc->Action("atnFileRevert")->trigger();
    QCOMPARE(f.questions.last(), QStringLiteral("Do you want to revert to the last saved version of this document?"));
    QCOMPARE(f.Colors(), TColors{B});
}

void TestPaletteDocument::pasteHexValue()
{
    TFixture f;
    // A hex value pastes as the base colour, and "1234" gives silver. Text with no hex value
    // disables Paste.
    QApplication::clipboard()->setText(QStringLiteral("#ff8000"));
    QVERIFY(f.Enabled("atnEditPaste"));
    f.doc->PasteHexValue();
    QCOMPARE(f.base, RGB(255, 128, 0));
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    f.doc->PasteHexValue();
    QCOMPARE(f.base, clSilver);
    QApplication::clipboard()->setText(QStringLiteral("zz"));
    QVERIFY(!f.Enabled("atnEditPaste"));
}

void TestPaletteDocument::pasteEnablingFollowsTheClipboard()
{
    TFixture f;
    int reads = 0;
    QString clip = QStringLiteral("#ff8000");
    // Replaces the clipboard reader so that its calls can be counted.
    f.doc->ClipboardText = [&] {
        ++reads;
        return clip;
    };
    emit QApplication::clipboard()->dataChanged();
    QVERIFY(f.doc->Action("atnEditPaste")->isEnabled());
    // Palette changes leave the clipboard alone.
    reads = 0;
    f.Fill({A, B, C});
    f.doc->Undo();
    f.doc->UpdateActions();
    // Palette edits, undo and UpdateActions cause no clipboard reads; only dataChanged recomputes
    // whether Paste is enabled.
    QCOMPARE(reads, 0);
    clip = QStringLiteral("zz");
    emit QApplication::clipboard()->dataChanged();
    QVERIFY(reads > 0);
    QVERIFY(!f.doc->Action("atnEditPaste")->isEnabled());
}

void TestPaletteDocument::survivesRestart()
{
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("Tintora2.conf"));
    const QString historyFile = dir.filePath(QStringLiteral("History.chf"));
    {
        // First session: the store is empty, so nothing is restored. Three adds and one undo are
        // then saved together with the recent files.
        TFixture f;
        QSettings st(store, QSettings::IniFormat);
        TMainSettings s;
        f.doc->LoadSettings(st, s);
        QCOMPARE(f.doc->History.Count(), 0);  // no store yet: nothing restored
        f.Fill({A, B, C});
        f.doc->Undo();
        f.doc->RecentFiles.Add(QStringLiteral("/p/one.tsc"));
        f.doc->RecentFiles.Add(QStringLiteral("/p/two.tsc"));
        f.doc->SaveSettings(st, s, historyFile);
    }
    TFixture f;
    QSettings st(store, QSettings::IniFormat);
    TMainSettings s;
    f.doc->LoadSettings(st, s);
    // The palette comes back as it stood (A, B) and unmodified. The history file restores three
    // entries at position 1, so Redo brings C back.
    QCOMPARE(f.Colors(), (TColors{A, B}));
    QVERIFY(!f.palette->Modified());
    f.doc->LoadHistory(historyFile);
    QCOMPARE(f.doc->History.Count(), 3);
    QCOMPARE(f.doc->History.Position(), 1);
    f.doc->Redo();
    QCOMPARE(f.Colors(), (TColors{A, B, C}));
    // Recent files come back newest first and rebuild the reopen menu.
    QCOMPARE(f.doc->RecentFiles.Names(), (QStringList{"/p/two.tsc", "/p/one.tsc"}));
    QCOMPARE(f.doc->ReopenMenu()->actions().size(), 2);
}

// A history file that cannot be read leaves the history as if there were none, and is kept
// under a new name so that the exit does not save over it.
void TestPaletteDocument::damagedHistoryIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The first row is cut off mid-document. The second row parses but has a non-numeric position,
    // so no reason text is checked for it.
    QTest::newRow("cut off") << QByteArray("<TintoraHistory><HistoryElement><Color Hex=\"FF0000\"/>")
                             << "Error on line: 1 position: 54 abs at: 53 error msg: Premature end of document.";
    QTest::newRow("position not a number")
        << QByteArray("<TintoraHistory><HistoryElement/><Current Position=\"x\"/></TintoraHistory>") << "";
}

void TestPaletteDocument::damagedHistoryIsSetAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString historyFile = dir.filePath(QStringLiteral("History.chf"));
    {
        QFile f(historyFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    TFixture f;
    f.Fill({A, B});
    const int count = f.doc->History.Count();
    f.doc->LoadHistory(historyFile);
    // The history is left unchanged, one message names the file, any reason and the new name, and
    // the file is moved to .damaged with its bytes intact.
    QCOMPARE(f.doc->History.Count(), count);
    QCOMPARE(f.messages.size(), 1);
    const QString& m = f.messages.first();
    QVERIFY2(m.startsWith(QStringLiteral("The undo history \"%1\" could not be read.\n").arg(historyFile)), qPrintable(m));
    if (!reason.isEmpty())
        QVERIFY2(m.contains(reason), qPrintable(m));
    QVERIFY2(m.endsWith(QStringLiteral("It was kept as \"%1.damaged\". Tintora uses an empty undo history.").arg(historyFile)),
        qPrintable(m));
    QVERIFY(!QFile::exists(historyFile));
    QFile kept(historyFile + QStringLiteral(".damaged"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
}

TINTORA_TEST_MAIN(TestPaletteDocument)
#include "tst_PaletteDocument.moc"
