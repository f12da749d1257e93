#include "WindowCycle.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

TWindowCycle::TWindowCycle(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool TWindowCycle::eventFilter(QObject* watched, QEvent* event)
{
    // Objects are compared before anything is asked of them: this filter sees every object
    // of the program, among them objects of libraries whose types are not ours to inspect.
    if (event->type() == QEvent::WindowActivate) {
        QWidget* w = QApplication::activeWindow();
        if (w && watched == w) {
            std::erase_if(FOrder, [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
            FOrder.emplace_back(w);
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // One cycle per key press, however many objects the event passes through.
        QObject* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier) && watched == target)
            Cycle();
    }
    return false;
}

namespace {
bool IsCycled(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && w->isVisible() && !w->isMinimized();
}
} // namespace

void TWindowCycle::Cycle()
{
    // Windows never activated count as the oldest.
    std::vector<QWidget*> candidates;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (IsCycled(w)
            && std::none_of(FOrder.begin(), FOrder.end(), [w](const QPointer<QWidget>& p) { return p == w; }))
            candidates.push_back(w);
    for (const QPointer<QWidget>& p : FOrder)
        if (p && IsCycled(p))
            candidates.push_back(p);
    if (candidates.empty())
        return;
    QWidget* next = candidates.front();
    next->raise();
    next->activateWindow();
}
