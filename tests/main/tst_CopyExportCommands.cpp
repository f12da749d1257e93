// The main window's copy commands and the copy/export dialog's colour sources.

#include "TestMain.h"

#include "Application.h"
#include "ClipboardContent.h"
#include "ColorSwatches.h"
#include "CopyExportCommands.h"
#include "CopyExportDialog.h"
#include "MainDocument.h"
#include "MainActions.h"
#include "MainForm.h"
#include "MatchingPage.h"
#include "PaletteDocument.h"
#include "Polygon.h"
#include "SwatchPalette.h"
#include "ColorWheel.h"
#include "WebColorSource.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

// Each test gets a fresh main window, shown and exposed, built after stored state has been
// cleared, and destroyed again in cleanup.
class TestCopyExportCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogSourcesAndProvider();
    void webColorSources();
    void exportKeepsFolderAndSwatchOptions();
    void copyCommands();
    void paletteMenuHoldsTheCopyCommands();

private:
    std::unique_ptr<TfrmMain> w;
    void SetPalette(std::initializer_list<TColor> colors);
};

void TestCopyExportCommands::init()
{
    // Cleared before the window is built, so options saved by an earlier window cannot change what
    // the tests expect.
    testsupport::ForgetStoredState();
    w = std::make_unique<TfrmMain>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void TestCopyExportCommands::cleanup()
{
    w.reset();
}

void TestCopyExportCommands::SetPalette(std::initializer_list<TColor> colors)
{
    // Adds each colour, in order, through the main document rather than the swatch strip.
    for (TColor c : colors)
        w->Document->Document().AddPaletteColor(c);
}

void TestCopyExportCommands::dialogSourcesAndProvider()
{
    SetPalette({RGB(255, 0, 0), RGB(0, 0, 255)});
    w->ColorWheel->SetSelectionColor(RGB(18, 52, 86));
    QStringList sources;
    std::vector<TSourceInfo> infos;
    // The hook stands in for running the dialog, and its return value serves as the dialog result;
    // Rejected here means nothing is copied.
    w->CopyExport->DialogHook = [&](TfrmCopySpecial& d) {
        for (int i = 0; i < d.lbSources->count(); ++i) {
            sources << d.lbSources->item(i)->text();
            infos.push_back(d.Source(i));
        }
        return int(QDialog::Rejected);
    };
    w->CopyExport->Action("atnEditCopySpecial")->trigger();
    QCOMPARE(sources, (QStringList{"Color Palette", "Base Color", "Color Formula", "Color Variations", "Color Blender",
                          "Test Pattern 1", "Test Pattern 2", "Test Pattern 3", "Test Pattern 4", "Web Safe Colors"}));
    // Expected {Kind, Param} pairs in list order: the four test patterns share kind 3 with Param 1
    // to 4, and Web Safe Colors is kind 6 with Param 1.
    const int kinds[][2] = {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {6, 1}};
    for (size_t i = 0; i < infos.size(); ++i) {
        QCOMPARE(int(infos[i].Kind), kinds[i][0]);
        QCOMPARE(int(infos[i].Param), kinds[i][1]);
    }

    TRichColorList palette, base, formula;
    TSourceInfo s{0, 0};
    w->CopyExport->GetColors(s, palette);
    QCOMPARE(palette.Count(), 2);
    QCOMPARE(palette.Items(1)->Color(), RGB(0, 0, 255));
    // Palette captions number the colours from 1, so index 1 is "Palette Color 2".
    QCOMPARE(palette.Items(1)->Caption, QStringLiteral("Palette Color 2"));
    s = {1, 0};
    w->CopyExport->GetColors(s, base);
    QCOMPARE(base.Colors(), std::vector<TColor>{RGB(18, 52, 86)});
    s = {2, 0};
    w->CopyExport->GetColors(s, formula);
    // The formula source gives the matching page's swatches in the same order and count.
    QCOMPARE(formula.Count(), w->Matching()->ColorSwatches->Swatches().Count());
    QVERIFY(formula.Count() > 0);
    for (int i = 0; i < formula.Count(); ++i)
        QCOMPARE(formula.Items(i)->Color(), w->Matching()->ColorSwatches->SwatchColor(i));

    // A page that offers colours registers its own provider.
    w->CopyExport->SetSourceProvider(skBlender, [](TSourceInfo&, TRichColorList& c) { c.AddColor(RGB(1, 2, 3)); });
    TRichColorList blend;
    // Kind 5 is the Color Blender entry, the fifth in the list, which the provider registered for
    // skBlender now serves.
    s = {5, 0};
    w->CopyExport->GetColors(s, blend);
    QCOMPARE(blend.Colors(), std::vector<TColor>{RGB(1, 2, 3)});
}

void TestCopyExportCommands::webColorSources()
{
    TRichColorList safe, smart, greys;
    // The parameter picks the table: 1 for web safe, 2 for web smart, 3 for greys.
    FillWebColors(1, safe);
    FillWebColors(2, smart);
    FillWebColors(3, greys);
    QCOMPARE(safe.Count(), 216);
    // Web safe steps each channel by 51 with blue changing fastest: index 1 is (0,0,51), and index
    // 6 rolls over to (0,51,0); 6 levels cubed give 216 colours.
    QCOMPARE(safe.Items(0)->Color(), RGB(0, 0, 0));
    QCOMPARE(safe.Items(1)->Color(), RGB(0, 0, 51));
    QCOMPARE(safe.Items(2)->Color(), RGB(0, 0, 102));
    QCOMPARE(safe.Items(6)->Color(), RGB(0, 51, 0));
    QCOMPARE(safe.Items(215)->Color(), RGB(255, 255, 255));
    QCOMPARE(safe.Items(1)->Caption, QStringLiteral("Web Safe Color #000033"));
    // Web smart steps by 17, giving 16 levels per channel and 16 cubed, 4096 colours; index 1 is
    // (0,0,17).
    QCOMPARE(smart.Count(), 4096);
    QCOMPARE(smart.Items(1)->Color(), RGB(0, 0, 17));
    QCOMPARE(smart.Items(4095)->Caption, QStringLiteral("Web Smart Color #FFFFFF"));
    QCOMPARE(greys.Count(), 256);
    // Grey n has all three channels equal to n, and greys carry no caption.
    QCOMPARE(greys.Items(200)->Color(), RGB(200, 200, 200));
    QCOMPARE(greys.Items(200)->Caption, QString());
}

void TestCopyExportCommands::exportKeepsFolderAndSwatchOptions()
{
    SetPalette({RGB(255, 128, 0)});
    QTemporaryDir dir;
    // The stored export folder is what the dialog receives as its start folder.
    w->Options.FilePathExport = QStringLiteral("/start/");
    QString startFolder, templates;
    w->CopyExport->DialogHook = [&](TfrmCopySpecial& d) {
        startFolder = d.ExportFolder;
        templates = d.TemplateFolder;
        d.show();
        d.cbFormat->setCurrentIndex(d.cbFormat->findText(QStringLiteral("Photoshop Color Palette")));
        // Replaces the save dialog with a fixed file name inside the temporary folder.
        d.OnSaveDialog = [&](QWidget*, const QString&, const QString&, const QString&) {
            return dir.filePath(QStringLiteral("p.aco"));
        };
        d.SetSwatchSize(35);
        d.SetSwatchColumns(12);
        // Clicking the action button exports and closes the dialog; d.result() then hands that
        // outcome back as the hook's result.
        d.btnAction->click();
        return d.result();
    };
    w->CopyExport->Action("atnFileExport")->trigger();
    QCOMPARE(startFolder, QStringLiteral("/start/"));
    QCOMPARE(templates, w->ConfigDir);
    // After a save, the export folder becomes the saved file's folder, with a trailing slash.
    QCOMPARE(w->Options.FilePathExport, dir.path() + QLatin1Char('/'));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("p.aco"))));
    // CopySwatchOptions keeps the size at index 0 and the columns at index 2; index 1 holds 4
    // here.
    QCOMPARE(w->CopySwatchOptions[0], 35);
    QCOMPARE(w->CopySwatchOptions[1], 4);
    QCOMPARE(w->CopySwatchOptions[2], 12);

    // The next use starts with the kept options; cancelling keeps the export folder.
    int size = 0, columns = 0;
    w->CopyExport->DialogHook = [&](TfrmCopySpecial& d) {
        size = d.SwatchSize();
        columns = d.SwatchColumns();
        return int(QDialog::Rejected);
    };
    w->CopyExport->Action("atnFileExport")->trigger();
    QCOMPARE(size, 35);
    QCOMPARE(columns, 12);
    // A cancelled export leaves the stored export folder as it was.
    QCOMPARE(w->Options.FilePathExport, dir.path() + QLatin1Char('/'));
}

