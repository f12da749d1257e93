#include "ColorDragObj.h"
#include "ViewPaint.h"

#include "PaletteDocument.h"
#include "SwatchPalette.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleHints>

namespace {

constexpr int DragImageSize = 22;
constexpr qint64 DragDelayMs = 20;


// The cursor of an accepted drag of several colours with Ctrl held: an arrow over a stack
// of items.
QPixmap MultipleItemsCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(Qt::white);
        p.drawRect(12 + 3 * i, 14 + 3 * i, 10, 8);
    }
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17), QPoint(9, 16), QPoint(6, 10),
        QPoint(11, 10)});
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    return pm;
}

// Accepts a drag over a target. The drop action picks the cursor: the multiple-items cursor
// (copy) for several colours with Ctrl held, the arrow (move) otherwise.
void AcceptDrag(QDropEvent* de, const TColorDragCtrlObject& drag)
{
    const bool several = (de->modifiers() & Qt::ControlModifier) && drag.ColorCount() > 1;
    de->setDropAction(several ? Qt::CopyAction : Qt::MoveAction);
    de->accept();
}

} // namespace

QPixmap TColorDragCtrlObject::DragImage() const
{
    QPixmap pm(DragImageSize, DragImageSize);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(ToQColor(Color));
    p.drawRect(0, 0, DragImageSize - 1, DragImageSize - 1);
    return pm;
}

TColorDragDrop::TColorDragDrop(QWidget* window)
    : QObject(window)
    , FWindow(window)
    , FNonce(QRandomGenerator::system()->generate64())
{
}

QByteArray TColorDragDrop::Token() const
{
    // A random part per window, so that no other program or window can forge a drag that
    // this window takes for its own; the serial number makes an ended drag's data stale.
    return QByteArray::number(FNonce, 16) + '-' + QByteArray::number(FSerial);
}

TColorDragDrop::~TColorDragDrop() = default;

void TColorDragDrop::StartDrag(std::unique_ptr<TColorDragCtrlObject> drag)
{
    FCurrent = std::move(drag);
    auto* mime = new QMimeData;
    // The serial tells this window's current drag from stale or foreign data.
    ++FSerial;
    mime->setData(QLatin1String(ColorDragMimeType), Token());
    TColorDragCtrlObject& current = *FCurrent;
    if (ExecHook) {
        ExecHook(current, mime);
        delete mime;
    } else {
        auto* qdrag = new QDrag(current.Source ? static_cast<QObject*>(current.Source) : FWindow);
        qdrag->setMimeData(mime);
        qdrag->setPixmap(current.DragImage());
        qdrag->setHotSpot(QPoint(-8, -8));
        qdrag->setDragCursor(MultipleItemsCursor(), Qt::CopyAction);
        qdrag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    }
    // The drag has ended, whatever its outcome: its object goes with it.
    if (FPalette)
        FPalette->SetInsertMark(-1);
    FCurrent.reset();
}

const TColorDragCtrlObject* TColorDragDrop::Current(const QMimeData* mime) const
{
    if (!FCurrent || !mime || !mime->hasFormat(QLatin1String(ColorDragMimeType)))
        return nullptr;
    return mime->data(QLatin1String(ColorDragMimeType)) == Token() ? FCurrent.get() : nullptr;
}

void TColorDragDrop::AddDragSource(QWidget* source, TPayload payload, int minDistance)
{
    FSources.push_back({source, std::move(payload), minDistance});
    source->installEventFilter(this);
}

void TColorDragDrop::AddPalette(TSwatchPalette* palette, TPaletteDocument* document)
{
    FPalette = palette;
    FDocument = document;
    palette->setAcceptDrops(true);
    AddDragSource(palette, [palette](QPoint pos, TColorDragCtrlObject& drag) {
        // A press on a gap or the empty slot keeps the old selection: only a press on a
        // swatch drags it, or a drag from there could move or bin a swatch never touched.
        if (palette->SwatchAtPos(pos.x(), pos.y()) < 1)
            return false;
        const TRichColor* entry = palette->Swatch(palette->SelectedSwatch());
        if (!entry)
            return false;
        drag.Color = entry->Color();
        return true;
    });
}

void TColorDragDrop::AddRecycleBin(QWidget* bin)
{
    FBin = bin;
    bin->setAcceptDrops(true);
    bin->installEventFilter(this);
}

void TColorDragDrop::AddColorTarget(QWidget* target, std::function<void(TColor)> take)
{
    AddColorTargetAt(target, [take = std::move(take)](TColor c, QPoint) { take(c); });
}

