#pragma once
// The main window's side of the colour scheme analyzer: btnAdjust opens the pop-up with
// the wheel's colour and its recommendation, the pop-up's reports move the wheel, and
// its close starts the 300 ms guard against reopening.

#include <QObject>
#include <QPointer>

#include <chrono>

class TfrmGamutAdjust;
class TfrmMain;

class TSchemeAnalyzerHost : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 ReopenGuardMs = 300;

    explicit TSchemeAnalyzerHost(TfrmMain& form);
    ~TSchemeAnalyzerHost() override;

    // btnAdjustClick.
    void btnAdjustClick();
    // The open pop-up, nullptr when none.
    TfrmGamutAdjust* Popup() const;

    // Milliseconds of a monotonic clock (the window's tick count).
    static qint64 TickCount();

private:
    void ApplyColor(bool final, double h, double s, double b);
    void Closed();

    TfrmMain& F;
    QPointer<TfrmGamutAdjust> FPopup;
};

// The analyzer host of the window, made with it.
TSchemeAnalyzerHost* SchemeAnalyzer(TfrmMain& form);
