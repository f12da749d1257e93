// The copy/export dialog driven as a user drives it: sources, formats, previews, copying to
// the clipboard and exporting every format.

#include "ClipboardContent.h"
#include "CopyExportDialog.h"
#include "ExportTestUtil.h"
#include "PaletteWriters.h"
#include "SpecSheet.h"
#include "SwatchGrid.h"
#include "SystemColors.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

class TestCopySpecial : public QObject {
    Q_OBJECT
private slots:
    void init();
    void captionsAndFormatListsByMode_data();
    void captionsAndFormatListsByMode();
    void ownerWithoutProviderChangesNothing();
    void emptySourceDisablesTheAction();
    void duplicateRemoval();
    void rememberedFormatAcrossSources();
    void previewsPerFormat();
    void labelFormatRaisesTheSize();
    void copyEachFormat_data();
    void copyEachFormat();
    void exportEachFormat_data();
    void exportEachFormat();
    void htmlExportImagesAndLaunch_data();
    void htmlExportImagesAndLaunch();
    void cancelledSaveKeepsFolderAndDialog();
    void failedExportShowsErrorAndStaysOpen();

private:
    // A dialog with three sources: "Colors" (the fixture's colours), "Empty" and "Repeats".
    std::unique_ptr<TfrmCopySpecial> MakeDialog(int mode);
    // Colours handed out by the Colors source; init resets them, along with the other fields,
    // before each test function.
    QList<TColor> FColors;
    // Every message passed to OnShowError, in order.
    QStringList FErrors;
    // The name the save dialog handler returns; an empty name makes the export behave as a
    // cancelled dialog.
    QString FSaveAs;
    // How many times the save dialog handler was called.
    int FSaveDialogs = 0;
    QTemporaryDir FDir;
};

void TestCopySpecial::init()
{
    FColors = {RGB(255, 128, 0), RGB(0, 0, 255), RGB(18, 52, 86)};
    FErrors.clear();
    FSaveAs.clear();
    FSaveDialogs = 0;
}

std::unique_ptr<TfrmCopySpecial> TestCopySpecial::MakeDialog(int mode)
{
    auto dlg = std::make_unique<TfrmCopySpecial>();
    dlg->SetMode(mode);
    dlg->TemplateFolder = testsupport::BinDir() + QStringLiteral("/Configuration/");
    // Drops any sources the dialog already lists, so only the three added below are offered, with
    // kinds 0, 1 and 2 that OnGetColors tells apart.
    dlg->ClearSources();
    dlg->AddSource(QStringLiteral("Colors"), 0, 0);
    dlg->AddSource(QStringLiteral("Empty"), 1, 0);
    dlg->AddSource(QStringLiteral("Repeats"), 2, 0);
    // Kind 1 adds nothing, which is what makes the Empty source empty.
    dlg->OnGetColors = [this](TfrmCopySpecial*, TSourceInfo& source, TRichColorList& colors) {
        if (source.Kind == 0)
            for (TColor c : FColors)
                colors.AddColor(c);
        if (source.Kind == 2) // ten colours, three of them repeat an earlier one
            for (TColor c : {1, 2, 3, 1, 4, 5, 2, 6, 7, 3})
                colors.AddColor(RGB(c * 20, 0, 0));
    };
    // Counts each call and returns FSaveAs as the chosen file name.
    dlg->OnSaveDialog = [this](QWidget*, const QString&, const QString&, const QString&) {
        ++FSaveDialogs;
        return FSaveAs;
    };
    dlg->OnShowError = [this](QWidget*, const QString& message) { FErrors << message; };
    // Launching succeeds unless a test replaces this handler.
    dlg->OnLaunchFile = [](const QString&) { return true; };
    // Showing the dialog selects the first source, and the visibility checks need a shown dialog.
    dlg->show();
    return dlg;
}

