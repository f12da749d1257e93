/*
 * Connects the matching page's btnAdjust button to a TfrmGamutAdjust pop-up that is created on the
 * first click and reused after that. A click seeds the pop-up with the wheel's current hue,
 * saturation and brightness and with a recommendation computed from the matching page's Transfer()
 * and those values, places it under the button and marks the window's analyzer as open. The
 * pop-up's callbacks move the wheel, and its close records the tick count that makes clicks within
 * ReopenGuardMs do nothing. The destructor clears both callbacks before the pop-up goes, so it
 * cannot call into a destroyed host.
 */
#include "SchemeAnalyzer.h"

#include "GamutAdjust.h"
#include "MainForm.h"
#include "MatchingPage.h"

#include "ColorLibrary.h"
#include "SchemeRecommendation.h"
#include "ColorWheel.h"

#include <QToolButton>

TSchemeAnalyzerHost::TSchemeAnalyzerHost(TfrmMain& form) : QObject(&form), F(form)
{
    setObjectName(QStringLiteral("SchemeAnalyzer"));
    connect(F.Matching()->btnAdjust, &QToolButton::clicked, this, &TSchemeAnalyzerHost::btnAdjustClick);
}

TSchemeAnalyzerHost::~TSchemeAnalyzerHost()
{
    if (FPopup) {
        FPopup->OnApplyColor = nullptr;
        FPopup->OnClosed = nullptr;
        FPopup->hide();
        FPopup->deleteLater();
    }
}

qint64 TSchemeAnalyzerHost::TickCount()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TfrmGamutAdjust* TSchemeAnalyzerHost::Popup() const
{
    return FPopup.data();
}

void TSchemeAnalyzerHost::btnAdjustClick()
{
    // The difference is compared unsigned: a click 200 ms after the close (closed at 1000, click
    // at 1200) is ignored, and one at 1350 opens the pop-up.
    if (static_cast<quint64>(TickCount() - F.SchemeAnalyzerClosedAt) < static_cast<quint64>(ReopenGuardMs))
        return;
    if (!FPopup)
        FPopup = new TfrmGamutAdjust;
    TfrmGamutAdjust& p = *FPopup;
    // Both callbacks capture this and are set again on every open.
    p.OnClosed = [this](TfrmGamutAdjust*) { Closed(); };
    p.OnApplyColor = [this](TfrmGamutAdjust*, bool final, double h, double s, double b) { ApplyColor(final, h, s, b); };
    QToolButton* button = F.Matching()->btnAdjust;
    // One pixel below the button's bottom-left corner, mapped from the button's parent into screen
    // coordinates.
    p.move(button->parentWidget()->mapToGlobal(button->geometry().bottomLeft() + QPoint(0, 1)));

    const TColorWheel* wheel = F.ColorWheel;
    p.StartHSB = {wheel->Hue(), wheel->Saturation(), wheel->Brightness()};
    const TSchemeRecommendation r =
        RecommendBaseColor(F.Matching()->Transfer(), wheel->Hue(), wheel->Saturation(), wheel->Brightness());
    p.RecommendedHSB = {r.H, r.S, r.B};

    F.SchemeAnalyzerOpen = true;
    p.show();
    p.raise();
    p.activateWindow();
}

void TSchemeAnalyzerHost::ApplyColor(bool final, double h, double s, double b)
{
    F.ColorWheel->SetHue(h);
    F.ColorWheel->SetSaturation(s);
    F.ColorWheel->SetBrightness(b);
    // A final report also hides btnAdjust; a non-final one only moves the wheel.
    if (final)
        F.Matching()->btnAdjust->hide();
}

void TSchemeAnalyzerHost::Closed()
{
    F.SchemeAnalyzerClosedAt = TickCount();
    F.SchemeAnalyzerOpen = false;
}

TSchemeAnalyzerHost* SchemeAnalyzer(TfrmMain& form)
{
    // Found by the object name set in the constructor, among the window's direct children only;
    // nullptr when no host was made.
    return form.findChild<TSchemeAnalyzerHost*>(QStringLiteral("SchemeAnalyzer"), Qt::FindDirectChildrenOnly);
}
