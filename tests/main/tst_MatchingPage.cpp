/*
 * Drives the main window's colour-matching page with Qt Test. It checks that typed, pasted,
 * clicked and hovered input reaches the colour wheel, the matching swatches, the status bar and
 * the saved settings. Before every slot, init forgets stored state and builds a fresh TfrmMain, so
 * each test starts from base colour FFCC33, the HSB model, the Artistic wheel and 12 segments.
 * After every slot, cleanup turns off the unsaved-changes warning before destroying the window.
 * Data-driven slots pair a _data table with a body that fetches its columns, and the type() helper
 * commits text into a box.
 */
#include "TestMain.h"

#include "Application.h"
#include "ColorSelector.h"
#include "ColorSwatches.h"
#include "ColorWheel.h"
#include "MainForm.h"
#include "MatchingPage.h"
#include "StatusBar.h"
#include "SwatchPalette.h"
#include "Variation.h"

#include <QToolButton>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QClipboard>
#include <QSettings>

class TestMatchingPage : public QObject {
    Q_OBJECT
private slots:
    // Called before every slot. Stored state is forgotten before the window is built, so settings
    // written by an earlier test cannot change the starting values. Waiting for exposure and
    // activating the window lets the focus and key calls in the tests take effect.
    void init();
    // Called after every slot. It also runs after tests that have already replaced w with a
    // restarted window.
    void cleanup();
    void freshStart();
    void typingInEditBoxes_data();
    void typingInEditBoxes();
    void hexBox_data();
    void hexBox();
    void hexBoxTakesPastedText();
    void boxWithoutEditLeavesBaseColour_data();
    void boxWithoutEditLeavesBaseColour();
    void undoRedoKeysInEditBox();
    void storedSegmentsOutsideRange_data();
    void storedSegmentsOutsideRange();
    void rgbModel();
    void selectorsDriveTheWheel();
    void formulaSelection();
    void segmentsAndKeys();
    void wheelType();
    void outlineAndBackground();
    void lighterDarker();
    void paletteRolloverShowsColours();
    void analyzerButtonVisibility();
    void restartKeepsTheBackground();
    void commandLineOpensScheme();
    void closeQuestion_data();
    void closeQuestion();

private:
    void type(QLineEdit* ed, const QString& text);
    // The window under test. Destroying it writes the settings store, which the restart tests
    // depend on.
    std::unique_ptr<TfrmMain> w;
};

void TestMatchingPage::init()
{
    testsupport::ForgetStoredState();
    w = std::make_unique<TfrmMain>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
}

void TestMatchingPage::cleanup()
{
    // Cleared first so that destroying a window whose palette was modified does not stop on the
    // save question.
    w->Options.WarnNotSaved = false;
    w.reset();
}

void TestMatchingPage::type(QLineEdit* ed, const QString& text)
{
    ed->setFocus();
    // selectAll makes the keystrokes replace the box's whole text rather than insert into it.
    // Return then commits the new text.
    ed->selectAll();
    QTest::keyClicks(ed, text);
    QTest::keyClick(ed, Qt::Key_Return);
}

void TestMatchingPage::freshStart()
{
    // The default FFCC33 shows as hue 45, saturation 80 and brightness 100. The hue selector sits
    // at the same 45, and status-bar panel 2 echoes the hex value.
    QCOMPARE(w->Matching()->edHex->text(), QStringLiteral("FFCC33"));
    QCOMPARE(w->Matching()->edValue[0]->text(), QStringLiteral("45"));
    QCOMPARE(w->Matching()->edValue[1]->text(), QStringLiteral("80"));
    QCOMPARE(w->Matching()->edValue[2]->text(), QStringLiteral("100"));
    QCOMPARE(w->Matching()->cbColorWheel->currentText(), QStringLiteral("Artistic"));
    QVERIFY(w->Matching()->rbHSB->isChecked());
    QCOMPARE(w->Matching()->lblSelector[0]->text(), QStringLiteral("H"));
    QCOMPARE(w->Matching()->cbFormula->itemText(0), QStringLiteral("Color Wheel"));
    QVERIFY(w->Matching()->cbFormula->count() > 1); // the installed formulas
    QCOMPARE(w->Matching()->cbSwatchCount->currentText(), QStringLiteral("12"));
    QVERIFY(w->Matching()->ckOutline->isChecked());
    QCOMPARE(w->Matching()->ColorSwatches->SwatchCount(), 12);
    QCOMPARE(w->StatusBar()->PanelText(2), QStringLiteral(" Hex: #FFCC33"));
    QCOMPARE(w->Matching()->Selector[0]->Position(), 45);
}

