#pragma once
// The caption strip of a small floating window: bold white text on the caption colour,
// an options button at the left, a pin button and a close button at the right. Dragging
// the strip moves its window.

#include <QWidget>

class QLabel;
class QToolButton;

class TDragBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 18;

    explicit TDragBar(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& text);
    // Lays the buttons out for the bar's width; hidden buttons leave no gap.
    void Relayout();

    QToolButton* btnOptions = nullptr;
    QToolButton* btnPin = nullptr;
    QToolButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QLabel* FCaption = nullptr;
    QPoint FDragOffset;
    bool FDragging = false;
};

// The two pictures of a pin button: stuck in (pinned) and lying flat.
QIcon PinIcon(bool pinned);