namespace {

// Returns the item texts of a combo box in order.
QStringList Items(QComboBox* cb)
{
    QStringList list;
    for (int i = 0; i < cb->count(); ++i)
        list << cb->itemText(i);
    return list;
}

// Selects a format by its caption; a caption missing from cbFormat fails the test.
void ChooseFormat(TfrmCopySpecial& dlg, const QString& caption)
{
    const int index = dlg.cbFormat->findText(caption);
    QVERIFY2(index >= 0, qPrintable(caption));
    dlg.cbFormat->setCurrentIndex(index);
}

} // namespace

void TestCopySpecial::captionsAndFormatListsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("formats");
    // Copy mode offers three formats; export adds the HTML spec sheet and the four palette
    // formats.
    QTest::newRow("copy") << int(TfrmCopySpecial::mdCopy) << "Copy"
                          << QStringList{"Swatches", "Text Spec Sheet", "Style Sheet"};
    QTest::newRow("export") << int(TfrmCopySpecial::mdExport) << "Export"
                            << QStringList{"Swatches", "Text Spec Sheet", "HTML Spec Sheet", "Style Sheet",
                                   "ACT Color Table", "Paint Shop Pro Palette", "Photoshop Color Palette",
                                   "Illustrator Color Palette"};
}

void TestCopySpecial::captionsAndFormatListsByMode()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QStringList, formats);
    auto dlg = MakeDialog(mode);
    QCOMPARE(dlg->windowTitle(), caption);
    QCOMPARE(dlg->btnAction->text(), caption);
    QCOMPARE(dlg->lbSources->currentRow(), 0); // the first source is chosen on showing
    QCOMPARE(Items(dlg->cbFormat), formats);
    QCOMPARE(dlg->cbGraphicFormat->isVisible(), mode == TfrmCopySpecial::mdExport);
    if (mode == TfrmCopySpecial::mdExport)
        QCOMPARE(Items(dlg->cbGraphicFormat),
            (QStringList{"GIF", "BMP", "JPEG", "PNG", "Windows metafile", "Enhanced metafile"}));
    // The defaults are 50-pixel swatches, 4-pixel spacing and six columns.
    QCOMPARE(dlg->SwatchSize(), 50);
    QCOMPARE(dlg->SwatchSpace(), 4);
    QCOMPARE(dlg->SwatchColumns(), 6);
    QCOMPARE(dlg->cbColumns->count(), 23); // 1..10, then 12..36 by 2
    // Index 10 is the first entry after 1 to 10.
    QCOMPARE(dlg->cbColumns->itemText(10), QStringLiteral("12"));
}

void TestCopySpecial::ownerWithoutProviderChangesNothing()
{
    // No OnGetColors handler is set, so choosing a source gives no colours and no formats, while
    // the source list still fills.
    TfrmCopySpecial dlg;
    dlg.AddSource(QStringLiteral("Color Palette"), 0, 0);
    dlg.AddSource(QStringLiteral("Base Color"), 1, 0);
    dlg.show();
    dlg.lbSources->setCurrentRow(1);
    QCOMPARE(dlg.lbSources->count(), 2);
    QCOMPARE(dlg.WorkingColors().Count(), 0);
    QCOMPARE(dlg.cbFormat->count(), 0);
}

void TestCopySpecial::emptySourceDisablesTheAction()
{
    auto dlg = MakeDialog(TfrmCopySpecial::mdExport);
    // The first source, Colors, has three colours, so the action starts enabled.
    QVERIFY(dlg->btnAction->isEnabled());
    dlg->lbSources->setCurrentRow(1);
    QCOMPARE(dlg->cbFormat->count(), 0);
    QVERIFY(!dlg->btnAction->isEnabled());
    QCOMPARE(dlg->PreviewMessage(), QStringLiteral("The source is empty"));
}

