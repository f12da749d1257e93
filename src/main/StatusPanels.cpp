/*
 * Builds the status bar's panel list from the settings and a text-measuring function, sums the
 * panel widths, and chooses a font that lets the panels fit a given bar width by rebuilding the
 * whole list at each candidate font. The ValuePanels table drives both the value panels' widths
 * and the value texts. Both walk the table with the same settings, so the texts come out in the
 * same order as the panels.
 */
#include "StatusPanels.h"

#include "ColorText.h"

#include <QFontMetrics>

namespace {

struct TValuePanel {
    bool TStatusSettings::*Enabled;
    QString (*Label)(TColor);
    TColor Sample; // the colour whose label sizes the panel
};

// The value panels in their fixed order.
const TValuePanel ValuePanels[] = {
    {&TStatusSettings::ShowHex, HexLabel, RGB(221, 221, 221)},
    {&TStatusSettings::ShowRgb, RGBLabel, RGB(255, 255, 255)},
    {&TStatusSettings::ShowCmyk, CMYKLabel, RGB(0, 255, 0)},
    {&TStatusSettings::ShowHsb, ColorHSBLabel, RGB(2, 0, 255)},
    {&TStatusSettings::ShowHsl, HSLLabel, RGB(2, 0, 255)},
};

} // namespace

std::vector<TStatusPanel> BuildStatusPanels(const TStatusSettings& s, int sideBarWidth,
    const std::function<int(const QString&)>& textWidth)
{
    std::vector<TStatusPanel> panels;
    panels.push_back({sideBarWidth + 2, false, true});
    panels.push_back({StatusSwatchPanelWidth, true, false});
    // Each enabled value panel is as wide as its sample colour's label, measured by textWidth,
    // plus StatusSamplePadding.
    for (const TValuePanel& v : ValuePanels)
        if (s.*v.Enabled)
            panels.push_back({textWidth(v.Label(v.Sample)) + StatusSamplePadding, false, false});
    panels.push_back({StatusLastPanelWidth, false, false});
    return panels;
}

int StatusPanelsWidth(const std::vector<TStatusPanel>& panels)
{
    int width = 0;
    for (const TStatusPanel& p : panels)
        width += p.Width;
    return width;
}

QFont FitStatusFont(const TStatusSettings& s, int sideBarWidth, int barWidth, const QFont& base)
{
    // Rebuilding the list with widths measured in the candidate font means every value panel's
    // width changes along with the font.
    auto fits = [&](const QFont& f) {
        const QFontMetrics fm(f);
        return StatusPanelsWidth(BuildStatusPanels(s, sideBarWidth, [&fm](const QString& t) {
            return fm.horizontalAdvance(t);
        })) <= barWidth;
    };
    if (fits(base))
        return base;
    QFont f = base;
    f.setStretch(QFont::Condensed);
    // A font set in pixels reports pointSizeF() as -1, so the search then starts from 9 points.
    const double start = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    // The first try is the condensed form at the starting size. From 9.0 the tries are 9.0, 8.5,
    // 8.0, 7.5, 7.0, 6.5 and 6.0.
    for (double points = start; points >= MinStatusFontPoints; points -= 0.5) {
        f.setPointSizeF(points);
        if (fits(f))
            return f;
    }
    // Reached when no size fits, or when the start is already below the minimum. The condensed
    // font at the minimum size is returned even though the panels overflow.
    f.setPointSizeF(MinStatusFontPoints);
    return f;
}

QStringList StatusValueTexts(const TStatusSettings& s, TColor c)
{
    QStringList texts;
    for (const TValuePanel& v : ValuePanels)
        if (s.*v.Enabled)
            texts << v.Label(c);
    return texts;
}

bool StatusMenuHit(const std::vector<TStatusPanel>& panels, int x)
{
    // With fewer than two panels there is no swatch panel to hit.
    if (panels.size() < 2)
        return false;
    const int left = panels[0].Width;
    const int right = left + panels[1].Width;
    // With panel widths 52 and 35, the hit range is x from 52 to 87.
    return x >= left && x <= right;
}
