#pragma once
// What the main window's status bar shows: its panels and the value texts of a colour.

#include "ColorTypes.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Which value panels the status bar has (settings StatusShowHex .. StatusShowHsl).
struct TStatusSettings {
    bool ShowHex = true;
    bool ShowRgb = true;
    bool ShowCmyk = false;
    bool ShowHsb = true;
    bool ShowHsl = true;
};

struct TStatusPanel {
    int Width = 0;
    bool OwnerDrawn = false; // the colour swatch
    bool Centred = false;
};

constexpr int StatusSwatchPanelWidth = 35;
constexpr int StatusLastPanelWidth = 100;
constexpr int StatusSamplePadding = 10;

// Panel 0 (as wide as the side bar + 2, centred), panel 1 (the swatch), one panel per
// enabled value in the order hex, RGB, CMYK, HSB, HSL sized to a sample text measured by
// `textWidth`, and an empty last panel.
std::vector<TStatusPanel> BuildStatusPanels(const TStatusSettings& s, int sideBarWidth,
    const std::function<int(const QString&)>& textWidth);

// The sum of the panels' widths.
int StatusPanelsWidth(const std::vector<TStatusPanel>& panels);

constexpr double MinStatusFontPoints = 6.0;

// The font the status bar draws in so that its panels, sized from their samples in that
// font, fit `barWidth`: `base` (the platform's status-bar font) when they fit; otherwise
// its condensed form, then that form in half-point steps smaller down to
// MinStatusFontPoints: the first that fits, else the smallest.
QFont FitStatusFont(const TStatusSettings& s, int sideBarWidth, int barWidth, const QFont& base);

// The texts of the enabled value panels for a colour, in panel order.
QStringList StatusValueTexts(const TStatusSettings& s, TColor c);

// True when a right click at x (in status bar coordinates) opens the status menu: from the
// right edge of panel 0 to the right edge of panel 1, both included.
bool StatusMenuHit(const std::vector<TStatusPanel>& panels, int x);
