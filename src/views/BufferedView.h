#pragma once
// Base of the colour views: every paint renders the whole control into an off-screen
// image and copies it to the screen in one step.

#include <QImage>
#include <QWidget>

class TBufferedView : public QWidget {
public:
    explicit TBufferedView(QWidget* parent = nullptr);

    // Renders exactly what the control paints into `image` (resized to the control).
    virtual void DrawTo(QImage& image) = 0;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage FBuffer;
};
