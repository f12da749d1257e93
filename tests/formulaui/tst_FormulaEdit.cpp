// The formula editor and its formula-colour dialog, driven as a user drives them.

#include "TestMain.h"

#include "ColorSelector.h"
#include "ColorSwatches.h"
#include "ColorWheel.h"
#include "ElementFields.h"
#include "FormulaEdit.h"
#include "FormulaElmt.h"
#include "HSLUtils.h"
#include "SwatchPalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using B = TFormulaBase;

// Fixture that drives the editor only through its hooks. Dialogs are answered by `FAnswer`,
// messages are collected in `FMessages` and every executed dialog is counted in `FDialogs`, so a
// test can check both results and how often the editor asked.
class TestFormulaEdit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test slot, so a test that replaced `FAnswer` or left
    // messages behind does not affect the next one.
    void init();
    void creation();
    void elementDialogShowsAndReturnsFields();
    void newThreeTimes();
    void buttonLimits();
    void duplicateKeepsTheInversionFlags();
    void statusLineOfTheCurrentElement();
    void badNumberStopsTheTakeOver();
    void editAndCancel();
    void deleteSelectsTheSamePositionOrTheLast();
    void layoutChoiceAndLoad();
    void stripClickSelectsTheElement();
    void okWritesTitleDescriptionAndSettings();
    void selectorsDriveTheTestWheel();

private:
    // An editor whose formula-colour dialog is answered by `FAnswer` (OK by default).
    std::unique_ptr<TfrmFormulaEdit> MakeEditor();
    // Called with the element dialog each time the editor executes one. Its return value becomes
    // the dialog's result, so a test can fill in fields and then return Accepted or Rejected.
    std::function<int(TfrmFormulaElmt&)> FAnswer;
    // Messages the editor reported, in order, compared as exact text.
    QStringList FMessages;
    // Counts every dialog the editor executed, including those that are not element dialogs and
    // are therefore rejected.
    int FDialogs = 0;
};

void TestFormulaEdit::init()
{
    FAnswer = [](TfrmFormulaElmt&) { return int(QDialog::Accepted); };
    FMessages.clear();
    FDialogs = 0;
}

std::unique_ptr<TfrmFormulaEdit> TestFormulaEdit::MakeEditor()
{
    auto ed = std::make_unique<TfrmFormulaEdit>();
    // Replaces the modal exec. Only a TfrmFormulaElmt reaches `FAnswer`; any other dialog type
    // counts but is rejected. The lambda captures `this`, so the editor must not outlive the
    // fixture.
    ed->ExecHook = [this](QDialog& d) {
        ++FDialogs;
        auto* elmt = qobject_cast<TfrmFormulaElmt*>(&d);
        return elmt ? FAnswer(*elmt) : int(QDialog::Rejected);
    };
    // Collects messages instead of showing a box, so a failed take-over can be checked by its
    // text.
    ed->MessageHook = [this](const QString& m) { FMessages << m; };
    return ed;
}

// Defaults of a fresh editor. The start colour is RGB(255,204,51), layout 3, 24 layouts, and OK is
// disabled until an element exists. The trailing space in entry 3 is part of the expected text.
void TestFormulaEdit::creation()
{
    auto ed = MakeEditor();
    QCOMPARE(ed->windowTitle(), QStringLiteral("Edit color formula"));
    QCOMPARE(ed->ColorWheel->SelectionColor(), RGB(255, 204, 51));
    QCOMPARE(ed->pgcPages->currentIndex(), 0);
    QCOMPARE(ed->pgcPages->tabText(0), QStringLiteral("Layout"));
    QCOMPARE(ed->ColorFormula.Pattern, 3);
    QVERIFY(ed->ColorFormula.TransferMode && ed->ColorSwatches->TransferMode());
    QCOMPARE(ed->lstLayout->count(), 24);
    QCOMPARE(ed->lstLayout->item(0)->text(), QStringLiteral("Color Wheel w/ center"));
    QCOMPARE(ed->lstLayout->item(3)->text(), QStringLiteral("Grid - 2 colors "));
    QCOMPARE(ed->lstLayout->item(23)->text(), QStringLiteral("Grid - 16 colors"));
    QCOMPARE(ed->ColorWheel->size(), QSize(170, 170));
    QCOMPARE(ed->ColorSwatches->size(), QSize(164, 164));
    QVERIFY(!ed->btnOK->isEnabled() && ed->btnNew->isEnabled());
}

