/*
 * Exercises the main window's work pages: the colour variations, the test patterns, the blender,
 * and the web-safe picker on the matching page. Before every test, init builds and shows a fresh
 * TfrmMain whose QuestionHook records each question in asked and answers No; after every test,
 * cleanup clears the palette's modified flag and destroys the window. Colours go in through the
 * palette document, and the tests check that the swatch palette and the pages follow it. Some
 * tests destroy and rebuild the window to check what its stored settings carry into the next run.
 */
#include "TestMain.h"

#include "AdvSwatchGrid.h"
#include "BlendPage.h"
#include "ColorDragObj.h"
#include "ColorPck.h"
#include "ColorSwatchButton.h"
#include "ColPickForm.h"
#include "ColPickPopup.h"
#include "ColorWheel.h"
#include "MatchingPage.h"
#include "WebSafeHost.h"
#include "ColorVariations.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "SwatchPalette.h"
#include "TestPattern.h"
#include "TestPatternsPage.h"
#include "VariationSteps.h"
#include "VariationsPage.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

class TestWorkPages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void variationsFollowThePalette();
    void variationsControls();
    void variationsCommands();
    void emptyPaletteQuestion();
    void testPatternButtons();
    void testPatternAddAll();
    void dropOnTestPattern();
    void newResetsTestPatterns();
    void blendPage();
    void blendColorPopup();
    void pagesKeepTheirSettings();
    void pagesMadeOnFirstUse();
    void webSafePicker();

private:
    // Page hands back a base pointer that is cast to the page type expected at that index;
    // pagesMadeOnFirstUse relies on these calls making a page that does not exist yet.
    TVariationsPage* Variations() { return static_cast<TVariationsPage*>(w->Page(TfrmMain::pgVariations)); }
    TTestPatternsPage* Patterns() { return static_cast<TTestPatternsPage*>(w->Page(TfrmMain::pgTestPatterns)); }
    TBlendPage* Blend() { return static_cast<TBlendPage*>(w->Page(TfrmMain::pgBlender)); }
    // Changes made through the palette document are what the swatch palette and the pages follow
    // in these tests.
    TPaletteDocument& Doc() { return w->Document->Document(); }
    // Appends in order, so the colours become swatches 1 to n, as the one-based Swatch(1) checks
    // show.
    void Fill(const std::vector<TColor>& colors)
    {
        for (TColor c : colors)
            Doc().AddPaletteColor(c);
    }
    // Held by pointer so a test can destroy and rebuild the window to see what its stored settings
    // carry over.
    std::unique_ptr<TfrmMain> w;
    // Texts of the questions passed to QuestionHook, in the order they were asked.
    QStringList asked;
};

namespace {
const std::vector<TColor> Three{RGB(200, 100, 50), RGB(128, 128, 128), RGB(10, 200, 30)};
}

