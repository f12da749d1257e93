/*
 * Tests the gamut-adjust pop-up that the main window opens from its adjust button when the wheel
 * colour lies outside what the artistic wheel shows. Each test gets a fresh, active window with
 * pure blue selected, so the button is visible, and Open clicks that button and returns the
 * pop-up. The pop-up takes the wheel's starting HSB, computes a recommendation by passing it to
 * the artistic wheel and back, and shows that recommendation on the wheel while Preview is
 * checked. On closing, it keeps or restores the starting colour depending on what closed it and on
 * the Preview state. For a while after closing, a click on the button does not open it again.
 */
#include "TestMain.h"

#include "GamutAdjust.h"
#include "MainForm.h"
#include "MatchingPage.h"
#include "SchemeAnalyzer.h"

#include "ColorBevel.h"
#include "ColorButton.h"
#include "ColorLibrary.h"
#include "ColorWheel.h"
#include "HSLUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

class TestSchemeAnalyzer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithTheRecommendation();
    void previewToggles();
    void closeTriggers_data();
    void closeTriggers();
    void reopenGuardAndFreshWindow();
    void inRangeColourRecommendsItself();

private:
    TfrmGamutAdjust* Open();
    QToolButton* Adjust() { return w->Matching()->btnAdjust; }
    // Packs the wheel's current hue, saturation and brightness into one value for comparisons.
    TAnalyzerHSB WheelHSB() { return {w->ColorWheel->Hue(), w->ColorWheel->Saturation(), w->ColorWheel->Brightness()}; }
    std::unique_ptr<TfrmMain> w;
};

namespace {

constexpr TColor Blue = RGB(0, 0, 255); // outside what the artistic wheel shows

bool Same(const TAnalyzerHSB& a, const TAnalyzerHSB& b)
{
    // Components count as equal within 1e-9, so values from the same floating-point steps compare
    // equal without exact ==.
    return qAbs(a.H - b.H) < 1e-9 && qAbs(a.S - b.S) < 1e-9 && qAbs(a.B - b.B) < 1e-9;
}

} // namespace

void TestSchemeAnalyzer::init()
{
    testsupport::ForgetStoredState();
    w = std::make_unique<TfrmMain>();
    w->show();
    w->activateWindow();
    // The window must be active so that activating it again later counts as deactivating the
    // pop-up.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Pure blue lies outside the artistic range, which is why the adjust button must be visible
    // right after.
    w->ColorWheel->SetSelectionColor(Blue);
    QVERIFY(!Adjust()->isHidden());
}

void TestSchemeAnalyzer::cleanup()
{
    w.reset();
}

TfrmGamutAdjust* TestSchemeAnalyzer::Open()
{
    Adjust()->click();
    TfrmGamutAdjust* p = SchemeAnalyzer(*w)->Popup();
    // If the pop-up does not become active, this only warns. Callers still check the returned
    // pointer.
    if (p && !QTest::qWaitForWindowActive(p))
        qWarning("the analyzer did not become active");
    return p;
}

void TestSchemeAnalyzer::opensWithTheRecommendation()
{
    const TAnalyzerHSB start = WheelHSB();
    TfrmGamutAdjust* p = Open();
    QVERIFY(p);
    QVERIFY(w->SchemeAnalyzerOpen);
    QCOMPARE(Adjust()->size(), QSize(28, 28));
    // The pop-up opens just below the button's lower-left corner, in global coordinates.
    QCOMPARE(p->pos(), Adjust()->mapToGlobal(QPoint(0, Adjust()->height())));
    QCOMPARE(p->Client()->size(), QSize(272, 124));
    QVERIFY(Same(p->StartHSB, start));

    // The recommendation: there and back through the artistic wheel.
    double h = start.H, s = start.S, b = start.B;
    w->Matching()->Transfer().StdToArt(h, s, b, false);
    w->Matching()->Transfer().ArtToStd(h, s, b, -1, -1);
    QVERIFY(Same(p->RecommendedHSB, {h, s, b}));
    // The recommendation must actually move blue.
    QVERIFY(!Same(p->RecommendedHSB, start));
    // Shown on the wheel at once; the button stays while the pop-up is open.
    QVERIFY(Same(WheelHSB(), p->RecommendedHSB));
    QVERIFY(!Adjust()->isHidden());
    QVERIFY(p->ApplyOnClose);

    QCOMPARE(p->RefColor->SelectionColor(), Blue);
    QCOMPARE(p->adjColor->SelectionColor(), HSBToColor(h, s, b));
    QCOMPARE(p->RefColor->toolTip(), QStringLiteral("#00FF00"));
    QCOMPARE(p->adjColor->toolTip(), QStringLiteral("#008000"));
    QCOMPARE(p->Label1->text(), QStringLiteral("From:"));
    QCOMPARE(p->Label2->text(), QStringLiteral("To:"));
    QVERIFY(p->HTMLabel1->text().contains(QStringLiteral("<B>Recommendation:</B><BR>")));
    QCOMPARE(p->ckPreview->text(), QStringLiteral("&Preview"));
    QCOMPARE(p->btnOk->text(), QStringLiteral("&Apply"));
    QCOMPARE(p->btnCancel->text(), QStringLiteral("&Cancel"));
    QCOMPARE(p->btnOk->geometry(), QRect(112, 96, 75, 25));
    QCOMPARE(p->ckPreview->geometry(), QRect(8, 100, 81, 17));
    QCOMPARE(p->Bevel1->geometry(), QRect(8, 88, 260, 4));
    QVERIFY(p->btnOk->hasFocus());
    p->close();
}