void TestCopySpecial::duplicateRemoval()
{
    auto dlg = MakeDialog(TfrmCopySpecial::mdCopy);
    dlg->lbSources->setCurrentRow(2);
    // Removing repeats turns red values 1, 2, 3, 1, 4, 5, 2, 6, 7, 3 times 20 into 1 to 7, so
    // index 4 is 5 times 20 = 100.
    QCOMPARE(dlg->WorkingColors().Count(), 7);
    QCOMPARE(dlg->WorkingColors().Items(4)->Color(), RGB(100, 0, 0)); // order kept, repeats skipped
    dlg->ckRemoveDuplicates->setChecked(false);
    QCOMPARE(dlg->WorkingColors().Count(), 10);
}

void TestCopySpecial::rememberedFormatAcrossSources()
{
    auto dlg = MakeDialog(TfrmCopySpecial::mdExport);
    ChooseFormat(*dlg, QStringLiteral("Style Sheet"));
    dlg->lbSources->setCurrentRow(2);
    QCOMPARE(dlg->cbFormat->currentText(), QStringLiteral("Style Sheet"));
    // Passing through the Empty source, which lists no formats, does not lose the remembered
    // format.
    dlg->lbSources->setCurrentRow(1); // empty: no formats
    dlg->lbSources->setCurrentRow(0);
    QCOMPARE(dlg->cbFormat->currentText(), QStringLiteral("Style Sheet"));
    // The graphic format is remembered as well.
    ChooseFormat(*dlg, QStringLiteral("Swatches"));
    // Index 3 is PNG, and GraphicNumber counts from 1, so it reads 4 after the source changes.
    dlg->cbGraphicFormat->setCurrentIndex(3);
    dlg->lbSources->setCurrentRow(2);
    QCOMPARE(dlg->GraphicNumber(), 4);
}

void TestCopySpecial::previewsPerFormat()
{
    auto dlg = MakeDialog(TfrmCopySpecial::mdExport);
    ChooseFormat(*dlg, QStringLiteral("Text Spec Sheet"));
    // Each colour gets a header line, then indented RGB as dot-separated decimals and Hex with #,
    // then a blank line; 255, 128, 0 gives #FF8000.
    QCOMPARE(dlg->PreviewText(), QStringLiteral("Color 1: \n    RGB: 255.128.0\n    Hex: #FF8000\n\nColor 2: \n"
                                                "    RGB: 0.0.255\n    Hex: #0000FF\n\nColor 3: \n    RGB: 18.52.86\n"
                                                "    Hex: #123456\n"));
    QVERIFY(dlg->ckLaunch->isVisibleTo(dlg.get()));
    // The text format shows the launch option but not the HTML image choice.
    QVERIFY(!dlg->rbGIF->isVisibleTo(dlg.get()));
    dlg->ckHSB->setChecked(true);
    // 255, 128, 0 has hue 30 (60 × 128 / 255, rounded) with full saturation and brightness.
    QVERIFY(dlg->PreviewText().contains(QStringLiteral("    HSB: 30.100.100")));

    ChooseFormat(*dlg, QStringLiteral("HTML Spec Sheet"));
    QCOMPARE(dlg->PreviewMessage(), QStringLiteral("No preview"));
    dlg->rbCSS->setChecked(true);
    // The subfolder option only applies when the swatches are image files: CSS swatches disable it
    // and GIF swatches enable it again.
    QVERIFY(!dlg->ckSubfolder->isEnabled());
    dlg->rbGIF->setChecked(true);
    QVERIFY(dlg->ckSubfolder->isEnabled());

    ChooseFormat(*dlg, QStringLiteral("Style Sheet"));
    dlg->ckInlineTags->setChecked(true);
    dlg->ckTextColor->setChecked(false);
    // Inline tags wrap the sheet in a style element, and with text colour off no Color rule is
    // written.
    QCOMPARE(dlg->PreviewText().split(QLatin1Char('\n')).first(), QStringLiteral("<style type=\"text/css\">"));
    QVERIFY(!dlg->PreviewText().contains(QStringLiteral("{ Color:")));

    // Palette formats: small cells on the button face; forced to 256 the preview holds 256.
    ChooseFormat(*dlg, QStringLiteral("ACT Color Table"));
    const QColor face = PaintColor(clBtnFace);
    QCOMPARE(dlg->PreviewImage().pixelColor(6, 6), QColor(255, 128, 0));
    // Cells are 12 pixels wide: (6, 6) lies in the first cell, and the fourth cell, from x = 36,
    // is button face because there are only three colours.
    QCOMPARE(dlg->PreviewImage().pixelColor(3 * 12 + 6, 6), face);
    dlg->ck256->setChecked(true);
    QVERIFY(dlg->PreviewImage().height() >= 13 * 12 + 1);          // 256 / 21 rounded up: 13 rows
    QCOMPARE(dlg->PreviewImage().pixelColor(3 * 12 + 0, 0), QColor(Qt::black)); // a padded cell's outline

    ChooseFormat(*dlg, QStringLiteral("Swatches"));
    // (25, 10) lies inside the first 50-pixel swatch.
    QCOMPARE(dlg->PreviewImage().pixelColor(25, 10), QColor(255, 128, 0));
    QVERIFY(dlg->ckShowLabel->isEnabled());
    dlg->tbSize->setValue(2); // 10 pixels: hex labels do not fit
    QVERIFY(!dlg->ckShowLabel->isEnabled());
}

