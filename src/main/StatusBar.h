#pragma once
// The main window's status bar: a message panel, a colour swatch panel and value panels.

#include "StatusPanels.h"

#include <QWidget>

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 19;

    explicit TStatusBar(QWidget* parent = nullptr);

    void SetPanels(std::vector<TStatusPanel> panels);
    const std::vector<TStatusPanel>& Panels() const { return FPanels; }
    int PanelCount() const { return static_cast<int>(FPanels.size()); }
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    void SetSwatchColor(TColor c);
    TColor SwatchColor() const { return FSwatch; }
    // The panel's rectangle, bevel included.
    QRect PanelRect(int index) const;
    // The room a text panel's text has inside the bevel.
    QRect TextRect(int index) const;
    // The font the panels' texts are drawn in (the window chooses it).
    QFont PaintFont() const { return font(); }

signals:
    // A right click over the swatch panel; the position is global.
    void MenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::vector<TStatusPanel> FPanels;
    std::vector<QString> FTexts;
    TColor FSwatch = 0;
};