void TColorDragDrop::AddColorTargetAt(QWidget* target, std::function<void(TColor, QPoint)> take)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
    FColorTargets.emplace_back(target, std::move(take));
}

bool TColorDragDrop::eventFilter(QObject* watched, QEvent* event)
{
    // Drag detection on the sources.
    for (const TSource& s : FSources) {
        if (watched != s.Widget)
            continue;
        const QEvent::Type type = event->type();
        // Only mouse events are read as such (any other cast is undefined behaviour).
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            continue;
        auto* me = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            FArmed = s.Widget;
            FPressGlobal = me->globalPosition().toPoint();
            FPressLocal = me->position().toPoint();
            FPressTime.start();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            FArmed = nullptr;
        } else if (event->type() == QEvent::MouseMove && FArmed == s.Widget && (me->buttons() & Qt::LeftButton)) {
            const int half = QApplication::styleHints()->startDragDistance() / 2;
            const QPoint d = me->globalPosition().toPoint() - FPressGlobal;
            const bool outside = s.MinDistance > 0 ? std::max(std::abs(d.x()), std::abs(d.y())) >= s.MinDistance
                                                   : std::abs(d.x()) > half || std::abs(d.y()) > half;
            // Leaving the rectangle within the first 20 ms does not count.
            if (outside && FPressTime.elapsed() >= DragDelayMs) {
                FArmed = nullptr;
                auto drag = std::make_unique<TColorDragCtrlObject>();
                drag->Source = s.Widget;
                if (s.Payload(FPressLocal, *drag)) {
                    StartDrag(std::move(drag));
                    // The drag loop took the button's release: the source still thinks
                    // the button is down, so it gets the release now.
                    QMouseEvent release(QEvent::MouseButtonRelease, me->position(), me->globalPosition(),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(s.Widget, &release);
                    return true;
                }
            }
        }
        break;
    }
    if (watched == FPalette && FPalette)
        return PaletteEvent(event);
    if (watched == FBin && FBin)
        return BinEvent(event);
    for (auto& [target, take] : FColorTargets) {
        if (watched != target)
            continue;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* de = static_cast<QDragMoveEvent*>(event);
            if (const TColorDragCtrlObject* drag = Current(de->mimeData()))
                AcceptDrag(de, *drag);
            else
                de->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* de = static_cast<QDropEvent*>(event);
            if (const TColorDragCtrlObject* drag = Current(de->mimeData())) {
                take(drag->Color, de->position().toPoint());
                AcceptDrag(de, *drag);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TColorDragDrop::PaletteEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        FDocument->PaletteDoubleClick();
        return false;
    case QEvent::DragLeave:
        FPalette->SetInsertMark(-1);
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    auto* de = static_cast<QDropEvent*>(event);
    const TColorDragCtrlObject* drag = Current(de->mimeData());
    if (!drag) {
        de->ignore();
        return true;
    }
    const QPoint pt = de->position().toPoint();
    const int swatch = FPalette->SwatchAtPos(pt.x(), pt.y());
    const int gap = FPalette->SpaceAtPos(pt.x(), pt.y());
    const bool reorder = drag->Source == FPalette;
    const Qt::KeyboardModifiers mods = de->modifiers();
    if (event->type() != QEvent::Drop) {
        bool accept;
        if (reorder) {
            const int mark = ReorderMark(swatch, gap, FPalette->SelectedSwatch());
            FPalette->SetInsertMark(mark);
            accept = mark != -1;
        } else {
            accept = swatch >= 0;
        }
        if (accept)
            AcceptDrag(de, *drag);
        else
            de->ignore();
        return true;
    }
    if (reorder) {
        const int selected = FPalette->SelectedSwatch();
        FDocument->MoveSwatch(selected, ReorderTarget(swatch, gap, selected));
        FPalette->SetInsertMark(-1);
    } else if (swatch >= 0) {
        FDocument->DropColors(swatch, TPaletteDrop{drag->Color, drag->Colors, drag->StartIndex}, mods);
    }
    AcceptDrag(de, *drag);
    return true;
}

bool TColorDragDrop::BinEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (FDocument)
            FDocument->ClearAll();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* de = static_cast<QDropEvent*>(event);
        const TColorDragCtrlObject* drag = Current(de->mimeData());
        // Only swatches of the palette itself go to the bin.
        if (!drag || !FPalette || drag->Source != FPalette) {
            de->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop && FDocument)
            FDocument->DeleteColor();
        AcceptDrag(de, *drag);
        return true;
    }
    default:
        return false;
    }
}
