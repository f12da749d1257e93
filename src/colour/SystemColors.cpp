/*
 * Resolves system colours to RGB through the application's palette. A fixed table maps the index
 * held in the colour's low byte to a palette group and role. Plain RGB colours pass through
 * unchanged.
 */
#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct TSystemRole {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colour index -> palette role.
constexpr TSystemRole SystemRoles[] = {
    {0, QPalette::Active, QPalette::Mid},
    {1, QPalette::Active, QPalette::Window},
    {2, QPalette::Active, QPalette::Highlight},
    {3, QPalette::Inactive, QPalette::Highlight},
    {4, QPalette::Active, QPalette::Window},
    {5, QPalette::Active, QPalette::Base},
    {6, QPalette::Active, QPalette::Shadow},
    {7, QPalette::Active, QPalette::WindowText},
    {8, QPalette::Active, QPalette::Text},
    {9, QPalette::Active, QPalette::HighlightedText},
    {10, QPalette::Active, QPalette::Window},
    {11, QPalette::Inactive, QPalette::Window},
    {12, QPalette::Active, QPalette::Dark},
    {13, QPalette::Active, QPalette::Highlight},
    {14, QPalette::Active, QPalette::HighlightedText},
    {15, QPalette::Active, QPalette::Button},
    {16, QPalette::Active, QPalette::Dark},
    {17, QPalette::Disabled, QPalette::Text},
    {18, QPalette::Active, QPalette::ButtonText},
    {19, QPalette::Inactive, QPalette::HighlightedText},
    {20, QPalette::Active, QPalette::Light},
    {21, QPalette::Active, QPalette::Shadow},
    {22, QPalette::Active, QPalette::Midlight},
    {23, QPalette::Active, QPalette::ToolTipText},
    {24, QPalette::Active, QPalette::ToolTipBase},
};

} // namespace

TColor ColorToRGB(TColor c)
{
    if (!IsSystemColor(c))
        return c;
    // Only the low byte is used as the index; clHighlight, 0x8000000D, gives index 13 and so the
    // active Highlight role.
    const int index = static_cast<int>(c & 0xFF);
    // The application palette is used only when the running instance is a QGuiApplication;
    // otherwise, including when there is no instance, a default QPalette is used.
    const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::palette()
        : QPalette();
    for (const TSystemRole& r : SystemRoles) {
        if (r.index == index) {
            const QColor q = palette.color(r.group, r.role);
            return RGB(q.red(), q.green(), q.blue());
        }
    }
    // A flagged colour whose index has no table entry (25..255) gives black.
    return clBlack;
}
