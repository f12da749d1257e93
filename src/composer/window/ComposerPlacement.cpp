/*
 * Reads and writes the composer window's values in the settings group "ColorComposer", using the
 * same key names both ways. Reading builds Bounds from Left, Top, Width and Height, and sets
 * Complete only when all six placement keys exist; Template is not one of them. A missing key
 * reads as 0 or false, so an incomplete record still yields a QRect and should be checked through
 * Complete.
 */
#include "ComposerPlacement.h"

#include <QSettings>

namespace {
const char* const Group = "ColorComposer";
// The keys that decide Complete; "Template" is deliberately absent.
const char* const PlacementKeys[] = {"Maximized", "Width", "Height", "Left", "Top", "Monitor"};
} // namespace

TComposerPlacement ReadComposerPlacement(QSettings& st)
{
    TComposerPlacement p;
    st.beginGroup(QLatin1String(Group));
    p.Template = st.value(QStringLiteral("Template")).toString();
    p.Complete = true;
    // Every key must be present. For example, a group lacking only "Monitor" gives Complete false,
    // while Bounds is still filled.
    for (const char* key : PlacementKeys)
        p.Complete = p.Complete && st.contains(QLatin1String(key));
    p.Maximized = st.value(QStringLiteral("Maximized")).toBool();
    p.Bounds = QRect(st.value(QStringLiteral("Left")).toInt(), st.value(QStringLiteral("Top")).toInt(),
                     st.value(QStringLiteral("Width")).toInt(), st.value(QStringLiteral("Height")).toInt());
    p.Monitor = st.value(QStringLiteral("Monitor")).toInt();
    st.endGroup();
    return p;
}

void WriteComposerPlacement(QSettings& st, const TComposerPlacement& p)
{
    st.beginGroup(QLatin1String(Group));
    st.setValue(QStringLiteral("Template"), p.Template);
    st.setValue(QStringLiteral("Maximized"), p.Maximized);
    st.setValue(QStringLiteral("Width"), p.Bounds.width());
    st.setValue(QStringLiteral("Height"), p.Bounds.height());
    st.setValue(QStringLiteral("Left"), p.Bounds.left());
    st.setValue(QStringLiteral("Top"), p.Bounds.top());
    st.setValue(QStringLiteral("Monitor"), p.Monitor);
    st.endGroup();
}