void TestMatchingPage::typingInEditBoxes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("shown");
    // Hue wraps at the top: 360 is accepted, redisplayed as 0 and gives red FF3333. Hue 361 and
    // non-numeric text are refused: the colour stays FFCC33 and the typed text stays in the box.
    QTest::newRow("hue 360 is accepted") << 0 << "360" << "FF3333" << "0";
    QTest::newRow("hue 361 leaves the wheel") << 0 << "361" << "FFCC33" << "361";
    QTest::newRow("hue 200") << 0 << "200" << "33BBFF" << "200";
    QTest::newRow("saturation 0") << 1 << "0" << "FFFFFF" << "0";
    // Brightness 40 scales each channel of FFCC33 by 0.4: FF (255) becomes 102 (66), CC (204)
    // becomes 82 (52), and 33 (51) becomes 20 (14).
    QTest::newRow("brightness 40") << 2 << "40" << "665214" << "40";
    QTest::newRow("not a number") << 2 << "abc" << "FFCC33" << "abc";
}

void TestMatchingPage::typingInEditBoxes()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QFETCH(QString, shown);
    type(w->Matching()->edValue[box], text);
    QCOMPARE(w->Matching()->edHex->text(), hex);
    // The box's own text shows whether the value was normalised (360 becomes 0) or left exactly as
    // typed.
    QCOMPARE(w->Matching()->edValue[box]->text(), shown);
}

void TestMatchingPage::hexBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QString>("shown");
    // Five digits are read as the pairs 12 and 34 plus a lone 5, giving RGB(18, 52, 5); the box
    // then redisplays them padded as 123405. Leading and trailing blanks and a leading # are
    // ignored, and lower-case digits come back upper-case.
    QTest::newRow("five digits") << "12345" << RGB(18, 52, 5) << "123405";
    QTest::newRow("three digits give silver") << "FFF" << RGB(192, 192, 192) << "C0C0C0";
    QTest::newRow("with hash and blanks") << " #ff8000 " << RGB(255, 128, 0) << "FF8000";
    QTest::newRow("blank and hash before six digits") << " #abcdef" << RGB(171, 205, 239) << "ABCDEF";
}

void TestMatchingPage::hexBox()
{
    QFETCH(QString, text);
    QFETCH(TColor, colour);
    QFETCH(QString, shown);
    type(w->Matching()->edHex, text);
    // Both the base colour and the normalised text are checked, because the box rewrites its text
    // after parsing it.
    QCOMPARE(w->BaseColor(), colour);
    QCOMPARE(w->Matching()->edHex->text(), shown);
}

void TestMatchingPage::hexBoxTakesPastedText()
{
    QLineEdit* ed = w->Matching()->edHex;
    // Pasted text keeps its blanks and # until Return is pressed. Only then does the box parse it
    // and rewrite it as six upper-case digits.
    QApplication::clipboard()->setText(QStringLiteral("  #abcdef  "));
    ed->setFocus();
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ed->text(), QStringLiteral("  #abcdef  "));
    QTest::keyClick(ed, Qt::Key_Return);
    QCOMPARE(w->BaseColor(), RGB(171, 205, 239));
    QCOMPARE(ed->text(), QStringLiteral("ABCDEF"));
}

void TestMatchingPage::boxWithoutEditLeavesBaseColour_data()
{
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<int>("box"); // 0..2 the value boxes, 3 the hex box
    QTest::addColumn<bool>("enter"); // Enter, or focus in and out
    // Builds 16 rows: 2 colour models × 4 boxes × 2 ways of committing (Enter or focus loss).
    for (bool rgb : {false, true})
        for (int box = 0; box < 4; ++box)
            for (bool enter : {true, false})
                QTest::addRow("%s box %d %s", rgb ? "RGB" : "HSB", box, enter ? "Enter" : "leave") << rgb << box << enter;
}