void TestCopySpecial::labelFormatRaisesTheSize()
{
    auto dlg = MakeDialog(TfrmCopySpecial::mdCopy);
    // Step 2 makes the swatches too small for labels; with the label also off, choosing HSL must
    // raise the size itself.
    dlg->tbSize->setValue(2);
    dlg->ckShowLabel->setChecked(false);
    dlg->cbLabelFormat->setCurrentIndex(3); // HSL
    const int width = QFontMetrics(SwatchLabelFont(false)).horizontalAdvance(SwatchLabel(RGB(255, 0, 4), 3));
    // The expected step comes from the label's pixel width plus a 4-pixel margin, measured in
    // 5-pixel slider steps.
    QCOMPARE(dlg->tbSize->value(), Nearest((width + 4) / 5.0 + 0.5));
    QVERIFY(dlg->SwatchSize() >= width + 4);
    QVERIFY(dlg->ckShowLabel->isChecked());
    QVERIFY(dlg->ckShowLabel->isEnabled());
}

void TestCopySpecial::copyEachFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    // An empty expected text marks the image case.
    QTest::newRow("Swatches") << "Swatches" << "";
    QTest::newRow("Text Spec Sheet") << "Text Spec Sheet" << "Color 1: \n    RGB: 255.128.0\n";
    QTest::newRow("Style Sheet") << "Style Sheet" << ".Color01{ Color: #FF8000; }\n";
}

void TestCopySpecial::copyEachFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    auto dlg = MakeDialog(TfrmCopySpecial::mdCopy);
    // With this set, copying also puts EMF and WMF data on the clipboard beside the image.
    dlg->AddMetafilePicture = true;
    ChooseFormat(*dlg, format);
    // Clearing first means that only this copy can satisfy the checks.
    QGuiApplication::clipboard()->clear();
    dlg->btnAction->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    if (text.isEmpty()) {
        const QImage img = qvariant_cast<QImage>(data->imageData());
        // Three 50-pixel swatches, two 4-pixel gaps and one more pixel give 159 by 51; x = 52
        // falls in the white gap after the first swatch.
        QCOMPARE(img.size(), QSize(3 * 50 + 2 * 4 + 1, 51));
        QCOMPARE(img.pixelColor(25, 10), QColor(255, 128, 0));
        QCOMPARE(img.pixelColor(52, 10), QColor(Qt::white));
        QVERIFY(data->hasFormat(QString::fromLatin1(MimeEmf)));
        QVERIFY(data->hasFormat(QString::fromLatin1(MimeWmf)));
    } else {
        QVERIFY2(data->text().startsWith(text), qPrintable(data->text()));
    }
}