void TestCopyExportCommands::copyCommands()
{
    SetPalette({RGB(255, 128, 0), RGB(0, 0, 255)});
    // A swatch size of 40 with labels off makes each copied swatch a plain 40 by 40 image.
    w->Options.SwatchSize = 40;
    w->Options.ShowSwatchLabel = false;
    QClipboard* clipboard = QGuiApplication::clipboard();

    w->SwatchPalette->SetSelectedSwatch(2);
    MainActions(*w)->UpdateActions(); // as the idle update after a click does
    w->CopyExport->Action("atnPaletteCopySwatch")->trigger();
    // Swatch 2 is the blue one, so the copied image is blue at its centre, and an EMF format is
    // offered alongside the image.
    QImage img = qvariant_cast<QImage>(clipboard->mimeData()->imageData());
    QCOMPARE(img.size(), QSize(40, 40));
    QCOMPARE(img.pixelColor(20, 20), QColor(0, 0, 255));
    QVERIFY(clipboard->mimeData()->hasFormat(QString::fromLatin1(MimeEmf)));

    w->CopyExport->Action("atnPaletteCopyAllSwatces")->trigger();
    img = qvariant_cast<QImage>(clipboard->mimeData()->imageData());
    // Two 40-pixel swatches side by side give 2 * 40 + 5 = 85 pixels of width; the first swatch's
    // centre is orange.
    QCOMPARE(img.size(), QSize(2 * 40 + 5, 40));
    QCOMPARE(img.pixelColor(20, 20), QColor(255, 128, 0));

    w->ColorWheel->SetSelectionColor(RGB(18, 52, 86));
    // The status bar swatch copies the wheel's selection colour, not a palette swatch.
    w->CopyExport->Action("atnStatusBarCopySwatch")->trigger();
    img = qvariant_cast<QImage>(clipboard->mimeData()->imageData());
    QCOMPARE(img.pixelColor(20, 20), QColor(18, 52, 86));

    w->Options.ClipBoardFormat = cfRGB;
    w->Options.HexValuePrefix = true;
    w->CopyExport->Action("atnPaletteCopyColorValue")->trigger();
    // cfRGB writes the selected swatch's channels as decimal numbers, "RGB:0.0.255", even with
    // HexValuePrefix set.
    QCOMPARE(clipboard->text(), QStringLiteral("RGB:0.0.255"));

    w->CopyExport->Action("atnSwatchesCopyBitmap")->trigger();
    img = qvariant_cast<QImage>(clipboard->mimeData()->imageData());
    // The bitmap copy has exactly the size of the matching page's swatch widget.
    QCOMPARE(img.size(), w->Matching()->ColorSwatches->size());
}

void TestCopyExportCommands::paletteMenuHoldsTheCopyCommands()
{
    auto* menu = w->findChild<QMenu*>(QStringLiteral("popPalette"));
    QVERIFY(menu);
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    const qsizetype at = captions.indexOf(QStringLiteral("Copy All Swatces"));
    // At least three entries must come before Copy All Swatces, so that mid(at - 3, 5) starts
    // inside the list.
    QVERIFY(at >= 3);
    QCOMPARE(captions.mid(at - 3, 5), (QStringList{"-", "Copy Color Value", "Copy Swatch", "Copy All Swatces", "-"}));
    // Enabled states change only when UpdateActions runs, so it is called before each check.
    w->CopyExport->UpdateActions();
    QVERIFY(!w->CopyExport->Action("atnPaletteCopyAllSwatces")->isEnabled()); // the palette is empty
    SetPalette({RGB(1, 1, 1)});
    w->CopyExport->UpdateActions();
    QVERIFY(w->CopyExport->Action("atnPaletteCopyAllSwatces")->isEnabled());
}

TINTORA_TEST_MAIN_APP(TestCopyExportCommands, TApplication)
#include "tst_CopyExportCommands.moc"
