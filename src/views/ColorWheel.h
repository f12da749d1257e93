#pragma once
// The colour wheel: a disc whose angle is the hue and whose radius the saturation, drawn
// at the current brightness, on the standard or the artistic wheel.

#include "ColorLibrary.h"
#include "ColorTypes.h"
#include "SystemColors.h"

#include "BufferedView.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <vector>

enum TDirection { dirClockwise, dirCounterClockwise };

// factor * x brought into range by whole turns: while below 0 add 360, then while above
// 359 subtract 360 (so 359.5 comes out as -0.5).
double NormalizeAngle(double factor, double x);
// factor * a brought into 0 <= n < 360.
int NormalizeAngleInt(int factor, int a);
// Integer HSB (h 0..360, s and v 0..100) to a colour, all divisions truncating.
TColor IntHSBToColor(int h, int s, int v);

class TColorWheel : public TBufferedView {
    Q_OBJECT
public:
    enum TColorMode { cmHueSatBrt, cmHueSat, cmHueBrt, cmHue };
    // Hue, Sat, Brt: the wheel's own coordinates (saturation and brightness as the colour
    // mode makes them count); HueTr, SatTr, BrtTr: the same in standard HSB; RefColor:
    // the colour to take as the new colour.
    using TColorChangeEvent = std::function<void(TColorWheel* Sender, double Hue, double Sat, double Brt,
                                                 double HueTr, double SatTr, double BrtTr, TColor RefColor)>;

    // Where the disc lies for the current size: square side, disc radius, centre (for
    // the mouse and the markers) and the top-left corner of the cached disc image.
    struct TGeometry {
        int side = 0;
        int radius = 0;
        QPoint centre;
        QPoint imageOrigin;
    };

    explicit TColorWheel(QWidget* parent = nullptr);
    ~TColorWheel() override;

    double Hue() const { return FHue; }
    void SetHue(double v);
    double Saturation() const { return FSaturation; }
    void SetSaturation(double v);
    double Brightness() const { return FBrightness; }
    void SetBrightness(double v);
    int Red() const;
    void SetRed(int v);
    int Green() const;
    void SetGreen(int v);
    int Blue() const;
    void SetBlue(int v);
    TColor SelectionColor() const;
    void SetSelectionColor(TColor c);
    TColorMode ColorMode() const { return FColorMode; }
    void SetColorMode(TColorMode v);
    int BaseAngle() const { return FBaseAngle; }
    void SetBaseAngle(int v);
    TDirection Direction() const { return FDirection; }
    void SetDirection(TDirection v);
    int Border() const { return FBorder; }
    void SetBorder(int v);
    TColor MarkerColor() const { return FMarkerColor; }
    void SetMarkerColor(TColor v);
    TColor MarkerOutline() const { return FMarkerOutline; }
    void SetMarkerOutline(TColor v);
    bool Websafe() const { return FWebsafe; }
    void SetWebsafe(bool v);
    bool TransferMode() const { return FTransferMode; }
    void SetTransferMode(bool v);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool v) { setEnabled(v); }
    TColor Color() const { return FColor; }
    void SetColor(TColor v);

    // Saturation and brightness as the colour mode makes them count (1 when not controlled).
    double EffectiveSaturation() const;
    double EffectiveBrightness() const;

    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();

    TGeometry Geometry() const;
    // Sets hue and saturation from a point of the control.
    void SetFromPoint(int X, int Y);

    void DrawTo(QImage& image) override;
    // Rebuilds the cached disc image now (it is otherwise rebuilt at the next paint).
    void RebuildImage();

    TColorChangeEvent OnColorChange;

protected:
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    double Factor() const { return FDirection == dirClockwise ? 1 : -1; }
    // The channels of the stored triple as standard HSB, 0..1.
    TRGBf Channels() const;
    void Repaint();
    void Changed();
    void DoColorChange();
    void InvalidateImage() { FImageValid = false; }
    void SetChannel(int channel, int v);
    template <class T>
    void SetLook(T& field, T v);
    void DrawMarkers(QPainter& p, const TGeometry& g) const;

    double FHue = 0;
    double FSaturation = 1;
    double FBrightness = 1;
    TColorMode FColorMode = cmHueSatBrt;
    int FBaseAngle = 0;
    TDirection FDirection = dirClockwise;
    int FBorder = 10;
    TColor FMarkerColor = clBtnFace;
    TColor FMarkerOutline = clBlack;
    bool FWebsafe = false;
    bool FTransferMode = false;
    TColor FColor = clBtnFace;

    QImage FImage;
    bool FImageValid = false;
    // atan2 angle of every disc pixel of the image, in degrees; kept while the image's
    // side and the border stay the same, so rebuilds for a new brightness skip it.
    std::vector<double> FAngles;
    int FAnglesSide = -1;
    int FAnglesBorder = -1;
    TColor FRefColor = 0;
    bool FRefValid = false;
    bool FTracking = false;
    bool FUpdating = false;
    TColorTransfer FTransfer;
};
