#pragma once
// The colour scheme analyzer: a small pop-up that recommends a base colour the artistic
// wheel can show without clipping, previews it on the wheel and, when it closes, keeps
// the recommendation or restores the starting colour.

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWindow;
class TColorBevel;
class TColorButton;

struct TAnalyzerHSB {
    double H = 0, S = 0, B = 0;
};

class TfrmGamutAdjust : public QWidget {
    Q_OBJECT
public:
    // Final: the colour is kept for good; otherwise a preview (or the start restored).
    using TApplyColorEvent = std::function<void(TfrmGamutAdjust* Sender, bool Final, double H, double S, double B)>;
    using TNotifyEvent = std::function<void(TfrmGamutAdjust* Sender)>;

    static constexpr int FrameWidth = 3;
    static constexpr QSize ClientSize{272, 124};

    TfrmGamutAdjust();
    ~TfrmGamutAdjust() override;

    TAnalyzerHSB StartHSB;
    TAnalyzerHSB RecommendedHSB;
    bool ApplyOnClose = false;
    TApplyColorEvent OnApplyColor;
    TNotifyEvent OnClosed;

    // The client area inside the frame, holding the controls at their designed places.
    QWidget* Client() const { return FClient; }

    QLabel* HTMLabel1 = nullptr;
    QLabel* Label1 = nullptr;
    TColorButton* RefColor = nullptr;
    QLabel* Label2 = nullptr;
    TColorButton* adjColor = nullptr;
    TColorBevel* Bevel1 = nullptr;
    QCheckBox* ckPreview = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    // The focus window of the program changed (nullptr: the program lost it).
    void ActiveWindowChanged(QWindow* active);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void PreviewStep();
    // Closes; `restore` first clears ApplyOnClose ("&Cancel", Esc, the "From:" swatch).
    void CloseWith(bool restore);

    QWidget* FClient = nullptr;
    bool FWasActive = false;
    bool FClosing = false;
};