void TestMatchingPage::boxWithoutEditLeavesBaseColour()
{
    QFETCH(bool, rgb);
    QFETCH(int, box);
    QFETCH(bool, enter);
    TMatchingPage* page = w->Matching();
    // The model is set before picking a box, because the value boxes mean R, G and B or H, S and B
    // depending on it.
    page->SetColorModel(rgb ? cmRGB : cmHSB);
    QLineEdit* ed = box < 3 ? page->edValue[box] : page->edHex;
    // Two colours whose values the boxes show rounded: hue 45.4, and 30CF64.
    for (int c = 0; c < 2; ++c) {
        if (c == 0)
            w->ColorWheel->SetHue(45.4);
        else
            w->ColorWheel->SetSelectionColor(RGB(0x30, 0xCF, 0x64));
        // The wheel's exact values are captured rather than the rounded box texts. A commit that
        // re-parsed the unchanged text, for example hue 45.4 turning into 45, would show up as a
        // drift.
        const double hue = w->ColorWheel->Hue(), sat = w->ColorWheel->Saturation(), brt = w->ColorWheel->Brightness();
        const TColor base = w->BaseColor();
        ed->setFocus();
        QTRY_VERIFY(ed->hasFocus());
        if (enter) {
            QTest::keyClick(ed, Qt::Key_Return);
        } else {
            // Moving focus to the formula combo is the second way a box commits its text.
            page->cbFormula->setFocus();
            QTRY_VERIFY(!ed->hasFocus());
        }
        QCOMPARE(w->BaseColor(), base);
        QCOMPARE(w->ColorWheel->Hue(), hue);
        QCOMPARE(w->ColorWheel->Saturation(), sat);
        QCOMPARE(w->ColorWheel->Brightness(), brt);
    }
}

void TestMatchingPage::undoRedoKeysInEditBox()
{
    // Adding two colours gives the palette history something to undo and redo.
    const std::vector<TColor> ab = {RGB(255, 0, 0), RGB(0, 0, 255)};
    for (TColor c : ab)
        w->SwatchPalette->AddColor(c);
    for (QLineEdit* ed : {w->Matching()->edValue[1], w->Matching()->edHex}) {
        ed->setFocus();
        QTRY_VERIFY(ed->hasFocus());
        QTest::keyClicks(ed, QStringLiteral("9"));
        const QString typed = ed->text();
        // Ctrl+Z inside an edit box is routed to the palette undo, which removes the last added
        // colour, instead of undoing the line edit's own text.
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->SwatchPalette->Colors().Colors(), std::vector<TColor>{ab[0]});
        // The box's own text is not what was undone.
        QCOMPARE(ed->text(), typed);
        // Ctrl+Shift+Z is routed the same way and restores both colours.
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->SwatchPalette->Colors().Colors(), ab);
        QCOMPARE(ed->text(), typed);
        // The line edit's own undo removes the typed 9 before the loop moves to the next box.
        ed->undo();
    }
}

void TestMatchingPage::storedSegmentsOutsideRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("segments");
    // Stored counts outside 3..24 fall back to the default 12, while the limits 3 and 24
    // themselves are kept.
    QTest::newRow("2") << 2 << 12;
    QTest::newRow("25") << 25 << 12;
    QTest::newRow("-1") << -1 << 12;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("24") << 24 << 24;
}

void TestMatchingPage::storedSegmentsOutsideRange()
{
    QFETCH(int, stored);
    QFETCH(int, segments);
    w->Options.WarnNotSaved = false;
    w.reset(); // writes the store, so the next start reads the desktop values
    // Writes the count straight into the application's settings store after the old window has
    // saved and before the new one reads it.
    QSettings(QStringLiteral("Brightvale"), QStringLiteral("Tintora2")).setValue(QStringLiteral("Segments"), stored);
    w = std::make_unique<TfrmMain>();
    TMatchingPage* page = w->Matching();
    QCOMPARE(page->Segments, segments);
    QCOMPARE(page->cbSwatchCount->currentText(), QString::number(segments));
    QCOMPARE(page->ColorSwatches->SwatchCount(), segments);
}

