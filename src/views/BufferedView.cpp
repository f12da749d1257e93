/*
 * Each paint has the subclass redraw the whole image through DrawTo, then copies it to the widget
 * at the origin.
 */
#include "BufferedView.h"

#include <QPainter>

TBufferedView::TBufferedView(QWidget* parent) : QWidget(parent)
{
    // Qt skips erasing the background, since the full-size image is expected to cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBufferedView::paintEvent(QPaintEvent*)
{
    DrawTo(FBuffer);
    QPainter p(this);
    p.drawImage(0, 0, FBuffer);
}
