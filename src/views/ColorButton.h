#pragma once
// A push button whose face is a colour swatch. Values with a non-zero top byte (system
// colours, "no colour") show a white swatch crossed by a red stripe.

#include "ColorTypes.h"

#include "BufferedView.h"

#include <functional>

class TColorButton : public TBufferedView {
    Q_OBJECT
public:
    using TColorChangeEvent = std::function<void(TColorButton* sender, TColor Color)>;
    using TNotifyEvent = std::function<void(TColorButton* sender)>;

    explicit TColorButton(QWidget* parent = nullptr);
    ~TColorButton() override;

    TColor SelectionColor() const { return FSelectionColor; }
    // A different value is stored, sets the hint (AutoCreateHint), repaints at once and
    // fires OnColorChange; the same value does nothing.
    void SetSelectionColor(TColor v);
    bool AutoCreateHint() const { return FAutoCreateHint; }
    void SetAutoCreateHint(bool v) { FAutoCreateHint = v; }
    bool Pressed() const { return FPressed; }

    void DrawTo(QImage& image) override;

    TColorChangeEvent OnColorChange;
    // A left press that started on the button released inside it (or Space / Enter).
    TNotifyEvent OnClick;

protected:
    // The swatch button's notch and arrow; the plain button has neither.
    virtual bool HasNotch() const { return false; }
    virtual void DrawArrow(QImage&) {}

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SetPressed(bool v);
    bool InsideClient(QPoint pt) const;
    void Click();

    TColor FSelectionColor = clBlack;
    bool FAutoCreateHint = false;
    bool FPressed = false;
    bool FPressStarted = false;
};
