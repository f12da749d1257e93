#pragma once
// A gradient slider for one colour component (red, green, blue, hue, saturation or
// brightness) with triangular position markers.

#include "ColorLibrary.h"
#include "ColorTypes.h"
#include "SystemColors.h"

#include "BufferedView.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

enum TGradientType { gtRGB_R, gtRGB_G, gtRGB_B, gtHSB_H, gtHSB_S, gtHSB_B };
enum TGradientSubType { gstSimple, gstAdvanced };
enum TOrientation { orHorizontal, orVertical };

// Rounded a * b / c, halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

class TColorSelector : public TBufferedView {
    Q_OBJECT
public:
    using TPositionChangeEvent = std::function<void(TColorSelector* sender, int Position)>;

    // Margins and strip length for the current size, orientation, marker size and caption.
    struct TGeometry {
        int mx = 0, my = 0, len = 0;
    };

    explicit TColorSelector(QWidget* parent = nullptr);
    ~TColorSelector() override;

    TGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TGradientType v);
    TGradientSubType GradientSubType() const { return FGradientSubType; }
    void SetGradientSubType(TGradientSubType v) { FGradientSubType = v; }
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation v);
    int Position() const { return FPosition; }
    void SetPosition(int v);
    int Hue() const { return FHue; }
    void SetHue(int v);
    int Saturation() const { return FSaturation; }
    void SetSaturation(int v);
    int Brightness() const { return FBrightness; }
    void SetBrightness(int v);
    int MarkerSize() const { return FMarkerSize; }
    void SetMarkerSize(int v);
    TColor MarkerColor() const { return FMarkerColor; }
    void SetMarkerColor(TColor v);
    TColor MarkerOutline() const { return FMarkerOutline; }
    void SetMarkerOutline(TColor v);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor v);
    bool Flat() const { return FFlat; }
    void SetFlat(bool v);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& v);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool v) { setEnabled(v); }
    // Hue, saturation and brightness strips on the artistic wheel.
    bool TransferMode() const { return FTransferMode; }
    void SetTransferMode(bool v);
    TColor Color() const { return FColor; }
    void SetColor(TColor v);

    // 255 for the RGB types, 359 for hue, 100 for saturation and brightness.
    int MaxPosition() const;
    // Takes the current colour (H degrees, S and B 0..1) and moves the marker to its
    // component of this selector's type.
    void SetColorHSB(double H, double S, double B);

    TGeometry Geometry() const;
    // The position a press or drag at (X, Y) selects.
    int PositionFromPoint(int X, int Y) const;
    // The strip colour at offset o of a strip of length len.
    TColor GradientColor(int o, int len) const;

    void DrawTo(QImage& image) override;

    TPositionChangeEvent OnPositionChange;

protected:
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Invalidate();
    void Repaint();
    void BuildImage(const TGeometry& g);
    void TrackTo(QPoint pt);

    TGradientType FGradientType = gtRGB_R;
    TGradientSubType FGradientSubType = gstSimple;
    TOrientation FOrientation = orVertical;
    int FPosition = 0;
    int FHue = 90;
    int FSaturation = 100;
    int FBrightness = 100;
    int FMarkerSize = 6;
    TColor FMarkerColor = clBlack;
    TColor FMarkerOutline = clBlack;
    TColor FBorderColor = clBtnShadow;
    bool FFlat = true;
    QString FCaption;
    TColor FColor = clBtnFace;
    bool FTransferMode = false;
    TColorTransfer FTransfer;

    QImage FImage;
    bool FImageValid = false;
    bool FTracking = false;
    bool FInCallback = false;
};
