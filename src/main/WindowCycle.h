#pragma once
// Ctrl+Tab brings the program's windows to the front in turn: the visible top-level window
// that was active longest ago comes up. The key itself goes on to the focused control.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class TWindowCycle : public QObject {
    Q_OBJECT
public:
    explicit TWindowCycle(QObject* parent = nullptr);

    // Brings the least recently active visible top-level window to the front.
    void Cycle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Top-level windows, most recently active last.
    std::vector<QPointer<QWidget>> FOrder;
};
