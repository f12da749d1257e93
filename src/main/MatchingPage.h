#pragma once
// The matching-colours page: the base colour in the wheel, the selectors, the edit boxes
// and the hex box, and the matching swatches with the formula, segment, outline and
// wheel-type choices.

#include "ColorLibrary.h"
#include "ColorTypes.h"
#include "MainPage.h"
#include "MatchingColors.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TColorSelector;
class TColorSwatches;
class TColorWheel;
class TWebSafeHost;

class TMatchingPage : public TMainPage {
    Q_OBJECT
public:
    explicit TMatchingPage(TfrmMain& form);
    ~TMatchingPage() override;

    // State of the page.
    TColorModel ColorModel = cmHSB;
    bool Updating = false;
    int Segments = 12;

    TColor BaseColor() const;
    // The one handler of every base-colour change (the wheel's change event).
    void UpdateColorControls(QObject* Sender, double Hue, double Sat, double Brt, double HueTr,
        double SatTr, double BrtTr, TColor RefColor);
    // As a click on rbHSB or rbRGB.
    void SetColorModel(TColorModel model);
    void SetWheelType(bool Artistic);
    // Refills cbFormula from the window's formula list.
    void FillFormulaList();
    void ApplyFormulaSelection();
    // Selects the formula saved in the settings when the list holds it.
    void SelectStoredFormula();
    // The leave handling of edValue1..3 (index 0..2) and of the hex box.
    void EditValueLeave(int index);
    void HexValueLeave();
    void SetSegments(int segments);
    void SetOutline(bool on);
    bool OutlineOn() const;
    void LighterDarker(bool lighter);

    void CaptureSettings(TMainSettings& s) const override;
    void ApplySettings(const TMainSettings& s, const TSettingsLoad& load) override;
    void AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop) override;
    void ThemeChanged(const TBackgroundTheme& theme) override;
    bool WindowKey(QKeyEvent* e) override;

    TColorWheel* ColorWheel = nullptr;
    TColorSelector* Selector[3] = {};
    TColorSwatches* ColorSwatches = nullptr;
    QLabel* lblSelector[3] = {};
    QLineEdit* edValue[3] = {};
    QLineEdit* edHex = nullptr;
    QRadioButton* rbRGB = nullptr;
    QRadioButton* rbHSB = nullptr;
    QToolButton* btnLighter = nullptr;
    QToolButton* btnDarker = nullptr;
    QToolButton* btnAdjust = nullptr;
    QComboBox* cbFormula = nullptr;
    QComboBox* cbSwatchCount = nullptr;
    QComboBox* cbColorWheel = nullptr;
    QLabel* lblSwatchCount = nullptr;
    QCheckBox* ckOutline = nullptr;
    TWebSafeHost* WebSafe = nullptr;

    // The artistic wheel's transfer tables of the window.
    const TColorTransfer& Transfer() const { return FTransfer; }

private:
    TColorTransfer FTransfer;
    int FStoredFormula = 0;
};