// Runs the element dialog on its own, without an editor. NewElementFields(1) gives the fields for
// the second element: title "Color 2", hue value 30 and previous-colour bases. Each combo index is
// read back as the base number, so index 2 ("Previous color") gives SatBase 2.
void TestFormulaEdit::elementDialogShowsAndReturnsFields()
{
    TfrmFormulaElmt dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Edit formula color"));
    QCOMPARE(dlg.cbBase[0]->count(), 3);
    QCOMPARE(dlg.cbBase[2]->itemText(2), QStringLiteral("Previous color"));
    TElementFields f = NewElementFields(1);
    f.Link = QStringLiteral("Header");
    f.SatInv = true;
    dlg.SetFields(f);
    QCOMPARE(dlg.edNumber[enHueVal]->text(), QStringLiteral("30"));
    QCOMPARE(dlg.edNumber[enHueMax]->text(), QStringLiteral("360"));
    QCOMPARE(dlg.cbBase[1]->currentText(), QStringLiteral("Previous color"));
    dlg.edNumber[enBrtMin]->setText(QStringLiteral("-5"));
    dlg.cbBase[0]->setCurrentIndex(0);
    dlg.ckBrtInv->setChecked(true);
    // Fields() returns numbers as raw text: "-5" comes back unvalidated because checking happens
    // later, when the editor takes the fields over. Link has no control of its own but still
    // survives the round trip.
    const TElementFields back = dlg.Fields();
    QCOMPARE(back.Title, QStringLiteral("Color 2"));
    QCOMPARE(back.Link, QStringLiteral("Header"));
    QCOMPARE(back.HueBase, 0);
    QCOMPARE(back.SatBase, 2);
    QCOMPARE(back.Numbers[enBrtMin], QStringLiteral("-5"));
    QVERIFY(back.SatInv && back.BrtInv);
}

// Each New runs the element dialog once, appends an element and selects it. The first element is
// based on the base colour. Later ones are based on the previous colour turned by 30 degrees, so
// swatch 3 sits 60 degrees from the base.
void TestFormulaEdit::newThreeTimes()
{
    auto ed = MakeEditor();
    for (int i = 0; i < 3; ++i)
        ed->btnNew->click();
    QCOMPARE(FDialogs, 3);
    QCOMPARE(ed->lstColors->count(), 3);
    QCOMPARE(ed->lstColors->currentRow(), 2);
    const B expected[] = {B::BaseColor, B::PreviousColor, B::PreviousColor};
    const int hues[] = {0, 30, 30};
    for (int i = 0; i < 3; ++i) {
        const TColorFormulaElmt* e = ed->ColorFormula.Elements(i);
        QCOMPARE(ed->lstColors->item(i)->text(), QStringLiteral("Color %1").arg(i + 1));
        QCOMPARE(e->Title(), QStringLiteral("Color %1").arg(i + 1));
        QCOMPARE(e->HueBase, expected[i]);
        QCOMPARE(e->SatBase, expected[i]);
        QCOMPARE(e->BrtBase, expected[i]);
        QCOMPARE(e->HueVal, hues[i]);
    }
    // The base, and the base turned by 30 and 60 degrees on the artistic wheel.
    QCOMPARE(ed->SwatchPalette->Count(), 3);
    const TColor base = RGB(255, 204, 51);
    // Palette swatches are numbered from 1. The first one only matches the base within one step
    // per channel because of rounding through HSB.
    const TColor first = ed->SwatchPalette->Swatch(1)->Color();
    QVERIFY(std::abs(GetRValue(first) - GetRValue(base)) <= 1 && std::abs(GetGValue(first) - GetGValue(base)) <= 1
            && std::abs(GetBValue(first) - GetBValue(base)) <= 1);
    // The expected colours are built the same way the editor builds them. The base is mapped onto
    // the artistic wheel, the hue is offset, and saturation and brightness are capped at 1.
    THSB art = ColorToHSB(base);
    ed->ColorFormula.Transfer().StdToArt(art.H, art.S, art.B, true);
    const double s = std::min(art.S, 1.0), b = std::min(art.B, 1.0);
    const TColorTransfer& t = ed->ColorFormula.Transfer();
    QCOMPARE(ed->SwatchPalette->Swatch(2)->Color(), TransferHSBToColor(&t, art.H + 30, s, b, -1, -1, -1));
    QCOMPARE(ed->SwatchPalette->Swatch(3)->Color(), TransferHSBToColor(&t, art.H + 60, s, b, -1, -1, -1));
    QVERIFY(ed->btnOK->isEnabled());
}