void TestMatchingPage::rgbModel()
{
    // Switching to RGB relabels the selectors R, G and B and reloads their gradients and hints.
    // The green box then shows FFCC33's 204.
    QTest::mouseClick(w->Matching()->rbRGB, Qt::LeftButton);
    QCOMPARE(w->Matching()->ColorModel, cmRGB);
    QCOMPARE(w->Matching()->lblSelector[0]->text(), QStringLiteral("R"));
    QCOMPARE(w->Matching()->Selector[1]->GradientType(), gtRGB_G);
    QCOMPARE(w->Matching()->Selector[2]->statusTip(), QStringLiteral("Adjust blue component"));
    QCOMPARE(w->Matching()->Selector[2]->toolTip(), QString()); // a hint "|long" has no short part
    QCOMPARE(w->Matching()->edValue[1]->text(), QStringLiteral("204"));
    // Blue 255 turns FFCC33 into FFCCFF. Red 256 is out of range, so the colour stays the same and
    // the typed 256 remains in the box.
    type(w->Matching()->edValue[2], QStringLiteral("255"));
    QCOMPARE(w->Matching()->edHex->text(), QStringLiteral("FFCCFF"));
    type(w->Matching()->edValue[0], QStringLiteral("256"));
    QCOMPARE(w->Matching()->edHex->text(), QStringLiteral("FFCCFF"));
    QCOMPARE(w->Matching()->edValue[0]->text(), QStringLiteral("256"));
    // Switching back to HSB restores the H, S and B labels and their hints.
    QTest::mouseClick(w->Matching()->rbHSB, Qt::LeftButton);
    QCOMPARE(w->Matching()->lblSelector[2]->text(), QStringLiteral("B"));
    QCOMPARE(w->Matching()->Selector[0]->statusTip(), QStringLiteral("Adjust hue"));
}

void TestMatchingPage::selectorsDriveTheWheel()
{
    TColorSelector* hue = w->Matching()->Selector[0];
    // Press at the bottom end of the hue strip: position 0 (red hue).
    const QPoint p = QPoint(hue->width() / 2, hue->height() - 1 - hue->Geometry().my);
    QTest::mousePress(hue, Qt::LeftButton, {}, p);
    QTest::mouseRelease(hue, Qt::LeftButton, {}, p);
    // The edit box and the wheel must both follow the selector's position; the wheel's fractional
    // hue is compared after Nearest.
    QCOMPARE(w->Matching()->edValue[0]->text(), QString::number(hue->Position()));
    QCOMPARE(Nearest(w->ColorWheel->Hue()), hue->Position());
}

void TestMatchingPage::formulaSelection()
{
    QVERIFY(w->Matching()->cbFormula->count() > 2);
    // Combo index 1 is the first installed formula, so it matches FormulaList item 0; index 0 is
    // the plain colour wheel.
    w->Matching()->cbFormula->setCurrentIndex(1);
    w->ApplyFormulaSelection();
    TColorFormula* f = w->FormulaList.Items(0);
    // In formula mode the swatch count comes from the formula, so the segment-count combo is
    // hidden.
    QVERIFY(!w->Matching()->cbSwatchCount->isVisible());
    QCOMPARE(w->Matching()->ColorSwatches->ColorMode(), TColorSwatches::cmFormula);
    QCOMPARE(w->Matching()->ColorSwatches->SwatchCount(), f->ElementCount());
    QCOMPARE(w->Matching()->ColorSwatches->Formula().Title, f->Title);
    // "+" passes through in formula mode.
    const int segments = w->Matching()->Segments;
    QTest::keyClick(w->Matching()->cbFormula, '+');
    QCOMPARE(w->Matching()->Segments, segments);

    // Returning to index 0 brings back harmonies mode with the segment count that was in effect
    // before.
    w->Matching()->cbFormula->setCurrentIndex(0);
    w->ApplyFormulaSelection();
    QVERIFY(w->Matching()->cbSwatchCount->isVisible());
    QCOMPARE(w->Matching()->ColorSwatches->ColorMode(), TColorSwatches::cmHarmonies);
    QCOMPARE(w->Matching()->ColorSwatches->SwatchCount(), segments);

    // The opened list shows 12 lines.
    w->Matching()->cbFormula->showPopup();
    QAbstractItemView* list = w->Matching()->cbFormula->view();
    QTRY_VERIFY(list->isVisible());
    // The number of visible rows is taken as the viewport height divided by one row's height.
    QCOMPARE(list->viewport()->height() / list->sizeHintForRow(0), 12);
    w->Matching()->cbFormula->hidePopup();
}

