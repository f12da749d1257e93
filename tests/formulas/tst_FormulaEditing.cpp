// The editing rules behind the formula dialogs: element fields, the status line, the
// editor's buttons, duplicating elements and formulas, importing up to the limit.

#include "TestMain.h"

#include "ElementFields.h"
#include "FormulaListEdit.h"

using B = TFormulaBase;

// Qt Test runs each private slot as a test; a slot X_data fills a row table and X then runs once
// per row, reading the columns with QFETCH.
class TestFormulaEditing : public QObject {
    Q_OBJECT
private slots:
    void statusLine_data();
    void statusLine();
    void newElementDefaults();
    void wholeNumbers_data();
    void wholeNumbers();
    void takeOverStopsAtTheFirstBadBox();
    void takeOverAllFields();
    void duplicateElementKeepsEachFlag_data();
    void duplicateElementKeepsEachFlag();
    void duplicateElementAtTheLimit();
    void editorButtons_data();
    void editorButtons();
    void duplicateFormula();
    void appendStopsAtTheListLimit();
    void keepChecked();
};

// Base indices 0, 1 and 2 read "none", "base color" and "previous color"; each channel shows as
// [base, value] with ", inv" added when its flag is set, and the channels are separated by two
// blanks after a leading blank.
void TestFormulaEditing::statusLine_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("hue");
    QTest::addColumn<bool>("satInv");
    QTest::addColumn<bool>("brtInv");
    QTest::addColumn<QString>("text");
    QTest::newRow("previous, brightness inverted") << 2 << 30 << false << true
        << " HUE: [previous color, 30]  SATURATION: [previous color, 0]  BRIGHTNESS: [previous color, 0, inv]";
    QTest::newRow("base, saturation inverted") << 1 << -120 << true << false
        << " HUE: [base color, -120]  SATURATION: [base color, 0, inv]  BRIGHTNESS: [base color, 0]";
    QTest::newRow("none, both inverted") << 0 << 0 << true << true
        << " HUE: [none, 0]  SATURATION: [none, 0, inv]  BRIGHTNESS: [none, 0, inv]";
}

void TestFormulaEditing::statusLine()
{
    QFETCH(int, base);
    QFETCH(int, hue);
    QFETCH(bool, satInv);
    QFETCH(bool, brtInv);
    TColorFormulaElmt e;
    // One index sets all three bases, and saturation and brightness stay 0, so only the hue value
    // and the two flags vary between rows.
    e.HueBase = e.SatBase = e.BrtBase = static_cast<B>(base);
    e.HueVal = hue;
    e.SatVal = e.BrtVal = 0;
    e.SatInv = satInv;
    e.BrtInv = brtInv;
    QTEST(ElementStatusText(e), "text");
}

// Titles are numbered from the index plus one, so 2 gives "Color 3". Index 0 bases every channel
// on the base color with hue 0, and index 2 on the previous color with hue 30. The nine boxes run
// values, minimums, maximums, each as hue, saturation, brightness, so the defaults end in 360,
// 255, 255.
void TestFormulaEditing::newElementDefaults()
{
    const TElementFields first = NewElementFields(0);
    QCOMPARE(first.Title, QStringLiteral("Color 1"));
    QCOMPARE(first.HueBase, int(B::BaseColor));
    QCOMPARE(first.SatBase, int(B::BaseColor));
    QCOMPARE(first.BrtBase, int(B::BaseColor));
    const QStringList firstNumbers(first.Numbers.begin(), first.Numbers.end());
    QCOMPARE(firstNumbers, QStringList({"0", "0", "0", "0", "0", "0", "360", "255", "255"}));
    QVERIFY(!first.SatInv && !first.BrtInv && first.Link.isEmpty());

    const TElementFields third = NewElementFields(2);
    QCOMPARE(third.Title, QStringLiteral("Color 3"));
    QCOMPARE(third.HueBase, int(B::PreviousColor));
    QCOMPARE(third.SatBase, int(B::PreviousColor));
    QCOMPARE(third.BrtBase, int(B::PreviousColor));
    const QStringList thirdNumbers(third.Numbers.begin(), third.Numbers.end());
    QCOMPARE(thirdNumbers, QStringList({"30", "0", "0", "0", "0", "0", "360", "255", "255"}));
}

// Accepted: an optional sign, blanks around the digits, and any int, even outside an element's
// range. Refused: empty text, a lone sign, fractions, letters, a "$" prefix, blanks between
// digits, and 99999999999, which is above the int maximum of 2147483647.
void TestFormulaEditing::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "255" << true << 255;
    QTest::newRow("negative") << "-32" << true << -32;
    QTest::newRow("plus sign") << "+7" << true << 7;
    QTest::newRow("blanks around") << "  12 " << true << 12;
    QTest::newRow("beyond the range is allowed") << "400" << true << 400;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("fraction") << "1.5" << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("hex") << "$1F" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    QTest::newRow("too large for an integer") << "99999999999" << false << 0;
}

