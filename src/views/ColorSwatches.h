#pragma once
// The matching-colour swatches: a ring of harmony colours around the base colour, or the
// colours of a colour formula in a wheel, hexagon or grid layout.

#include "ColorFormula.h"
#include "ColorLibrary.h"
#include "ColorTypes.h"
#include "Polygon.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include "BufferedView.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

enum TSwatchPattern { spWheel, spHexagon, spGrid };

class TColorSwatches : public TBufferedView {
    Q_OBJECT
public:
    enum TColorMode { cmHarmonies, cmFormula };
    using TColorRolloverEvent = std::function<void(TColorSwatches* sender, TColor RolloverColor)>;
    using TNotifyEvent = std::function<void(TColorSwatches* sender)>;

    explicit TColorSwatches(QWidget* parent = nullptr);
    ~TColorSwatches() override;

    double Hue() const { return FHue; }
    void SetHue(double v);
    double Saturation() const { return FSaturation; }
    void SetSaturation(double v);
    double Brightness() const { return FBrightness; }
    void SetBrightness(double v);
    void SetHSB(double H, double S, double B);
    int SwatchCount() const { return FSwatchCount; }
    // Values outside 3..24 are ignored.
    void SetSwatchCount(int v);
    TSwatchPattern Pattern() const { return FPattern; }
    void SetPattern(TSwatchPattern v);
    int SubType() const { return FSubType; }
    void SetSubType(int v);
    TColorMode ColorMode() const { return FColorMode; }
    void SetColorMode(TColorMode v);
    bool TransferMode() const { return FTransferMode; }
    void SetTransferMode(bool v);
    int Border() const { return FBorder; }
    void SetBorder(int v);
    int SwatchSpace() const { return FSwatchSpace; }
    void SetSwatchSpace(int v);
    bool Outline() const { return FOutline; }
    void SetOutline(bool v);
    TColor OutlineColor() const { return FOutlineColor; }
    void SetOutlineColor(TColor v);
    bool Swatch3D() const { return FSwatch3D; }
    void SetSwatch3D(bool v);
    TColor SelectionColor() const;
    void SetSelectionColor(TColor c);
    TColor Color() const { return FColor; }
    void SetColor(TColor v);

    // A formula's layout index: 0 wheel with centre, 1 wheel, 2..99 grid layout index - 1.
    // Segments >= 0 also sets the wheel's swatch count (at least 3); -1 leaves it.
    void SetLayout(int LayoutIndex, int Segments);

    // The colour shown by the swatch at position `index` of Swatches(); 0 outside.
    TColor SwatchColor(int index);
    // The Index of the last swatch (ring or grid first, then the centre) containing the
    // point; -1 if none.
    int SwatchIndexAt(int X, int Y);
    int SelectedIndex() const { return FSelectedIndex; }

    // The view's own formula; the host assigns the chosen formula into it.
    TColorFormula& Formula() { return FFormula; }
    // The shapes for the current size (rebuilt first when the size changed).
    const TPolygonList& Swatches();
    const TPolygonList& CentreSwatches();

    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();

    void DrawTo(QImage& image) override;

    TColorRolloverEvent OnColorRollover;
    TMouseLeaveEvent<TColorSwatches> OnMouseLeave;
    TNotifyEvent OnDblClick;

protected:
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void Repaint();
    void BuildLayout();
    void EnsureLayout();
    void BuildWheel();
    void BuildHexagons();
    void BuildGrid();
    // Fills the Color of every swatch from the base, the mode and the formula.
    void ComputeColors();
    template <class T>
    void SetGeometryValue(T& field, T v);

    double FHue = 45;
    double FSaturation = 1;
    double FBrightness = 1;
    int FSwatchCount = 6;
    TSwatchPattern FPattern = spWheel;
    int FSubType = 1;
    TColorMode FColorMode = cmHarmonies;
    bool FTransferMode = false;
    int FBorder = 4;
    int FSwatchSpace = 6;
    bool FOutline = false;
    TColor FOutlineColor = clBlack;
    bool FSwatch3D = true;
    TColor FColor = clBtnFace;

    TPolygonList FSwatches;
    TPolygonList FCentreSwatches;
    QSize FLayoutSize;
    TColorFormula FFormula;
    TColorTransfer FTransfer;
    int FSelectedIndex = -1;
    bool FUpdating = false;
};
