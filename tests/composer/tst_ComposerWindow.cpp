// The composer window over a recording preview pane: opening, the deferred refresh and
// zoom, colour sources, slot rows, saving, closing; the simulation pop-up; and the main
// window's command.

#include "CbSimControl.h"
#include "ColPickPopup.h"
#include "ColorComposer.h"
#include "ColorMapperPanel.h"
#include "ColorSwatchButton.h"
#include "ComposerCommand.h"
#include "CopyExportDialog.h"
#include "SaveFormula.h"
#include "DragBar.h"
#include "MainForm.h"
#include "SwatchPalette.h"
#include "SystemColors.h"
#include "TestMain.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Records what the composer asks of its pane; the test reports the loads.
class TRecordingPane : public TBrowserPane {
public:
    // The pane hands the composer a bare widget to place in its layout and loads nothing itself,
    // so each test drives loading by hand.
    TRecordingPane() : FWidget(new QWidget) {}
    QWidget* Widget() override { return FWidget; }
    // Recording a URL does not complete the load: the composer stays in its loading state until
    // the test calls Finish, which is what deferredRefresh relies on.
    void Navigate(const QUrl& url) override { Urls.push_back(url); }
    // The factor is the zoom percentage divided by 100; the zoom test expects 0.7 for a zoom of
    // 70.
    void SetBodyZoom(double factor) override { Zooms.push_back(factor); }
    // Reports a successful load through the base class's OnLoadComplete, the same path a real pane
    // takes when its page has finished.
    void Finish() { OnLoadComplete(true); }

    // One entry per page the composer asked to show, in order; tests compare the size to tell
    // whether a refresh has rendered a new page.
    std::vector<QUrl> Urls;
    std::vector<double> Zooms;

private:
    QWidget* FWidget; // owned by the composer's splitter
};

} // namespace

class TestComposerWindow : public QObject {
    Q_OBJECT

    QTemporaryDir FTemp;
    // Points at the pane after ownership has moved into the composer, so it is valid only while
    // that composer lives; each Open or direct construction resets it.
    TRecordingPane* FPane = nullptr;
    // The colours the palette source returns through OnGetColors; tests change an entry and then
    // call PaletteChanged to see it taken up.
    std::vector<TColor> FPalette;

    // Templates are read from the source tree, and the preview pages are written to a folder
    // inside this test object's temporary directory.
    TComposerSettings Settings() const
    {
        TComposerSettings s;
        s.TemplateFolder = testsupport::SourceDir() + "/resources/templates";
        s.TempFolder = FTemp.filePath("preview");
        // mkpath also succeeds when the folder already exists, so every call returns settings with
        // a usable preview folder.
        QDir().mkpath(s.TempFolder);
        return s;
    }
    // A composer on the recording pane, shown, its first page loaded.
    TfrmColorComposer* Open()
    {
        // The raw pointer is taken before the move because the unique_ptr is empty once the
        // composer owns the pane.
        auto pane = std::make_unique<TRecordingPane>();
        FPane = pane.get();
        auto* c = new TfrmColorComposer(Settings(), std::move(pane));
        // Only the palette source gets colours; any other source kind is left with an empty list.
        c->OnGetColors = [this](TSourceInfo& source, TRichColorList& colors) {
            if (source.Kind == skPalette)
                for (TColor p : FPalette)
                    colors.AddColor(p);
        };
        // Turns any message the composer would show into a test failure; tests that expect a
        // message, such as noTempFolder, install their own hook instead.
        c->MessageHook = [](const QString& m) { QFAIL(qPrintable(m)); };
        c->show();
        // Showing starts the first render; finishing that load leaves the composer out of its
        // loading state, and the check skips this when no page was requested.
        if (!FPane->Urls.empty())
            FPane->Finish();
        // The caller owns the window; most tests put it in a QScopedPointer, and closing keeps a
        // raw pointer because closing deletes the window.
        return c;
    }

private slots:
    // Runs before each test and clears the stored composer state in the default settings and in
    // the named store that closing reads, so a template or placement stored by one test does not
    // carry over to the next.
    void init()
    {
        QSettings().remove("ColorComposer");
        QSettings(QStringLiteral("Brightvale"), QStringLiteral("Tintora2")).remove("ColorComposer");
        // Three distinct colours: paletteSource expects slot 1 to take FPalette[1] and slot 3,
        // past the end of the list, to keep its default.
        FPalette = {RGB(10, 20, 30), RGB(40, 50, 60), RGB(70, 80, 90)};
    }