void TestCopySpecial::exportEachFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("graphic");
    QTest::addColumn<QString>("file");
    // The middle column is the 1-based entry in cbGraphicFormat, and 0 marks formats without one.
    QTest::newRow("gif") << "Swatches" << 1 << "s.gif";
    QTest::newRow("bmp") << "Swatches" << 2 << "s.bmp";
    QTest::newRow("jpeg") << "Swatches" << 3 << "s.jpg";
    QTest::newRow("png") << "Swatches" << 4 << "s.png";
    QTest::newRow("wmf") << "Swatches" << 5 << "s.wmf";
    QTest::newRow("emf") << "Swatches" << 6 << "s.emf";
    QTest::newRow("text") << "Text Spec Sheet" << 0 << "s.txt";
    QTest::newRow("css") << "Style Sheet" << 0 << "s.css";
    QTest::newRow("act") << "ACT Color Table" << 0 << "s.act";
    QTest::newRow("pal") << "Paint Shop Pro Palette" << 0 << "s.pal";
    QTest::newRow("aco") << "Photoshop Color Palette" << 0 << "s.aco";
    QTest::newRow("ai") << "Illustrator Color Palette" << 0 << "s.ai";
}

void TestCopySpecial::exportEachFormat()
{
    QFETCH(QString, format);
    QFETCH(int, graphic);
    QFETCH(QString, file);
    auto dlg = MakeDialog(TfrmCopySpecial::mdExport);
    ChooseFormat(*dlg, format);
    if (graphic)
        dlg->cbGraphicFormat->setCurrentIndex(graphic - 1);
    QTemporaryDir dir;
    // Saving into a sub folder shows that ExportFolder is taken from the chosen file's folder,
    // with a trailing slash.
    FSaveAs = dir.filePath(QStringLiteral("sub/") + file);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    dlg->btnAction->click();
    QCOMPARE(FErrors, QStringList());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(dlg->ExportFolder, dir.filePath(QStringLiteral("sub/")));
    const QByteArray bytes = ReadAll(FSaveAs);
    auto list = MakeColors({RGB(255, 128, 0), RGB(0, 0, 255), RGB(18, 52, 86)});
    // Raster files are checked by size and by the first swatch's red, allowing 4 levels for lossy
    // JPEG.
    if (graphic >= 1 && graphic <= 4) {
        const QImage img = QImage::fromData(bytes);
        QCOMPARE(img.size(), QSize(3 * 50 + 2 * 4 + 1, 51));
        QVERIFY(qAbs(img.pixelColor(25, 10).red() - 255) <= 4);
    } else if (graphic == 5) {
        QCOMPARE(bytes.left(4), QByteArray::fromHex("D7CDC69A"));
    } else if (graphic == 6) {
        QCOMPARE(bytes.mid(40, 4), QByteArray(" EMF"));
    } else if (file.endsWith(QLatin1String(".txt"))) {
        // Exported text uses CRLF line ends, where the preview and the clipboard use plain
        // newlines.
        QVERIFY(bytes.startsWith("Color 1: \r\n    RGB: 255.128.0\r\n    Hex: #FF8000\r\n\r\nColor 2: \r\n"));
    } else if (file.endsWith(QLatin1String(".css"))) {
        QVERIFY(bytes.startsWith(".Color01{ Color: #FF8000; }\r\n"));
    } else if (file.endsWith(QLatin1String(".act"))) {
        // ACT holds the bare RGB triples, three bytes per colour, with no padding unless ck256 is
        // ticked.
        QCOMPARE(bytes, QByteArray::fromHex("FF80000000FF123456"));
    } else if (file.endsWith(QLatin1String(".pal"))) {
        // PAL gives a header line, the version 0100, the count, then one decimal triple per line,
        // each ended by CRLF.
        QCOMPARE(bytes, QByteArray("JASC-PAL\r\n0100\r\n3\r\n255 128 0\r\n0 0 255\r\n18 52 86\r\n"));
    } else if (file.endsWith(QLatin1String(".aco"))) {
        // The binary palette formats are compared with the writer functions' own output for the
        // same three colours.
        QCOMPARE(bytes, PhotoshopSwatchesBytes(*list));
    } else {
        QVERIFY(bytes.contains(IllustratorPaletteBlock(*list)));
    }
}