void TestMatchingPage::segmentsAndKeys()
{
    w->Matching()->edHex->setFocus();
    // '+' pressed in the hex box raises the segment count by one and is consumed, so the text
    // stays FFCC33. The count is capped at 24 at the top and held at 3 at the bottom.
    QTest::keyClick(w->Matching()->edHex, '+');
    QCOMPARE(w->Matching()->Segments, 13);
    QCOMPARE(w->Matching()->cbSwatchCount->currentText(), QStringLiteral("13"));
    QCOMPARE(w->Matching()->ColorSwatches->SwatchCount(), 13);
    QCOMPARE(w->Matching()->edHex->text(), QStringLiteral("FFCC33")); // the key was consumed
    w->Matching()->SetSegments(24);
    QTest::keyClick(w->Matching()->edHex, '+');
    QCOMPARE(w->Matching()->Segments, 24);
    w->Matching()->SetSegments(3);
    QTest::keyClick(w->Matching()->edHex, '-');
    QCOMPARE(w->Matching()->Segments, 3);
}

void TestMatchingPage::wheelType()
{
    // Activating index 0 turns transfer mode off everywhere. SetWheelType(true) selects Artistic
    // and turns on transfer mode only for the swatches, not for the wheel.
    w->Matching()->cbColorWheel->setCurrentIndex(0);
    emit w->Matching()->cbColorWheel->activated(0);
    QVERIFY(!w->Matching()->ColorSwatches->TransferMode());
    QVERIFY(!w->ColorWheel->TransferMode());
    w->SetWheelType(true);
    QCOMPARE(w->Matching()->cbColorWheel->currentText(), QStringLiteral("Artistic"));
    QVERIFY(w->Matching()->ColorSwatches->TransferMode());
    QVERIFY(!w->ColorWheel->TransferMode());
}

void TestMatchingPage::outlineAndBackground()
{
    QVERIFY(w->Matching()->ColorSwatches->Swatch3D());
    // Unchecking the outline also drops the 3-D look and removes the gap between swatches.
    // Checking it again sets the gap to 6.
    w->Matching()->ckOutline->setChecked(false);
    QVERIFY(!w->Matching()->ColorSwatches->Outline());
    QVERIFY(!w->Matching()->ColorSwatches->Swatch3D());
    QCOMPARE(w->Matching()->ColorSwatches->SwatchSpace(), 0);
    w->Matching()->ckOutline->setChecked(true);
    QCOMPARE(w->Matching()->ColorSwatches->SwatchSpace(), 6);

    // Button 2 with Shift gives the dark background 222222, so outlines, markers and selector
    // labels turn white. Button 4 with Ctrl gives a white background, and the labels go back to
    // black.
    w->SetBackgroundFromButton(2, Qt::ShiftModifier);
    QCOMPARE(w->Theme().Background, RGB(34, 34, 34));
    QCOMPARE(w->Matching()->ColorSwatches->OutlineColor(), clWhite);
    QVERIFY(!w->Matching()->ColorSwatches->Swatch3D());
    QCOMPARE(w->Matching()->Selector[0]->MarkerOutline(), clWhite);
    QCOMPARE(w->ColorWheel->MarkerOutline(), clWhite);
    QCOMPARE(w->Matching()->lblSelector[0]->palette().color(w->Matching()->lblSelector[0]->foregroundRole()), QColor(255, 255, 255));
    w->SetBackgroundFromButton(4, Qt::ControlModifier);
    QCOMPARE(w->Theme().Background, clWhite);
    QCOMPARE(w->Matching()->lblSelector[0]->palette().color(w->Matching()->lblSelector[0]->foregroundRole()), QColor(0, 0, 0));
}