    void opening()
    {
        QScopedPointer<TfrmColorComposer> c(Open());
        // Templates are listed by display name, the first selected (nothing stored).
        QCOMPARE(c->cbTemplates->count(), 3);
        QCOMPARE(c->cbTemplates->currentText(), QString("Blog Article"));
        QCOMPARE(c->cbFormulas->currentText(), QString("Reading"));
        QCOMPARE(FPane->Urls.size(), size_t(1));
        // The first preview page has this name and stays on disk while it is shown.
        QCOMPARE(QFileInfo(FPane->Urls[0].toLocalFile()).fileName(), QString("Temp_000.htm"));
        QVERIFY(QFile::exists(FPane->Urls[0].toLocalFile()));
        // The composer makes one row for each slot in the template's mappings.
        QCOMPARE(c->Rows.size(), c->Model().Mappings.Slots.size());
        QCOMPARE(c->Rows[0]->Title(), QString("Page"));
        QCOMPARE(c->Rows[0]->SelectionColor(), c->Model().Mappings.Slots[0].Color);
        // The template's base colour is shown as six hex digits.
        QCOMPARE(c->edHex->text(), QString("B5432F"));
        QVERIFY(!c->Loading());
    }

    void zoom()
    {
        QScopedPointer<TfrmColorComposer> c(Open());
        // The zoom runs from 50 to 100 in steps of 5, so at either end the matching step does
        // nothing and no refresh is scheduled.
        c->Action("atnZoomIn")->trigger(); // at 100: nothing
        QCOMPARE(c->Zoom(), 100);
        QVERIFY(!c->RefreshPending());
        // The second argument renders at once instead of starting the timer; the body zoom of 0.7
        // reaches the pane only after Finish reports the load.
        c->SetZoom(70, true); // the zoom menu renders at once
        QCOMPARE(FPane->Urls.size(), size_t(2));
        FPane->Finish();
        QCOMPARE(FPane->Zooms, std::vector<double>{0.7});
        c->SetZoom(50, true);
        FPane->Finish();
        c->Action("atnZoomOut")->trigger(); // at 50: nothing
        QCOMPARE(c->Zoom(), 50);
        QVERIFY(!c->RefreshPending());
        // From 50 a step in gives 55, which only sets the deferred refresh; no page has been
        // requested yet.
        c->Action("atnZoomIn")->trigger(); // a step: deferred
        QCOMPARE(c->Zoom(), 55);
        QVERIFY(c->RefreshPending());
    }

    // Changes start the 100 ms timer; a page being loaded holds the refresh back.
    void deferredRefresh()
    {
        QScopedPointer<TfrmColorComposer> c(Open());
        // A change only arms the timer: the count of pages stays at one until the timer fires.
        c->SetBaseColor(RGB(51, 102, 153));
        QVERIFY(c->RefreshPending());
        QCOMPARE(FPane->Urls.size(), size_t(1));
        QTRY_COMPARE_WITH_TIMEOUT(FPane->Urls.size(), size_t(2), 2000);
        QVERIFY(c->Loading());
        // The second change arrives while page 2 is still loading; the 250 ms wait is longer than
        // the 100 ms timer, yet no page follows until the load is finished.
        c->SetBaseColor(RGB(1, 2, 3));
        QTest::qWait(250);
        QCOMPARE(FPane->Urls.size(), size_t(2)); // still waiting for the load
        FPane->Finish();
        QTRY_COMPARE_WITH_TIMEOUT(FPane->Urls.size(), size_t(3), 2000);
        // The previous preview page is deleted when the next is written.
        QVERIFY(!QFile::exists(FPane->Urls[0].toLocalFile()));
        QVERIFY(QFile::exists(FPane->Urls[2].toLocalFile()));
    }