void TestFormulaEditing::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::optional<int> v = ParseWholeNumber(text);
    QCOMPARE(v.has_value(), ok);
    if (ok)
        QCOMPARE(*v, value);
}

// Fields are written in box order, and the first box that does not parse ends the take with its
// message. Here that is box five, "1.5" for Saturation Min, so the later "x" is never reported.
// Title and link are trimmed, with "Header, body" becoming "Header,body".
void TestFormulaEditing::takeOverStopsAtTheFirstBadBox()
{
    TColorFormulaElmt e; // initial values: 0, 255, 255; 0..360, 0..255, 0..255
    TElementFields f = NewElementFields(1);
    f.Title = QStringLiteral("  Accent  ");
    f.Link = QStringLiteral("Header, body");
    f.SatInv = true;
    f.Numbers = {"45", "-10", "20", "5", "1.5", "x", "300", "200", "100"};
    const std::optional<QString> error = TakeElementFields(f, e);
    QVERIFY(error);
    QCOMPARE(*error, QStringLiteral("Saturation Min: '1.5' is not a valid whole number."));
    // Read before the bad box.
    QCOMPARE(e.Title(), QStringLiteral("Accent"));
    QCOMPARE(e.Link(), QStringLiteral("Header,body"));
    QCOMPARE(e.HueBase, B::PreviousColor);
    QCOMPARE(e.HueVal, 45);
    QCOMPARE(e.SatVal, -10);
    QCOMPARE(e.BrtVal, 20);
    QCOMPARE(e.HueMin, 5);
    // From the bad box on: unchanged.
    QCOMPARE(e.SatMin, 0);
    QCOMPARE(e.BrtMin, 0);
    QCOMPARE(e.HueMax, 360);
    QCOMPARE(e.SatMax, 255);
    QCOMPARE(e.BrtMax, 255);
    // SatInv was set in the fields but is not taken either, so the flags count among what follows
    // the bad box.
    QVERIFY(!e.SatInv);
}

// A base index of -1, which is what a combo box reports with nothing selected, is stored as None.
// FieldsFromElement shows None as index 0, and an empty optional means every box was taken.
void TestFormulaEditing::takeOverAllFields()
{
    TColorFormulaElmt e;
    TElementFields f;
    f.Title = QStringLiteral("Dark");
    f.HueBase = -1; // no selection counts as None
    f.SatBase = int(B::BaseColor);
    f.BrtBase = int(B::PreviousColor);
    f.Numbers = {"10", "20", "-30", "1", "2", "3", "350", "250", "240"};
    f.BrtInv = true;
    QVERIFY(!TakeElementFields(f, e));
    QCOMPARE(e.HueBase, B::None);
    QCOMPARE(e.SatBase, B::BaseColor);
    QCOMPARE(e.BrtBase, B::PreviousColor);
    const int numbers[] = {e.HueVal, e.SatVal, e.BrtVal, e.HueMin, e.SatMin, e.BrtMin, e.HueMax, e.SatMax, e.BrtMax};
    const int expected[] = {10, 20, -30, 1, 2, 3, 350, 250, 240};
    QVERIFY(std::equal(std::begin(numbers), std::end(numbers), std::begin(expected)));
    QVERIFY(!e.SatInv && e.BrtInv);
    // And back: the dialog shows what was taken.
    const TElementFields shown = FieldsFromElement(e);
    QCOMPARE(shown.Title, QStringLiteral("Dark"));
    QCOMPARE(shown.HueBase, 0);
    QCOMPARE(shown.Numbers[enBrtVal], QStringLiteral("-30"));
    QCOMPARE(shown.Numbers[enBrtMax], QStringLiteral("240"));
    QVERIFY(shown.BrtInv && !shown.SatInv);
}

// There is one row per flag combination, so a copy that drops, swaps or forces either flag fails
// at least one row.
void TestFormulaEditing::duplicateElementKeepsEachFlag_data()
{
    QTest::addColumn<bool>("satInv");
    QTest::addColumn<bool>("brtInv");
    QTest::newRow("saturation only") << true << false;
    QTest::newRow("brightness only") << false << true;
    QTest::newRow("both") << true << true;
    QTest::newRow("neither") << false << false;
}