void TestMatchingPage::lighterDarker()
{
    // Lighter is checked against VariationColor's lighter variant of FFCC33 at 0.2. The base
    // colour is reset before Darker so that both buttons start from the same colour.
    QTest::mouseClick(w->Matching()->btnLighter, Qt::LeftButton);
    QCOMPARE(w->BaseColor(), VariationColor(RGB(255, 204, 51), vtLighter, 0.2));
    w->ColorWheel->SetSelectionColor(RGB(255, 204, 51));
    QTest::mouseClick(w->Matching()->btnDarker, Qt::LeftButton);
    QCOMPARE(w->BaseColor(), VariationColor(RGB(255, 204, 51), vtMoreSatDark, 0.2));
}

void TestMatchingPage::paletteRolloverShowsColours()
{
    w->SwatchPalette->AddColor(RGB(1, 2, 3));
    const QRect r = w->SwatchPalette->SwatchRect(1);
    // Hovering the added colour's swatch shows its hex value. The space beside it shows the base
    // colour again.
    QTest::mouseMove(w->SwatchPalette, r.center());
    QCOMPARE(w->StatusBar()->PanelText(2), QStringLiteral(" Hex: #010203"));
    const QRect gap = w->SwatchPalette->SpaceRect(2);
    QTest::mouseMove(w->SwatchPalette, QPoint(gap.center().x(), r.center().y()));
    QCOMPARE(w->StatusBar()->PanelText(2), QStringLiteral(" Hex: #FFCC33"));

    // Over a matching swatch: that swatch's colour; leaving: the base colour again.
    TColorSwatches* sw = w->Matching()->ColorSwatches;
    // Scans row by row for the first pixel of swatch 3, then steps 2 pixels inward so the hover
    // lands inside the swatch rather than on its edge. The VERIFY rechecks the chosen point.
    QPoint hit(-1, -1);
    for (int y = 0; y < sw->height() && hit.x() < 0; ++y)
        for (int x = 0; x < sw->width(); ++x)
            if (sw->SwatchIndexAt(x, y) == 3) {
                hit = QPoint(x + 2, y + 2);
                break;
            }
    QVERIFY(sw->SwatchIndexAt(hit.x(), hit.y()) == 3);
    QTest::mouseMove(sw, hit);
    QCOMPARE(w->StatusBar()->PanelText(2), HexLabel(sw->SwatchColor(3)));
    // Makes the check meaningful: swatch 3 must differ from the base colour, or the panel would
    // show the same text either way.
    QVERIFY(sw->SwatchColor(3) != RGB(255, 204, 51));
    // A Leave event is sent directly instead of moving the pointer off the widget.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(sw, &leave);
    QCOMPARE(w->StatusBar()->PanelText(2), QStringLiteral(" Hex: #FFCC33"));
}

void TestMatchingPage::analyzerButtonVisibility()
{
    // Pure blue lies outside what the artistic wheel can show; FFCC33 does not.
    QVERIFY(w->Matching()->btnAdjust->isHidden());
    w->ColorWheel->SetSelectionColor(RGB(0, 0, 255));
    QVERIFY(!w->Matching()->btnAdjust->isHidden());
    // On the other wheel type, 0000FE needs no adjustment, so the button hides. In formula mode it
    // stays hidden even for pure blue until the scheme analyzer is marked open.
    w->SetWheelType(false);
    w->ColorWheel->SetSelectionColor(RGB(0, 0, 254));
    QVERIFY(w->Matching()->btnAdjust->isHidden());
    w->SetWheelType(true);
    w->Matching()->cbFormula->setCurrentIndex(1);
    w->ApplyFormulaSelection();
    w->ColorWheel->SetSelectionColor(RGB(0, 0, 255));
    QVERIFY(w->Matching()->btnAdjust->isHidden());
    // With the analyzer open, the button shows even for FFCC33, which the artistic wheel can
    // display.
    w->SchemeAnalyzerOpen = true;
    w->ColorWheel->SetSelectionColor(RGB(255, 204, 51));
    QVERIFY(!w->Matching()->btnAdjust->isHidden());
}