// Sixteen elements are added straight to the formula, bypassing the UI, so LoadFormula is needed
// to refresh the buttons. At 16, New and Duplicate are off. One Delete brings the count to 15 and
// turns both back on, with no confirmation.
void TestFormulaEdit::buttonLimits()
{
    auto ed = MakeEditor();
    QVERIFY(!ed->btnOK->isEnabled() && !ed->btnEdit->isEnabled() && !ed->btnDelete->isEnabled()
            && !ed->btnDuplicate->isEnabled());
    for (int i = 0; i < 16; ++i)
        ed->ColorFormula.AddElement();
    ed->LoadFormula();
    QVERIFY(!ed->btnNew->isEnabled());
    QVERIFY(!ed->btnDuplicate->isEnabled());
    QVERIFY(ed->btnOK->isEnabled() && ed->btnEdit->isEnabled());
    ed->btnDelete->click();
    QCOMPARE(ed->ColorFormula.ElementCount(), 15);
    QVERIFY(ed->btnNew->isEnabled() && ed->btnDuplicate->isEnabled());
}

// Duplicate copies the inversion flags but not the link. The copy is titled by its position
// ("Color 2"), not after its source. In the status line, "inv" marks the inverted channel.
void TestFormulaEdit::duplicateKeepsTheInversionFlags()
{
    auto ed = MakeEditor();
    TColorFormulaElmt* e = ed->ColorFormula.AddElement();
    e->SetTitle(QStringLiteral("Accent"));
    e->SetLink(QStringLiteral("Header"));
    e->SatInv = true;
    ed->LoadFormula();
    ed->btnDuplicate->click();
    QCOMPARE(ed->ColorFormula.ElementCount(), 2);
    const TColorFormulaElmt* copy = ed->ColorFormula.Elements(1);
    QVERIFY(copy->SatInv);
    QVERIFY(!copy->BrtInv);
    QVERIFY(copy->Link().isEmpty());
    QCOMPARE(ed->lstColors->item(1)->text(), QStringLiteral("Color 2"));
    QCOMPARE(ed->lstColors->currentRow(), 1);
    QCOMPARE(ed->SwatchPalette->Count(), 2);
    QCOMPARE(ed->pnlStatus->text(), QStringLiteral(" HUE: [none, 0]  SATURATION: [none, 255, inv]  BRIGHTNESS: [none, 255]"));
}

// With no elements, LoadFormula leaves the status text as it is. Once a row is made current, the
// line describes that element: its base name and value per channel, plus "inv" where inverted.
void TestFormulaEdit::statusLineOfTheCurrentElement()
{
    auto ed = MakeEditor();
    ed->pnlStatus->setText(QStringLiteral("kept"));
    ed->LoadFormula(); // no elements: the line keeps its text
    QCOMPARE(ed->pnlStatus->text(), QStringLiteral("kept"));
    ed->ColorFormula.AddElement();
    TColorFormulaElmt* e = ed->ColorFormula.AddElement();
    e->HueBase = e->SatBase = e->BrtBase = B::PreviousColor;
    e->HueVal = 30;
    e->SatVal = e->BrtVal = 0;
    e->BrtInv = true;
    ed->LoadFormula();
    ed->lstColors->setCurrentRow(1);
    QCOMPARE(ed->pnlStatus->text(),
             QStringLiteral(" HUE: [previous color, 30]  SATURATION: [previous color, 0]  BRIGHTNESS: [previous color, 0, inv]"));
}

// The dialog's numbers are taken over in order, and the first bad one stops the rest. The hue is
// stored as 15, "12x" is rejected with a message, and SatMax, taken after it, keeps 255. The
// element is still appended, listed and given a swatch.
void TestFormulaEdit::badNumberStopsTheTakeOver()
{
    auto ed = MakeEditor();
    FAnswer = [](TfrmFormulaElmt& d) {
        d.edNumber[enHueVal]->setText(QStringLiteral("15"));
        d.edNumber[enBrtVal]->setText(QStringLiteral("12x"));
        d.edNumber[enSatMax]->setText(QStringLiteral("100"));
        return int(QDialog::Accepted);
    };
    ed->btnNew->click();
    QCOMPARE(FMessages, QStringList{QStringLiteral("Brightness Value: '12x' is not a valid whole number.")});
    QCOMPARE(ed->ColorFormula.ElementCount(), 1); // stays appended
    const TColorFormulaElmt* e = ed->ColorFormula.Elements(0);
    QCOMPARE(e->HueBase, B::BaseColor);
    QCOMPARE(e->HueVal, 15);
    QCOMPARE(e->SatVal, 0);
    QCOMPARE(e->BrtVal, 255); // the initial value
    QCOMPARE(e->SatMax, 255);
    QCOMPARE(ed->lstColors->count(), 1);
    QCOMPARE(ed->SwatchPalette->Count(), 1);
}