    void paletteSource()
    {
        QScopedPointer<TfrmColorComposer> c(Open());
        // Source index 1 takes the colours from the palette, so the base colour controls are
        // disabled and the rows show no link icon.
        c->SelectSource(1);
        QVERIFY(!c->btnBaseColor->isEnabled() && !c->edHex->isEnabled() && !c->btnEyeDrop->isEnabled());
        QVERIFY(!c->Rows[0]->ShowLinkIcon());
        // Reselecting the current template applies the source again: slots 0 to 2 take the three
        // palette colours, and slot 3 has no palette colour left, so it keeps its default.
        c->SelectTemplate(c->cbTemplates->currentIndex()); // slot i takes palette colour i
        QCOMPARE(c->Rows[1]->SelectionColor(), FPalette[1]);
        QCOMPARE(c->Rows[3]->SelectionColor(), c->Model().Mappings.Slots[3].DefaultColor);
        FPalette[1] = RGB(255, 0, 0);
        // PaletteChanged reads the colours again through OnGetColors, so the new red reaches row
        // 1.
        c->PaletteChanged();
        QCOMPARE(c->Rows[1]->SelectionColor(), RGB(255, 0, 0));
        // Choosing a formula switches back to the formula source.
        c->SelectFormula(1);
        QCOMPARE(c->cbSource->currentIndex(), 0);
        QVERIFY(c->btnBaseColor->isEnabled());
        const TColor before = c->Rows[1]->SelectionColor();
        FPalette[1] = RGB(0, 255, 0);
        c->PaletteChanged(); // not the palette: nothing happens
        QCOMPARE(c->Rows[1]->SelectionColor(), before);
    }

    void slotRows()
    {
        QScopedPointer<TfrmColorComposer> c(Open());
        // The popup lists the current formula's elements by title and is titled with the row's
        // caption.
        c->OpenSlotPopup(2);
        TColPickPopup* popup = c->SlotPopup();
        QCOMPARE(popup->Colors.Count(), c->Model().Formula()->ElementCount());
        QCOMPARE(popup->Colors.Items(0)->Caption, c->Model().Formula()->Elements(0)->Title());
        QCOMPARE(popup->Title, c->Rows[2]->Caption());
        // A free colour unlinks the row; a list entry links it to that element.
        c->SlotColorChosen(2, RGB(1, 2, 3), -1);
        QCOMPARE(c->Rows[2]->SelectionColor(), RGB(1, 2, 3));
        QVERIFY(c->Rows[2]->ShowsUnlinkedIcon());
        c->SlotColorChosen(2, 0, 4);
        QCOMPARE(c->Model().Mappings.Slots[2].FormulaElement, 4);
        QCOMPARE(c->Rows[2]->SelectionColor(), c->Model().Formula()->Elements(4)->Color);
        QVERIFY(!c->Rows[2]->ShowsUnlinkedIcon());
        // The lock of an unlinked row with an element links it again.
        c->SlotColorChosen(2, RGB(1, 2, 3), -1);
        c->Rows[2]->SetLinked(true);
        c->LockClicked(2);
        QCOMPARE(c->Rows[2]->SelectionColor(), c->Model().Formula()->Elements(4)->Color);
        // Used colours to the palette.
        std::vector<TColor> received;
        bool replaced = false;
        c->OnUsedColors = [&](const std::vector<TColor>& colors, bool replace) {
            received = colors;
            replaced = replace;
        };
        // The command passes the model's used colours with replace set, so the palette's contents
        // are replaced rather than added to.
        c->Action("atnSaveUsedColors")->trigger();
        QCOMPARE(received, c->Model().UsedColors());
        QVERIFY(replaced);
    }