void TestWorkPages::init()
{
    // Cleared before the window is made, so it starts from defaults and not from an earlier test's
    // run.
    testsupport::ForgetStoredState();
    w = std::make_unique<TfrmMain>();
    asked.clear();
    // Answering No without ticking dontShow keeps the empty-palette question armed and the palette
    // empty.
    w->QuestionHook = [this](const QString& text, bool&) {
        asked << text;
        return QMessageBox::No;
    };
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void TestWorkPages::cleanup()
{
    // Cleared first so that destroying the window finds no unsaved palette changes.
    w->SwatchPalette->SetModified(false);
    w.reset();
}

void TestWorkPages::variationsFollowThePalette()
{
    TColorVariations* v = Variations()->ColorVariations;
    Fill(Three);
    QCOMPARE(v->Count(), 3);
    // Variation items are one-based, so Item(3) is the third palette colour.
    QCOMPARE(v->Item(3)->Color(), RGB(10, 200, 30));
    w->SwatchPalette->SetSelectedSwatch(1);
    // Deleting the selected swatch 1 leaves the grey and the green, so the grey becomes Item(1).
    Doc().DeleteColor();
    QCOMPARE(v->Count(), 2);
    QCOMPARE(v->Item(1)->Color(), RGB(128, 128, 128));
    Doc().ClearAll();
    QCOMPARE(v->Count(), 0);
}

void TestWorkPages::variationsControls()
{
    TVariationsPage* page = Variations();
    TColorVariations* v = page->ColorVariations;
    // Combo positions map to kinds: 8 is Warmer, 9 is Cooler, and Darker sits at 3.
    QCOMPARE(TVariationsPage::KindOfListPosition(8), vtWarmer);
    QCOMPARE(TVariationsPage::KindOfListPosition(9), vtCooler);
    QCOMPARE(TVariationsPage::ListPositionOfKind(vtDarker), 3);
    page->cbVariationType->setCurrentIndex(8);
    QCOMPARE(v->VariationType(), vtWarmer);
    QCOMPARE(page->cbVariationType->currentText(), QStringLiteral("Warmer"));
    page->tbVariationFactor->setValue(12);
    // The strength is the slider value over 20: 12 gives 0.6, and 8 gives the 0.4 checked in
    // pagesKeepTheirSettings.
    QCOMPARE(v->VarStrength(), 0.6);
    QCOMPARE(page->lblVariationFactor->text(), QStringLiteral("V&ariation Factor: 0.6"));
    page->tbVariationSteps->setValue(8);
    QCOMPARE(v->Steps(), 8);
    QCOMPARE(page->lblVariationSteps->text(), QStringLiteral("&Steps: 8"));
    // Steps range up to 16, and the factor slider's minimum of 4 stands for a strength of 0.2.
    QCOMPARE(page->tbVariationSteps->maximum(), 16);
    QCOMPARE(page->tbVariationFactor->minimum(), 4);
    page->ckVariationOutline->setChecked(false);
    QVERIFY(!v->Outline());
}

void TestWorkPages::variationsCommands()
{
    TVariationsPage* page = Variations();
    TColorVariations* v = page->ColorVariations;
    // Darker, factor 20 for a strength of 1.0, and 10 steps.
    page->cbVariationType->setCurrentIndex(3);   // Darker
    page->tbVariationFactor->setValue(20);
    page->tbVariationSteps->setValue(10);
    Fill(Three);
    w->ShowPage(TfrmMain::pgVariations);

    // Nothing selected: the commands do nothing.
    page->AddColor();
    page->ApplyVariation();
    // With no cell selected, AddColor and ApplyVariation leave the palette at its three colours.
    QCOMPARE(w->SwatchPalette->Count(), 3);
    QVERIFY(!page->CanAddVariations());

    const QRect cell = TColorVariations::CellRect(1, 4);
    QTest::mouseClick(v, Qt::LeftButton, {}, cell.center());
    QCOMPARE(v->SelectedColumn(), 1);
    QCOMPARE(v->SelectedStep(), 4);
    // With 10 steps, step 4 lies 4/11 of the way, step over steps plus one, from the colour to its
    // darkest.
    const TColor step4 = VariationColor(RGB(200, 100, 50), vtDarker, 4.0 / 11);
    // The double-click adds the step-4 colour as swatch 4, and the variations grow to four columns
    // because they follow the palette.
    QTest::mouseDClick(v, Qt::LeftButton, {}, cell.center());
    QCOMPARE(w->SwatchPalette->Count(), 4);
    QCOMPARE(w->SwatchPalette->Swatch(4)->Color(), step4);
    QCOMPARE(v->Count(), 4);

    // Add Variations: the step-4 colour of each of the 4 columns present.
    QVERIFY(page->CanAddVariations());
    page->AddVariations();
    QCOMPARE(w->SwatchPalette->Count(), 8);
    // Columns 1 to 4 give swatches 5 to 8, so swatch 6 comes from the grey in column 2 and swatch
    // 8 from the step-4 colour in column 4.
    QCOMPARE(w->SwatchPalette->Swatch(6)->Color(), VariationCellColor(RGB(128, 128, 128), vtDarker, 4, 10, 1.0));
    QCOMPARE(w->SwatchPalette->Swatch(8)->Color(), VariationCellColor(step4, vtDarker, 4, 10, 1.0));
    QCOMPARE(v->Count(), 8);

    // Apply Variation (Ctrl + double-click): the palette becomes the selected row.
    std::vector<TColor> row;
    // The row is read before applying, since the apply replaces both the palette and the columns.
    for (int c = 1; c <= 8; ++c)
        row.push_back(v->CellColor(c, 4));
    QTest::mouseDClick(v, Qt::LeftButton, Qt::ControlModifier, cell.center());
    QCOMPARE(w->SwatchPalette->Colors().Colors(), row);
    QCOMPARE(v->Count(), 8);
    QCOMPARE(v->Item(1)->Color(), row[0]);
}

void TestWorkPages::emptyPaletteQuestion()
{
    const QString question = QStringLiteral("There are no colors in the palette.<BR>Do you want to add the current set of colors?");
    // The first opening asks; the No answer leaves the palette empty and the option on.
    w->ShowPage(TfrmMain::pgVariations);
    QCOMPARE(asked, QStringList{question});
    QCOMPARE(w->SwatchPalette->Count(), 0);

    // Yes adds the matching colours; "Do not show again" silences the question.
    w->QuestionHook = [this](const QString& text, bool& dontShow) {
        asked << text;
        dontShow = true;
        return QMessageBox::Yes;
    };
    // The option is still on after the No, so opening another page asks again; Yes fills the
    // palette and the ticked box clears the option.
    w->ShowPage(TfrmMain::pgTestPatterns);
    QCOMPARE(asked.size(), 2);
    QVERIFY(w->SwatchPalette->Count() > 0);
    QCOMPARE(Variations()->ColorVariations->Count(), w->SwatchPalette->Count());
    QVERIFY(!w->Options.WarnEmtyPalette);
    // With the option cleared, an empty palette no longer asks, so the count stays 2.
    Doc().ClearAll();
    w->ShowPage(TfrmMain::pgVariations);
    QCOMPARE(asked.size(), 2);
}

void TestWorkPages::testPatternButtons()
{
    TTestPatternsPage* page = Patterns();
    TTestPattern* t = page->TestPattern[1];
    // Layout numbers are one-based and combo indices zero-based: pattern 1 has layout 2, combo
    // index 4 means layout 5, and index 10 gives layout 11.
    QCOMPARE(t->TestPattern(), 2);
    QCOMPARE(page->cbTestPattern[3]->currentIndex(), 4);
    QCOMPARE(page->lblTestPattern[0]->text(), QStringLiteral("Test Pattern &1"));
    Fill(Three);
    // Regions take the palette colours in order; region 3, past the three palette colours, keeps
    // its default colour, and the outline goes off.
    page->AddColorsFromPalette(1);
    QCOMPARE(t->Item(0)->Color(), Three[0]);
    QCOMPARE(t->Item(2)->Color(), Three[2]);
    QCOMPARE(t->Item(3)->Color(), TTestPattern::DefaultColor(3));
    QVERIFY(!t->RegionOutline());

    // Clearing sets every region to the theme background and turns the outline back on.
    page->ClearPattern(1);
    for (int k = 0; k < t->Count(); ++k)
        QCOMPARE(t->Item(k)->Color(), w->Theme().Background);
    QVERIFY(t->RegionOutline());

    page->cbTestPattern[1]->setCurrentIndex(10);
    QCOMPARE(t->TestPattern(), 11);
}

void TestWorkPages::testPatternAddAll()
{
    TTestPatternsPage* page = Patterns();
    TTestPattern* t = page->TestPattern[0];   // layout 1: two stripes
    t->Item(0)->SetColor(RGB(1, 1, 1));
    t->Item(1)->SetColor(RGB(2, 2, 2));
    Fill({RGB(9, 9, 9)});
    // The point x 200 falls in the right stripe, region 1.
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(200, 50));
    QCOMPARE(t->SelectedSwatch(), 1);
    // Without replacing, the pattern's colours go after the existing colour, in the order (2, 2,
    // 2) then (1, 1, 1).
    page->AddAllColors(0, false);
    QCOMPARE(w->SwatchPalette->Colors().Colors(), (std::vector<TColor>{RGB(9, 9, 9), RGB(2, 2, 2), RGB(1, 1, 1)}));
    // With replacing, the palette holds only the pattern's two colours, and the variations follow
    // with two columns.
    page->AddAllColors(0, true);
    QCOMPARE(w->SwatchPalette->Colors().Colors(), (std::vector<TColor>{RGB(2, 2, 2), RGB(1, 1, 1)}));
    QCOMPARE(Variations()->ColorVariations->Count(), 2);
    // A plain double-click adds the region's colour.
    QTest::mouseDClick(t, Qt::LeftButton, {}, QPoint(20, 50));
    QCOMPARE(w->SwatchPalette->Count(), 3);
    QCOMPARE(w->SwatchPalette->Swatch(3)->Color(), RGB(1, 1, 1));
}