void TestMatchingPage::restartKeepsTheBackground()
{
    // A background set from a colour comes back after restart as mode 4 with button 4 checked. Its
    // dark value gives white contrast and white label text.
    w->SetAsBackgroundColor(RGB(10, 20, 30));
    w->Options.WarnNotSaved = false;
    w.reset(); // saves the settings
    w = std::make_unique<TfrmMain>();
    QCOMPARE(w->BackgroundMode, 4);
    QCOMPARE(w->Theme().Background, RGB(10, 20, 30));
    QCOMPARE(w->Theme().Contrast, clWhite);
    QVERIFY(w->BackgroundButton(4)->isChecked());
    QCOMPARE(w->Matching()->lblSelector[0]->palette().color(w->Matching()->lblSelector[0]->foregroundRole()), QColor(255, 255, 255));
}

void TestMatchingPage::commandLineOpensScheme()
{
    // Writes a two-colour scheme file into a temporary folder.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("start.tsc"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><TintoraFile FileFormat=\"2\"><ColorScheme>"
            "<Color Hex=\"336699\"/><Color Hex=\"FFCC33\"/></ColorScheme></TintoraFile>");
    f.close();
    // Starting on the blender page shows that the argument below switches pages.
    w->ShowPage(TfrmMain::pgBlender);
    // An argument starting with a dash switches to the colour selector page and loads nothing.
    w->OpenCommandLine({QStringLiteral("-x")});
    QCOMPARE(w->ActivePage(), TfrmMain::pgColorSelector);
    QCOMPARE(w->SwatchPalette->Count(), 0);
    // A file argument loads its colours in file order, makes it the current file, puts it in the
    // window title and leaves the palette unmodified.
    w->OpenCommandLine({file});
    QCOMPARE(w->SwatchPalette->Colors().Colors(), (std::vector<TColor>{RGB(0x33, 0x66, 0x99), RGB(255, 204, 51)}));
    QCOMPARE(w->CurrentFile, file);
    QCOMPARE(w->windowTitle(), QStringLiteral("Tintora 2 - ") + file);
    QVERIFY(!w->SwatchPalette->Modified());
}

void TestMatchingPage::closeQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dontShow");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    // An unmodified palette closes without a question. Cancel keeps the window open, No closes
    // without saving, and Yes saves through the dialog hook. Only the No row ticks "don't show
    // again".
    QTest::newRow("not modified: no question") << false << int(QMessageBox::Cancel) << false << false << true << false;
    QTest::newRow("cancel keeps the window") << true << int(QMessageBox::Cancel) << false << true << false << false;
    QTest::newRow("no closes") << true << int(QMessageBox::No) << true << true << true << false;
    QTest::newRow("yes saves") << true << int(QMessageBox::Yes) << false << true << true << true;
}

void TestMatchingPage::closeQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, dontShow);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scheme.tsc"));
    w->SwatchPalette->AddColor(RGB(10, 20, 30));
    w->SwatchPalette->SetModified(modified);
    bool wasAsked = false;
    // Replaces the message box: the hook records that it was asked, checks the question text and
    // answers from the row.
    w->QuestionHook = [&](const QString& text, bool& dont) {
        wasAsked = true;
        // QCOMPARE returns from the enclosing function, so it runs inside a void lambda; otherwise
        // the hook could not return a button.
        [&] { QCOMPARE(text, QStringLiteral("Palette has changed. Save?")); }();
        dont = dontShow;
        return static_cast<QMessageBox::StandardButton>(answer);
    };
    // The save dialog answers with the temporary path, so a file existing there afterwards proves
    // that a save happened.
    w->SaveDialogHook = [&] { return file; };
    QCOMPARE(w->CloseQuery(), closes);
    QCOMPARE(wasAsked, asked);
    QCOMPARE(QFileInfo::exists(file), saved);
    // WarnNotSaved is cleared only when the question was shown and its "don't show" box was
    // ticked.
    QCOMPARE(w->Options.WarnNotSaved, !(asked && dontShow));
    if (saved) {
        QCOMPARE(w->CurrentFile, file);
        QVERIFY(!w->SwatchPalette->Modified());
    }
}

TINTORA_TEST_MAIN_APP(TestMatchingPage, TApplication)
#include "tst_MatchingPage.moc"