    void baseColorEntry()
    {
        QScopedPointer<TfrmColorComposer> c(Open());
        // Surrounding spaces and a leading # are accepted; text that does not parse leaves the
        // base colour unchanged.
        QGuiApplication::clipboard()->setText(" #336699 ");
        c->PasteHexColor();
        QCOMPARE(c->BaseColor(), RGB(0x33, 0x66, 0x99));
        QGuiApplication::clipboard()->setText("not a colour");
        c->PasteHexColor();
        QCOMPARE(c->BaseColor(), RGB(0x33, 0x66, 0x99));
        // An invalid entry in the hex box sets the base colour to silver and rewrites the box as
        // C0C0C0; copying adds a leading #.
        c->edHex->setText("zz");
        c->HexBoxEntered();
        QCOMPARE(c->BaseColor(), clSilver);
        QCOMPARE(c->edHex->text(), QString("C0C0C0"));
        c->CopyBaseColorValue();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("#C0C0C0"));
    }

    void saveHtml()
    {
        QScopedPointer<TfrmColorComposer> c(Open());
        QTemporaryDir out;
        // The hook returns a path without an extension; saving adds .htm and .css and copies the
        // template's pictures into an images folder beside the page.
        c->SaveDialogHook = [&] { return out.filePath("page"); };
        c->SaveHtmlFile();
        QVERIFY(QFile::exists(out.filePath("page.htm")));
        QVERIFY(QFile::exists(out.filePath("page.css")));
        QVERIFY(QFile::exists(out.filePath("images/blog-figure.png")));
        // An empty path counts as cancelled; any message shown here would fail the test through
        // the hook set in Open.
        c->SaveDialogHook = [] { return QString(); }; // cancelled: nothing
        c->SaveHtmlFile();
    }

    // Closing deletes the preview files and stores the template and placement; a stored
    // template that no longer exists leaves the first selected.
    void closing()
    {
        TfrmColorComposer* c = Open();
        // Selecting template 1 renders the company page; its pictures are copied next to the
        // preview page.
        c->SelectTemplate(1);
        FPane->Finish();
        const QString page = FPane->Urls.back().toLocalFile();
        const QString picture = QFileInfo(page).dir().filePath("images/company-logo.png");
        QVERIFY(QFile::exists(page) && QFile::exists(picture));
        bool closed = false;
        c->OnClosed = [&] { closed = true; };
        // The QPointer becomes null once the window is deleted; the deletion happens later in the
        // event loop, hence the retrying check.
        QPointer<TfrmColorComposer> guard(c);
        c->close();
        QVERIFY(closed);
        QTRY_VERIFY(!guard);
        QVERIFY(!QFile::exists(page) && !QFile::exists(picture));
        // Closing stores the template by its display name and the window placement under the
        // ColorComposer group.
        QSettings store(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
        QCOMPARE(store.value("ColorComposer/Template").toString(), QString("Company Home Page"));
        for (const char* key : {"Maximized", "Width", "Height", "Left", "Top", "Monitor"})
            QVERIFY2(store.contains(QString("ColorComposer/") + key), key);
        // A new composer reads the stored name back and selects that template.
        QScopedPointer<TfrmColorComposer> again(Open());
        QCOMPARE(again->cbTemplates->currentText(), QString("Company Home Page"));
        again->close();
        // A stored name that matches no template falls back to the first template, index 0.
        store.setValue("ColorComposer/Template", "Gone");
        store.sync();
        QScopedPointer<TfrmColorComposer> third(Open());
        QCOMPARE(third->cbTemplates->currentIndex(), 0);
    }

    void copyAndExport()
    {
        QScopedPointer<TfrmColorComposer> c(Open());
        QStringList names;
        std::vector<int> counts;
        int mode = -1;
        // Stands in for the modal run: it records the dialog's mode, lists its sources and counts
        // each source's colours through the dialog's own OnGetColors, then rejects so nothing is
        // copied or exported.
        c->ExecHook = [&](QDialog& d) {
            auto& dialog = static_cast<TfrmCopySpecial&>(d);
            mode = dialog.Mode();
            names.clear();
            counts.clear();
            for (int i = 0; i < dialog.lbSources->count(); ++i) {
                names << dialog.lbSources->item(i)->text();
                TSourceInfo info = dialog.Source(i);
                TRichColorList colors;
                dialog.OnGetColors(&dialog, info, colors);
                counts.push_back(colors.Count());
            }
            return int(QDialog::Rejected);
        };
        c->Action("atnFileExport")->trigger();
        QCOMPARE(mode, int(TfrmCopySpecial::mdExport));
        QCOMPARE(names, QStringList({"Colors Used", "Base Color", "ColorFormula"}));
        // Colors Used: every slot in slot order; the formula: its elements.
        QCOMPARE(counts, (std::vector<int>{int(c->Model().Mappings.Slots.size()), 1, c->Model().Formula()->ElementCount()}));
        // With the palette source selected, only Colors Used is offered.
        c->SelectSource(1);
        c->Action("atnEditCopySpecial")->trigger();
        QCOMPARE(mode, int(TfrmCopySpecial::mdCopy));
        QCOMPARE(names, QStringList({"Colors Used"}));
    }

    // "Save As New Formula..." stores the composer's colours in the template's formula
    // file; "Edit Formulas..." hands the file to the formula manager and reloads it when
    // the manager saves it.
    void formulaCommands()
    {
        QTemporaryDir copy;
        // The Blog files are copied so the formula file written by the test is a copy, not the one
        // in the source tree.
        for (const QString& f : QDir(Settings().TemplateFolder).entryList({"Blog.*"}))
            QVERIFY(QFile::copy(Settings().TemplateFolder + "/" + f, copy.filePath(f)));
        auto pane = std::make_unique<TRecordingPane>();
        FPane = pane.get();
        TComposerSettings s = Settings();
        s.TemplateFolder = copy.path();
        QScopedPointer<TfrmColorComposer> c(new TfrmColorComposer(s, std::move(pane)));
        c->show();
        FPane->Finish();
        QVERIFY(!c->Action("atnFormulaEdit")->isEnabled()); // no formula manager yet
        // Slot 0 is given its own colour before the composer's colours are stored as a new
        // formula.
        c->SlotColorChosen(0, RGB(1, 2, 3), -1);
        c->ExecHook = [](QDialog& d) {
            static_cast<TfrmSaveFormula&>(d).SetTitle("Mine");
            return int(QDialog::Accepted);
        };
        // The new formula is added after the three existing ones and selected; in the file it is
        // item 3, and its last element has the link bgcolor.
        c->StoreFormula(true);
        QCOMPARE(c->cbFormulas->count(), 4);
        QCOMPARE(c->cbFormulas->currentText(), QString("Mine"));
        TColorFormulaList saved;
        QVERIFY(saved.LoadFromFile(copy.filePath("Blog.cff"), false));
        QCOMPARE(saved.Items(3)->Title, QString("Mine"));
        QCOMPARE(saved.Items(3)->Elements(saved.Items(3)->ElementCount() - 1)->Link(), QString("bgcolor"));

        QString handed;
        std::function<void(const QString&)> saveNotice;
        // The hook is static and shared by all composers, so it is reset at the end of this test.
        TfrmColorComposer::EditFormulasHook = [&](QWidget*, const QString& file, TColor, std::function<void(const QString&)> onSaved) {
            handed = file;
            saveNotice = onSaved;
        };
        // Enabled by hand because no formula manager exists here; the composer then hands over the
        // canonical path of its formula file.
        c->Action("atnFormulaEdit")->setEnabled(true);
        c->EditFormulas();
        QCOMPARE(handed, QFileInfo(copy.filePath("Blog.cff")).canonicalFilePath());
        // Removing the added formula and saving the file plays the part of the formula manager.
        saved.Delete(3);
        saved.SaveToFile(handed);
        const size_t pages = FPane->Urls.size();
        // A save notice for another file is ignored; for the composer's own file, the list is
        // reloaded from three formulas and one new page is rendered.
        saveNotice(copy.filePath("Other.cff")); // another file: nothing
        QCOMPARE(c->cbFormulas->count(), 4);
        saveNotice(handed);
        QCOMPARE(c->cbFormulas->count(), 3);
        QCOMPARE(FPane->Urls.size(), pages + 1);
        TfrmColorComposer::EditFormulasHook = nullptr;
    }

    void noTempFolder()
    {
        TComposerSettings s = Settings();
        // A plain file is placed where the preview folder should be, so the folder cannot be
        // created.
        s.TempFolder = FTemp.filePath("a-file");
        QFile f(s.TempFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        auto* c = new TfrmColorComposer(s, std::make_unique<TRecordingPane>());
        QString message;
        // Replaces the failing hook from Open so that the expected message is captured.
        c->MessageHook = [&](const QString& m) { message = m; };
        QPointer<TfrmColorComposer> guard(c);
        // On show, the composer reports the message and closes itself; the QPointer shows that it
        // has been deleted.
        c->show();
        QTRY_VERIFY(!guard);
        QCOMPARE(message, QString("Could not create temp directory.\nPlease contact Bright Vale Suport.\nColor Composer is closing."));
    }

    // --- the simulation pop-up ---

    void simRows()
    {
        TfrmCbSimControl sim;
        // The popup has a fixed size; row 0 is normal vision at the top, and row 1, protanopia,
        // starts one RowHeight below.
        QCOMPARE(sim.size(), QSize(172, 111));
        sim.SetVisionType(cvtProt);
        const QImage g = sim.GridImage();
        const int r1 = TfrmCbSimControl::RowHeight; // "Protanopia", selected
        // Squares 10 x 10 at x 5, 21, 37, tops at 6: outline white when selected, black else.
        QCOMPARE(QColor(g.pixel(5, r1 + 6)), QColor(Qt::white));
        // In the protanopia row the red square is drawn silver, while the green and blue squares
        // keep their colours.
        QCOMPARE(QColor(g.pixel(10, r1 + 10)), QColor(192, 192, 192)); // red square silver
        QCOMPARE(QColor(g.pixel(26, r1 + 10)), QColor(0, 255, 0));
        QCOMPARE(QColor(g.pixel(42, r1 + 10)), QColor(0, 0, 255));
        QCOMPARE(QColor(g.pixel(5, 6)), QColor(Qt::black));
        // On the unselected normal row, (14, 15) is the bottom right corner of the first square's
        // black outline, and (10, 10) lies inside its red fill.
        QCOMPARE(QColor(g.pixel(14, 15)), QColor(Qt::black));
        QCOMPARE(QColor(g.pixel(10, 10)), QColor(255, 0, 0));
        // ColorToRGB keeps red in the low byte and blue in bits 16 to 23, so the channels are
        // taken apart here to compare the selected row's highlight background.
        QCOMPARE(QColor(g.pixel(2, r1 + 2)), QColor::fromRgb(ColorToRGB(clHighlight) & 0xFF, (ColorToRGB(clHighlight) >> 8) & 0xFF,
                                                             (ColorToRGB(clHighlight) >> 16) & 0xFF));
        // Row 3 is tritanopia: its blue square is silver and its green square is unchanged.
        QCOMPARE(QColor(g.pixel(26, 3 * r1 + 10)), QColor(0, 255, 0)); // tritanopia: blue silver
        QCOMPARE(QColor(g.pixel(42, 3 * r1 + 10)), QColor(192, 192, 192));
        // Below the rows: the window colour.
        const TColor w = ColorToRGB(clWindow);
        // The rows do not fill the whole height; the space below them is painted with the window
        // colour.
        QCOMPARE(QColor(g.pixel(2, g.height() - 1)), QColor(GetRValue(w), GetGValue(w), GetBValue(w)));
    }

    void simClosing()
    {
        TCbSimHost host;
        std::vector<int> events;
        // Mode changes are stored as ints so they can be compared with a plain vector.
        host.OnModeChange = [&](TfrmCbSimControl*, TColorVisionType t) { events.push_back(t); };
        TfrmCbSimControl* sim = host.Open(QPoint(10, 10), cvtNorm);
        QVERIFY(sim);
        // While a popup is open, the host opens no second one and returns null.
        QVERIFY(!host.Open(QPoint(10, 10), cvtNorm)); // one at a time
        sim->SelectRow(1);
        sim->SelectRow(1); // the same mode: not reported again
        QCOMPARE(events, std::vector<int>{cvtProt});
        bool closedAfterNormal = false;
        // Wraps the handler installed by the host so that, at close time, the test can check that
        // a return to normal vision has already been reported; then it calls that handler so the
        // host forgets its window.
        auto closed = sim->OnClosed;
        sim->OnClosed = [&](TfrmCbSimControl* s) {
            closedAfterNormal = events.size() == 2 && events[1] == cvtNorm;
            closed(s);
        };
        sim->Caption()->btnClose->click();
        QVERIFY(closedAfterNormal);
        QVERIFY(!host.Window());
        // Right after a close the host refuses to open again; waiting 320 ms is past the 300 ms
        // limit.
        QVERIFY(!host.Open(QPoint(10, 10), cvtNorm)); // within 300 ms of the close
        QTest::qWait(320);
        TfrmCbSimControl* again = host.Open(QPoint(10, 10), cvtNorm);
        QVERIFY(again);
        again->close();
    }

    // --- the main window's command ---

    void mainWindowCommand()
    {
        // Clears stored state so the main window starts from its defaults.
        testsupport::ForgetStoredState();
        TfrmMain main;
        main.AppDir = FTemp.path(); // no plugin there: the composer opens without preview
        // An empty Templates folder lets the composer open with no templates to list.
        QDir().mkpath(FTemp.filePath("Templates"));
        main.Options.EyeDropZoom = 5;
        // The main window's eye-drop zoom is copied into the composer's settings, and running the
        // command again returns the same window.
        TfrmColorComposer* c = RunColorComposer(main);
        QVERIFY(c);
        QCOMPARE(ColorComposerOf(main), c);
        QCOMPARE(RunColorComposer(main), c); // at most one
        QCOMPARE(c->Settings.EyeDropZoom, 5);
        // The changed value is copied back to the main window's options when the composer closes.
        c->Settings.EyeDropZoom = 7;
        // With replace set, the swatch palette becomes exactly these colours; without it, the
        // colour is appended, giving three.
        c->OnUsedColors({RGB(1, 1, 1), RGB(2, 2, 2)}, true);
        QCOMPARE(main.SwatchPalette->Colors().Colors(), (std::vector<TColor>{RGB(1, 1, 1), RGB(2, 2, 2)}));
        c->OnUsedColors({RGB(3, 3, 3)}, false);
        QCOMPARE(main.SwatchPalette->Count(), 3);
        c->close();
        QCOMPARE(main.Options.EyeDropZoom, 7);
        // After the close, the main window has no composer, and the next run makes a new window.
        QVERIFY(!ColorComposerOf(main));
        TfrmColorComposer* second = RunColorComposer(main);
        QVERIFY(second && second != c);
        second->close();
    }
};

TINTORA_TEST_MAIN(TestComposerWindow)
#include "tst_ComposerWindow.moc"