void TestFormulaEditing::duplicateElementKeepsEachFlag()
{
    QFETCH(bool, satInv);
    QFETCH(bool, brtInv);
    TColorFormula f;
    f.AddElement();
    TColorFormulaElmt* source = f.AddElement();
    source->SetTitle(QStringLiteral("Accent"));
    source->SetId(QStringLiteral("#FF0000"));
    source->SetLink(QStringLiteral("Header"));
    source->HueBase = B::BaseColor;
    source->SatBase = B::PreviousColor;
    source->HueVal = 120;
    source->BrtMax = 204;
    source->SatInv = satInv;
    source->BrtInv = brtInv;
    // The copy takes bases, numbers and flags from element 1. It gets a fresh title numbered from
    // the third argument plus one (2 gives "Color 3"), and its link and id are empty.
    TColorFormulaElmt* copy = DuplicateElement(f, 1, 2);
    QVERIFY(copy);
    QCOMPARE(f.ElementCount(), 3);
    QCOMPARE(copy->SatInv, satInv);
    QCOMPARE(copy->BrtInv, brtInv);
    QCOMPARE(copy->Title(), QStringLiteral("Color 3"));
    QVERIFY(copy->Link().isEmpty() && copy->Id().isEmpty());
    QCOMPARE(copy->HueBase, B::BaseColor);
    QCOMPARE(copy->SatBase, B::PreviousColor);
    QCOMPARE(copy->HueVal, 120);
    QCOMPARE(copy->BrtMax, 204);
}

// Returns null and adds nothing when the source index has no element, or when the formula already
// has 16 elements, the same limit EditorButtonsFor gets below.
void TestFormulaEditing::duplicateElementAtTheLimit()
{
    TColorFormula f;
    QVERIFY(!DuplicateElement(f, 0, 0)); // nothing to copy
    for (int i = 0; i < 16; ++i)
        f.AddElement();
    QVERIFY(!DuplicateElement(f, 0, 16));
    QCOMPARE(f.ElementCount(), 16);
}

// With no colours only New is enabled, as there is nothing to edit, delete, copy or confirm. At
// 16, New and Duplicate turn off because either would add a 17th colour.
void TestFormulaEditing::editorButtons_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<bool>>("enabled"); // New, Edit, Delete, Duplicate, OK
    QTest::newRow("no colours") << 0 << QList<bool>{true, false, false, false, false};
    QTest::newRow("one") << 1 << QList<bool>{true, true, true, true, true};
    QTest::newRow("fifteen") << 15 << QList<bool>{true, true, true, true, true};
    QTest::newRow("sixteen") << 16 << QList<bool>{false, true, true, false, true};
}

void TestFormulaEditing::editorButtons()
{
    QFETCH(int, n);
    QFETCH(QList<bool>, enabled);
    const TEditorButtons b = EditorButtonsFor(n, 16);
    QCOMPARE((QList<bool>{b.New, b.Edit, b.Delete, b.Duplicate, b.OK}), enabled);
}

// The copy goes to the end, after "Other", and its index 2 is returned; its title gains " Copy". A
// source past the end, or a list already holding MaxElements formulas (3 here), gives -1 and adds
// nothing.
void TestFormulaEditing::duplicateFormula()
{
    TColorFormulaList list;
    TColorFormula* triad = list.Add();
    triad->Title = QStringLiteral("Triad");
    triad->Pattern = 4;
    triad->AddElement()->HueVal = -120;
    list.Add()->Title = QStringLiteral("Other");
    QCOMPARE(DuplicateFormula(list, 0), 2);
    QCOMPARE(list.Items(2)->Title, QStringLiteral("Triad Copy"));
    QCOMPARE(list.Items(2)->Pattern, 4);
    QCOMPARE(list.Items(2)->Elements(0)->HueVal, -120);
    QCOMPARE(DuplicateFormula(list, 5), -1);
    list.MaxElements = 3;
    QCOMPARE(DuplicateFormula(list, 0), -1);
    QCOMPARE(list.Count(), 3);
}

// AppendFormulas adds imported formulas in order until the list holds 255. F1 to F5 land at 250 to
// 254, F6 to F10 are dropped, and it returns 5, the number added.
void TestFormulaEditing::appendStopsAtTheListLimit()
{
    TColorFormulaList list;
    for (int i = 0; i < 250; ++i)
        list.Add();
    TColorFormulaList imported;
    for (int i = 0; i < 10; ++i)
        imported.Add()->Title = QStringLiteral("F%1").arg(i + 1);
    QCOMPARE(AppendFormulas(list, imported), 5);
    QCOMPARE(list.Count(), 255);
    QCOMPARE(list.Items(250)->Title, QStringLiteral("F1"));
    QCOMPARE(list.Items(254)->Title, QStringLiteral("F5"));
}

// Formulas past the end of the flag list count as unchecked, so four formulas with three flags
// keep only B.
void TestFormulaEditing::keepChecked()
{
    TColorFormulaList list;
    for (const char* t : {"A", "B", "C", "D"})
        list.Add()->Title = QString::fromLatin1(t);
    KeepChecked(list, {false, true, false}); // D has no entry: dropped
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.Items(0)->Title, QStringLiteral("B"));
}

// The .moc include below is required because the Q_OBJECT class is declared in this .cpp file.
TINTORA_TEST_MAIN(TestFormulaEditing)
#include "tst_FormulaEditing.moc"