void TestCopySpecial::htmlExportImagesAndLaunch_data()
{
    QTest::addColumn<bool>("subfolder");
    QTest::addColumn<bool>("launches");
    QTest::newRow("subfolder, launched") << true << true;
    QTest::newRow("beside, launch fails") << false << false;
}

void TestCopySpecial::htmlExportImagesAndLaunch()
{
    QFETCH(bool, subfolder);
    QFETCH(bool, launches);
    auto dlg = MakeDialog(TfrmCopySpecial::mdExport);
    QStringList launched;
    // Records each launched file and reports this row's success or failure.
    dlg->OnLaunchFile = [&](const QString& f) {
        launched << f;
        return launches;
    };
    ChooseFormat(*dlg, QStringLiteral("HTML Spec Sheet"));
    dlg->ckSubfolder->setChecked(subfolder);
    QTemporaryDir dir;
    FSaveAs = dir.filePath(QStringLiteral("sheet.htm"));
    dlg->btnAction->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted)); // the file is written even when launching fails
    QCOMPARE(launched, QStringList{FSaveAs});
    // A failed launch shows one fixed message through OnShowError.
    QCOMPARE(FErrors, launches ? QStringList() : QStringList{QStringLiteral("Unable to start web browser. Make sure you have it properly setup on your system.")});
    // Swatch images are named sw plus the colour's hex, FF8000 for the first; with the subfolder
    // option they go to images/ and the page refers to them by that relative path.
    const QString images = subfolder ? dir.filePath(QStringLiteral("images/")) : dir.path() + QLatin1Char('/');
    QVERIFY(QFile::exists(images + QStringLiteral("swFF8000.gif")));
    QVERIFY(ReadAll(FSaveAs).contains(subfolder ? "src=\"images/swFF8000.gif\"" : "src=\"swFF8000.gif\""));
}

void TestCopySpecial::cancelledSaveKeepsFolderAndDialog()
{
    auto dlg = MakeDialog(TfrmCopySpecial::mdExport);
    dlg->ExportFolder = QStringLiteral("/somewhere/");
    FSaveAs.clear();
    dlg->btnAction->click();
    // An empty name from the save dialog leaves ExportFolder as it was, keeps the dialog open and
    // leaves result() at 0.
    QCOMPARE(FSaveDialogs, 1);
    QCOMPARE(dlg->ExportFolder, QStringLiteral("/somewhere/"));
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->result(), 0);
}

void TestCopySpecial::failedExportShowsErrorAndStaysOpen()
{
    auto dlg = MakeDialog(TfrmCopySpecial::mdExport);
    ChooseFormat(*dlg, QStringLiteral("HTML Spec Sheet"));
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("images"))); // a file where the images folder goes
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FSaveAs = dir.filePath(QStringLiteral("sheet.htm"));
    dlg->btnAction->click();
    // The images folder cannot be created, the error names it with its trailing slash, and the
    // page itself is not written.
    QCOMPARE(FErrors, QStringList{QStringLiteral("Cannot create ") + dir.filePath(QStringLiteral("images/"))});
    QVERIFY(dlg->isVisible());
    QVERIFY(!QFile::exists(FSaveAs));
    // A folder as the file name: the error names it; the user can choose again.
    ChooseFormat(*dlg, QStringLiteral("Photoshop Color Palette"));
    FSaveAs = dir.path();
    dlg->btnAction->click();
    QCOMPARE(FErrors.size(), 2);
    QVERIFY(FErrors.last().contains(dir.path()));
    // A valid name on the third click still exports and accepts, so the earlier errors left the
    // dialog usable.
    FSaveAs = dir.filePath(QStringLiteral("ok.aco"));
    dlg->btnAction->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
}

TINTORA_TEST_MAIN(TestCopySpecial)
#include "tst_CopyExportDialog.moc"