void TestSchemeAnalyzer::previewToggles()
{
    const TAnalyzerHSB start = WheelHSB();
    TfrmGamutAdjust* p = Open();
    QVERIFY(p);
    const TAnalyzerHSB recommended = p->RecommendedHSB;
    p->ckPreview->click();
    QVERIFY(Same(WheelHSB(), start));
    QVERIFY(!p->ApplyOnClose);
    p->ckPreview->click();
    QVERIFY(Same(WheelHSB(), recommended));
    QVERIFY(p->ApplyOnClose);
    p->close();
}

// Triggers that keep the colour keep the recommendation only while Preview is on. Triggers that
// restore always bring back the starting colour.
void TestSchemeAnalyzer::closeTriggers_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("keepsRecommendation");
    const char* keeping[] = {"apply", "enter", "to swatch", "deactivation"};
    const char* restoring[] = {"cancel", "esc", "from swatch"};
    for (const char* t : keeping) {
        QTest::addRow("%s, preview on", t) << QString::fromLatin1(t) << true << true;
        // With Preview off, the wheel already shows the starting colour, so every trigger leaves
        // it there.
        QTest::addRow("%s, preview off", t) << QString::fromLatin1(t) << false << false;
    }
    for (const char* t : restoring) {
        QTest::addRow("%s, preview on", t) << QString::fromLatin1(t) << true << false;
        QTest::addRow("%s, preview off", t) << QString::fromLatin1(t) << false << false;
    }
}

void TestSchemeAnalyzer::closeTriggers()
{
    QFETCH(QString, trigger);
    QFETCH(bool, preview);
    QFETCH(bool, keepsRecommendation);
    const TAnalyzerHSB start = WheelHSB();
    // QPointer becomes null once the pop-up is deleted, which QTRY_VERIFY waits for below.
    QPointer<TfrmGamutAdjust> p = Open();
    QVERIFY(p);
    const TAnalyzerHSB recommended = p->RecommendedHSB;
    if (!preview)
        p->ckPreview->click();

    if (trigger == QLatin1String("apply"))
        p->btnOk->click();
    else if (trigger == QLatin1String("enter"))
        QTest::keyClick(p->ckPreview, Qt::Key_Return);
    else if (trigger == QLatin1String("to swatch"))
        QTest::mouseClick(p->adjColor, Qt::LeftButton, {}, QPoint(5, 5));
    else if (trigger == QLatin1String("deactivation"))
        w->activateWindow();
    else if (trigger == QLatin1String("cancel"))
        p->btnCancel->click();
    else if (trigger == QLatin1String("esc"))
        QTest::keyClick(p->btnOk, Qt::Key_Escape);
    else if (trigger == QLatin1String("from swatch"))
        QTest::mouseClick(p->RefColor, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!p);

    QVERIFY(!w->SchemeAnalyzerOpen);
    QVERIFY(!SchemeAnalyzer(*w)->Popup());
    QVERIFY(Same(WheelHSB(), keepsRecommendation ? recommended : start));
    // Kept for good: the button goes; restored: the gamut check still shows it.
    QCOMPARE(Adjust()->isHidden(), keepsRecommendation);
}

void TestSchemeAnalyzer::reopenGuardAndFreshWindow()
{
    TfrmGamutAdjust* p = Open();
    QVERIFY(p);
    p->ckPreview->click(); // off
    p->btnCancel->click();
    QTRY_VERIFY(!SchemeAnalyzer(*w)->Popup());
    // The click that closed it does not open it again.
    Adjust()->click();
    QVERIFY(!SchemeAnalyzer(*w)->Popup());
    // Later it does, as a new window with "&Preview" checked.
    w->SchemeAnalyzerClosedAt -= TSchemeAnalyzerHost::ReopenGuardMs;
    p = Open();
    QVERIFY(p);
    // A new window starts with Preview checked, even though the previous one was closed with it
    // off.
    QVERIFY(p->ckPreview->isChecked());
    QVERIFY(p->ApplyOnClose);
    p->close();
}

void TestSchemeAnalyzer::inRangeColourRecommendsItself()
{
    // This colour is inside the range, so the button is hidden, and the test calls the click
    // handler directly.
    w->ColorWheel->SetSelectionColor(RGB(255, 204, 51));
    // The button is hidden for it, but the analyzer's sum holds for any colour.
    const TAnalyzerHSB start = WheelHSB();
    SchemeAnalyzer(*w)->btnAdjustClick();
    TfrmGamutAdjust* p = SchemeAnalyzer(*w)->Popup();
    QVERIFY(p);
    // The recommendation maps back to the same RGB, and its hue differs from the start by less
    // than 0.5.
    QCOMPARE(HSBToColor(p->RecommendedHSB.H, p->RecommendedHSB.S, p->RecommendedHSB.B), RGB(255, 204, 51));
    QVERIFY(qAbs(p->RecommendedHSB.H - start.H) < 0.5);
    p->close();
}

TINTORA_TEST_MAIN(TestSchemeAnalyzer)
#include "tst_SchemeAnalyzer.moc"