void TestWorkPages::dropOnTestPattern()
{
    // After "Clear Test Pattern", a drop colours only the region under the pointer and
    // switches the outlines off; a drop that is not the window's own drag changes nothing.
    TTestPatternsPage* page = Patterns();
    TTestPattern* t = page->TestPattern[3];   // layout 5: the centre block in two halves
    page->ClearPattern(3);
    const QPoint rightHalf(170, 85);
    // The right half of the centre block is region 2.
    QCOMPARE(t->RegionAtPos(rightHalf.x(), rightHalf.y()), 2);
    // Each drop is preceded by a drag-enter on the same widget, as in a real drag.
    auto drop = [t](const QPoint& pos, QMimeData* mime) {
        QDragEnterEvent enter(pos, Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(t, &enter);
        QDropEvent ev(pos, Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(t, &ev);
    };
    QMimeData foreign;
    // Data under the window's colour mime type that does not come from the window's own drag is
    // ignored: the outline stays on and region 2 keeps the background.
    foreign.setData(QString::fromLatin1(ColorDragMimeType), QByteArray("forged"));
    drop(rightHalf, &foreign);
    QVERIFY(t->RegionOutline());
    QCOMPARE(t->Item(2)->Color(), w->Theme().Background);

    // ExecHook stands in for the drag loop: StartDrag passes it the mime data it built, and the
    // hook drops that straight on the right half.
    w->DragDrop().ExecHook = [&](TColorDragCtrlObject&, QMimeData* mime) { drop(rightHalf, mime); };
    auto drag = std::make_unique<TColorDragCtrlObject>();
    drag->Color = RGB(12, 34, 56);
    w->DragDrop().StartDrag(std::move(drag));
    QCOMPARE(t->Item(2)->Color(), RGB(12, 34, 56));
    QCOMPARE(t->Item(1)->Color(), w->Theme().Background);
    QCOMPARE(t->Item(0)->Color(), w->Theme().Background);
    QVERIFY(!t->RegionOutline());
}

void TestWorkPages::newResetsTestPatterns()
{
    TTestPatternsPage* page = Patterns();
    page->TestPattern[2]->Item(0)->SetColor(RGB(1, 2, 3));
    Doc().New();
    QCOMPARE(page->TestPattern[2]->Item(0)->Color(), RGB(102, 102, 102));
}

void TestWorkPages::blendPage()
{
    TBlendPage* page = Blend();
    TAdvSwatchGrid* grid = page->SwatchGrid;
    // At creation: red to RGB(255, 204, 0), direct, 16 steps.
    QCOMPARE(grid->Colors().Count(), 16);
    QCOMPARE(grid->Colors().Items(0)->Color(), RGB(255, 0, 0));
    QCOMPARE(grid->Colors().Items(15)->Color(), RGB(255, 204, 0));
    QCOMPARE(page->lblBlendSteps->text(), QStringLiteral("&Steps: 16"));
    QVERIFY(page->btnBlendPath[0]->isChecked());

    // Index 2 is the end colour, and index 1 the start, as pagesKeepTheirSettings checks through
    // cbtnStart.
    page->SetEndColor(2, RGB(0, 0, 255));
    page->tbBlendSteps->setValue(3);
    // With 3 steps and path 2, red to blue passes through green.
    page->btnBlendPath[2]->click();
    QCOMPARE(page->BlendPath, 2);
    QCOMPARE(grid->Colors().Colors(), (std::vector<TColor>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}));
    // Path 7 is ignored and the path stays 2.
    page->SetBlendPath(7);
    QCOMPARE(page->BlendPath, 2);

    // Equal ends with duplicate removal: the grid shows one colour, the export source all.
    page->SetEndColor(2, RGB(255, 0, 0));
    page->tbBlendSteps->setValue(16);
    page->ckBlendRemoveDupes->setChecked(true);
    QCOMPARE(grid->Colors().Count(), 1);
    QCOMPARE(grid->RowCount(), 1);
    QCOMPARE(page->BlendSourceColors().size(), size_t(16));

    // Double-click on a cell adds it to the palette.
    QTest::mouseDClick(grid, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->SwatchPalette->Count(), 1);
    QCOMPARE(w->SwatchPalette->Swatch(1)->Color(), RGB(255, 0, 0));
}

void TestWorkPages::blendColorPopup()
{
    w->ShowPage(TfrmMain::pgBlender);
    TBlendPage* page = Blend();
    QVERIFY(!page->ColorPopup()); // made on first use
    // The end button opens the pop-up under it with its colour and title.
    QTest::mouseClick(page->cbtnEnd, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(page->ColorPopup());
    TfrmColPick* pick = page->ColorPopup()->Window();
    QVERIFY(pick);
    QCOMPARE(pick->SelectionColor(), RGB(255, 204, 0));
    QCOMPARE(pick->Title(), QStringLiteral("  End Color"));
    // The pop-up opens at the button's bottom-left corner, in global coordinates.
    QCOMPARE(pick->pos(), page->cbtnEnd->mapToGlobal(QPoint(0, page->cbtnEnd->height())));

    // Every change reaches the end button and the grid at once; Esc puts the first colour back.
    pick->ColorWheel->SetSelectionColor(RGB(0, 0, 255));
    QCOMPARE(page->cbtnEnd->SelectionColor(), RGB(0, 0, 255));
    QCOMPARE(page->SwatchGrid->Colors().Items(15)->Color(), RGB(0, 0, 255));
    QCOMPARE(page->cbtnStart->SelectionColor(), RGB(255, 0, 0));
    // Esc restores the colour the pop-up opened with and closes it, so Window is null afterwards.
    QTest::keyClick(pick, Qt::Key_Escape);
    QCOMPARE(page->cbtnEnd->SelectionColor(), RGB(255, 204, 0));
    QVERIFY(!page->ColorPopup()->Window());

    // The start button, right after: another control, so the reopen guard does not apply.
    QTest::mouseClick(page->cbtnStart, Qt::LeftButton, {}, QPoint(5, 5));
    pick = page->ColorPopup()->Window();
    QVERIFY(pick);
    pick->ColorWheel->SetSelectionColor(RGB(0, 255, 0));
    QCOMPARE(page->cbtnStart->SelectionColor(), RGB(0, 255, 0));
    QCOMPARE(page->cbtnEnd->SelectionColor(), RGB(255, 204, 0));
    pick->close();
}

void TestWorkPages::pagesKeepTheirSettings()
{
    Variations()->cbVariationType->setCurrentIndex(9);
    Variations()->tbVariationFactor->setValue(8);
    Variations()->tbVariationSteps->setValue(5);
    Variations()->ckVariationOutline->setChecked(false);
    Patterns()->cbTestPattern[2]->setCurrentIndex(6);
    Patterns()->TestPattern[2]->Item(4)->SetColor(RGB(7, 8, 9));
    // Clearing pattern index 3 turns its outline on, which the rebuilt window must keep.
    Patterns()->ClearPattern(3);
    Blend()->SetEndColor(1, RGB(1, 2, 3));
    Blend()->SetBlendPath(1);
    Blend()->tbBlendSteps->setValue(100);
    Blend()->ckBlendRemoveDupes->setChecked(true);
    // Cleared so the window can be destroyed without unsaved palette changes; destroying it stores
    // the settings the new window reads back.
    w->SwatchPalette->SetModified(false);
    w.reset();

    w = std::make_unique<TfrmMain>();
    w->QuestionHook = [](const QString&, bool&) { return QMessageBox::No; };
    QCOMPARE(Variations()->cbVariationType->currentIndex(), 9);
    QCOMPARE(Variations()->ColorVariations->VariationType(), vtCooler);
    QCOMPARE(Variations()->ColorVariations->VarStrength(), 0.4);
    QCOMPARE(Variations()->ColorVariations->Steps(), 5);
    QVERIFY(!Variations()->ColorVariations->Outline());
    QCOMPARE(Patterns()->TestPattern[2]->TestPattern(), 7);
    QCOMPARE(Patterns()->TestPattern[2]->Item(4)->Color(), RGB(7, 8, 9));
    QVERIFY(Patterns()->TestPattern[3]->RegionOutline());
    QVERIFY(!Patterns()->TestPattern[2]->RegionOutline());
    QCOMPARE(Blend()->cbtnStart->SelectionColor(), RGB(1, 2, 3));
    QCOMPARE(Blend()->BlendPath, 1);
    QVERIFY(Blend()->btnBlendPath[1]->isChecked());
    QCOMPARE(Blend()->tbBlendSteps->value(), 100);
    QVERIFY(Blend()->ckBlendRemoveDupes->isChecked());
    // The source keeps all 100 colours even with duplicate removal on.
    QCOMPARE(Blend()->BlendSourceColors().size(), size_t(100));
}

void TestWorkPages::pagesMadeOnFirstUse()
{
    // Only the matching page comes with the window.
    QVERIFY(!w->findChild<TVariationsPage*>() && !w->findChild<TTestPatternsPage*>() && !w->findChild<TBlendPage*>());

    // A page never made leaves the values a freshly made page holds.
    const TMainSettings unmade = w->Document->Stored();
    TMainSettings made;
    // The comma expression calls each accessor only to make the three pages before capturing.
    Variations(), Patterns(), Blend();
    w->CaptureSettings(made);
    QCOMPARE(unmade.VariationType, made.VariationType);
    QCOMPARE(unmade.VariationFactor, made.VariationFactor);
    QCOMPARE(unmade.VariationSteps, made.VariationSteps);
    QCOMPARE(unmade.VariationOutline, made.VariationOutline);
    QCOMPARE(unmade.BlendStartColor, made.BlendStartColor);
    QCOMPARE(unmade.BlendEndColor, made.BlendEndColor);
    QCOMPARE(unmade.BlendPath, made.BlendPath);
    QCOMPARE(unmade.BlendSteps, made.BlendSteps);
    QCOMPARE(unmade.BlendRemoveDupes, made.BlendRemoveDupes);
    for (size_t i = 0; i < unmade.TestPatterns.size(); ++i) {
        QCOMPARE(unmade.TestPatterns[i].Layout, made.TestPatterns[i].Layout);
        QCOMPARE(unmade.TestPatterns[i].Outline, made.TestPatterns[i].Outline);
        QVERIFY(unmade.TestPatterns[i].Colors == made.TestPatterns[i].Colors);
    }

    // Stored values survive a run in which their page was never made.
    Variations()->tbVariationSteps->setValue(5);
    Blend()->SetBlendPath(2);
    w->SwatchPalette->SetModified(false);
    // The second rebuild is a run in which no page is made, yet the values from the run before are
    // still read back afterwards.
    for (int run = 0; run < 2; ++run) {
        w.reset();
        w = std::make_unique<TfrmMain>();
        w->QuestionHook = [](const QString&, bool&) { return QMessageBox::No; };
    }
    QCOMPARE(Variations()->tbVariationSteps->value(), 5);
    QCOMPARE(Blend()->BlendPath, 2);

    // A page made after the palette has colours and another background was chosen shows both.
    w.reset();
    // Cleared after the old window is gone, so the next window starts from defaults.
    testsupport::ForgetStoredState();
    w = std::make_unique<TfrmMain>();
    Fill(Three);
    // Palette and background are set before any of these pages exists; the pages made afterwards
    // show the three colours and the background.
    w->SetAsBackgroundColor(RGB(1, 2, 3));
    QCOMPARE(w->Theme().Background, RGB(1, 2, 3));
    QCOMPARE(Variations()->ColorVariations->Count(), 3);
    QCOMPARE(Variations()->ColorVariations->Item(2)->Color(), RGB(128, 128, 128));
    QCOMPARE(Variations()->ColorVariations->Color(), RGB(1, 2, 3));
    QCOMPARE(Blend()->SwatchGrid->Color(), RGB(1, 2, 3));
}

void TestWorkPages::webSafePicker()
{
    TColorPicker* picker = w->Matching()->WebSafe->Picker;
    QCOMPARE(picker->size(), QSize(391, 61));
    QCOMPARE(picker->toolTip(), QStringLiteral("Web-Safe Colors"));
    // Cell (9, 0): block 1, red 51.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(95, 5));
    QCOMPARE(w->BaseColor(), RGB(51, 0, 0));
    // The bottom-right cell of the 391 by 61 picker is white; the double-click adds it as swatch
    // 1, and the variations follow with one column.
    QTest::mouseDClick(picker, Qt::LeftButton, {}, QPoint(385, 55));
    QCOMPARE(w->SwatchPalette->Count(), 1);
    QCOMPARE(w->SwatchPalette->Swatch(1)->Color(), RGB(255, 255, 255));
    QCOMPARE(Variations()->ColorVariations->Count(), 1);
}

TINTORA_TEST_MAIN(TestWorkPages)
#include "tst_WorkPages.moc"