void TestFormulaEdit::editAndCancel()
{
    auto ed = MakeEditor();
    ed->btnNew->click();
    FAnswer = [](TfrmFormulaElmt& d) {
        // QCOMPARE returns from the enclosing function when it fails. It is wrapped in a void
        // lambda because the hook itself must return an int.
        [&] { QCOMPARE(d.edcElementTitle->text(), QStringLiteral("Color 1")); }();
        d.edcElementTitle->setText(QStringLiteral(" Shade "));
        d.edNumber[enHueVal]->setText(QStringLiteral("90"));
        d.cbBase[2]->setCurrentIndex(0);
        return int(QDialog::Accepted);
    };
    ed->btnEdit->click();
    const TColorFormulaElmt* e = ed->ColorFormula.Elements(0);
    QCOMPARE(ed->lstColors->item(0)->text(), QStringLiteral(" Shade "));
    // The list shows the title as typed, while the element stores it trimmed (" Shade " becomes
    // "Shade").
    QCOMPARE(e->Title(), QStringLiteral("Shade"));
    QCOMPARE(e->HueVal, 90);
    // Combo index 0 is base None, so the status line shows brightness as "[none, 0]".
    QCOMPARE(e->BrtBase, B::None);
    QCOMPARE(ed->pnlStatus->text(), QStringLiteral(" HUE: [base color, 90]  SATURATION: [base color, 0]  BRIGHTNESS: [none, 0]"));

    FAnswer = [](TfrmFormulaElmt& d) {
        d.edNumber[enHueVal]->setText(QStringLiteral("1"));
        return int(QDialog::Rejected);
    };
    // A double click also opens the dialog: 3 dialogs in all (New, Edit, double click). Rejecting
    // it discards the typed hue, so 90 remains.
    emit ed->lstColors->itemDoubleClicked(ed->lstColors->item(0));
    QCOMPARE(FDialogs, 3);
    QCOMPARE(e->HueVal, 90);
}

// After a delete, the same row number stays selected. It now holds the next element, and titles
// are not renumbered, so row 1 shows "Color 3". Deleting the last row selects the new last one.
// Emptying the list disables OK and Delete.
void TestFormulaEdit::deleteSelectsTheSamePositionOrTheLast()
{
    auto ed = MakeEditor();
    for (int i = 0; i < 4; ++i)
        ed->btnNew->click();
    ed->lstColors->setCurrentRow(1);
    ed->btnDelete->click();
    QCOMPARE(ed->lstColors->count(), 3);
    QCOMPARE(ed->lstColors->currentRow(), 1);
    QCOMPARE(ed->lstColors->currentItem()->text(), QStringLiteral("Color 3"));
    QCOMPARE(ed->ColorFormula.Elements(1)->Title(), QStringLiteral("Color 3"));
    QCOMPARE(ed->SwatchPalette->Count(), 3);
    ed->lstColors->setCurrentRow(2);
    ed->btnDelete->click();
    QCOMPARE(ed->lstColors->currentRow(), 1);
    ed->btnDelete->click();
    ed->btnDelete->click();
    QCOMPARE(ed->ColorFormula.ElementCount(), 0);
    QVERIFY(!ed->btnOK->isEnabled() && !ed->btnDelete->isEnabled());
}

// For grid layouts the swatch subtype is the pattern minus one: pattern 3 gives subtype 2 and
// pattern 20 gives 19. A wheel layout sizes its segments to the element count when the layout is
// applied. New re-applies it and Duplicate does not, so 7 elements still show 6 segments.
void TestFormulaEdit::layoutChoiceAndLoad()
{
    auto ed = MakeEditor();
    ed->LoadFormula(); // as the manager does for a new formula: layout 3
    QCOMPARE(ed->lstLayout->currentRow(), 3);
    for (int i = 0; i < 5; ++i)
        ed->btnNew->click();
    QCOMPARE(ed->ColorSwatches->Pattern(), spGrid);
    QCOMPARE(ed->ColorSwatches->SubType(), 2);
    ed->lstLayout->setCurrentRow(1); // a click makes the entry current, then reports it
    emit ed->lstLayout->itemClicked(ed->lstLayout->item(1));
    QCOMPARE(ed->ColorFormula.Pattern, 1);
    QCOMPARE(ed->ColorSwatches->Pattern(), spWheel);
    QCOMPARE(ed->ColorSwatches->SwatchCount(), 5);
    ed->btnNew->click(); // New applies the layout again: six segments
    QCOMPARE(ed->ColorSwatches->SwatchCount(), 6);
    ed->btnDuplicate->click(); // Duplicate does not
    QCOMPARE(ed->ColorSwatches->SwatchCount(), 6);

    ed->ColorFormula.Pattern = 20;
    ed->LoadFormula();
    QCOMPARE(ed->lstLayout->currentRow(), 20);
    QCOMPARE(ed->ColorSwatches->Pattern(), spGrid);
    QCOMPARE(ed->ColorSwatches->SubType(), 19);
}

