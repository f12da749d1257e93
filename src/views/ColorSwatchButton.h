#pragma once
// The colour button with a small drop-down arrow in a notch at its lower right corner;
// a click usually opens a colour picker.

#include "ColorButton.h"

class TColorFormula;

class TColorSwatchButton : public TColorButton {
    Q_OBJECT
public:
    explicit TColorSwatchButton(QWidget* parent = nullptr);

    TColor DropDownArrowColor() const { return FDropDownArrowColor; }
    void SetDropDownArrowColor(TColor v);
    // Kept for the host; the button does not use it.
    TColorFormula* ColorFormula() const { return FColorFormula; }
    void SetColorFormula(TColorFormula* v) { FColorFormula = v; }

protected:
    bool HasNotch() const override { return true; }
    void DrawArrow(QImage& image) override;

private:
    TColor FDropDownArrowColor = clBlack;
    TColorFormula* FColorFormula = nullptr;
};