// The window must be shown so that the palette has real geometry for mouse clicks. A single click
// on swatch 2 (1-based) selects row 1 without opening a dialog, so the count stays at the 3 from
// New.
void TestFormulaEdit::stripClickSelectsTheElement()
{
    auto ed = MakeEditor();
    ed->resize(700, 420);
    ed->show();
    QVERIFY(QTest::qWaitForWindowExposed(ed.get()));
    for (int i = 0; i < 3; ++i)
        ed->btnNew->click();
    ed->lstColors->setCurrentRow(0);
    const QRect second = ed->SwatchPalette->SwatchRect(2);
    QTest::mouseClick(ed->SwatchPalette, Qt::LeftButton, {}, second.center());
    QCOMPARE(ed->lstColors->currentRow(), 1);
    QCOMPARE(FDialogs, 3);
    QTest::mouseDClick(ed->SwatchPalette, Qt::LeftButton, {}, ed->SwatchPalette->SwatchRect(3).center());
    QCOMPARE(ed->lstColors->currentRow(), 2);
    QCOMPARE(FDialogs, 4); // the double click ran Edit
}

// Each check box is ticked exactly when its character in the Ctls text is '0'. "110111" ticks only
// box 2. Unticking 2 and ticking 5 leaves only box 5, which is written back as "111110". OK also
// takes the title and description and accepts the dialog.
void TestFormulaEdit::okWritesTitleDescriptionAndSettings()
{
    auto ed = MakeEditor();
    ed->ColorFormula.SetCtlsText(QStringLiteral("110111"));
    ed->ColorFormula.Title = QStringLiteral("Old");
    ed->ColorFormula.AddElement();
    ed->LoadFormula();
    QVERIFY(ed->ckCtls[2]->isChecked());
    QVERIFY(!ed->ckCtls[0]->isChecked());
    QCOMPARE(ed->edcFormulaTitle->text(), QStringLiteral("Old"));
    ed->edcFormulaTitle->setText(QStringLiteral("New title"));
    ed->memoDescription->setPlainText(QStringLiteral("two\nlines"));
    ed->ckCtls[2]->setChecked(false);
    ed->ckCtls[5]->setChecked(true); // Blue
    ed->btnOK->click();
    QCOMPARE(ed->result(), int(QDialog::Accepted));
    QCOMPARE(ed->ColorFormula.Title, QStringLiteral("New title"));
    QCOMPARE(ed->ColorFormula.Description, QStringLiteral("two\nlines"));
    QCOMPARE(ed->ColorFormula.CtlsText(), QStringLiteral("111110"));
}

// Selector callbacks are called directly with the sender and the new position. Selector 0 sets the
// hue in degrees, selector 1 the saturation in percent (50 gives 0.5) and selector 2 the blue
// channel. One selector's change leaves the others' positions alone, and the swatches follow the
// wheel's hue.
void TestFormulaEdit::selectorsDriveTheTestWheel()
{
    auto ed = MakeEditor();
    ed->btnNew->click();
    ed->btnNew->click();
    const TColor before = ed->SwatchPalette->Swatch(2)->Color();
    ed->Selector[0]->OnPositionChange(ed->Selector[0], 200); // hue in degrees
    QCOMPARE(qRound(ed->ColorWheel->Hue()), 200);
    ed->Selector[1]->OnPositionChange(ed->Selector[1], 50); // saturation / 100
    QCOMPARE(ed->ColorWheel->Saturation(), 0.5);
    QCOMPARE(ed->Selector[0]->Position(), 200);
    QVERIFY(ed->SwatchPalette->Swatch(2)->Color() != before); // recomputed
    ed->Selector[2]->OnPositionChange(ed->Selector[2], 10); // the blue channel
    QCOMPARE(ed->ColorWheel->Blue(), 10);
    QCOMPARE(ed->ColorSwatches->Hue(), ed->ColorWheel->Hue());
}

TINTORA_TEST_MAIN(TestFormulaEdit)
#include "tst_FormulaEdit.moc"
