/*
 * Loads the palette bar's stored options and placement from a QSettings store, writes the
 * placement back, and keeps a bar rectangle on a screen. ReadPaletteBarSettings changes a field
 * only when its key exists, except Colors, which it always replaces. WritePaletteBarPlacement
 * stores the same three placement keys that the reader looks for. ClampToScreen and SnapToEdges
 * each run one per-axis helper on x and on y independently.
 */
#include "PaletteBarSettings.h"

#include <QSettings>

#include <algorithm>
#include <cstdlib>

void ReadPaletteBarSettings(QSettings& st, TPaletteBarSettings& s)
{
    ReadCopyOptions(st, s);
    if (st.contains(QStringLiteral("FilePathTSCfile")))
        s.SchemeFolder = st.value(QStringLiteral("FilePathTSCfile")).toString();
    // `v` is shared by both integer reads; a field is assigned only when ReadStoredInt reports
    // success.
    int v = 0;
    if (ReadStoredInt(st, QStringLiteral("RibbonetLeft"), v))
        s.Left = v;
    ReadStoredBool(st, QStringLiteral("RibbonetFullSize"), s.FullSize);
    if (ReadStoredInt(st, QStringLiteral("RibbonetTop"), v))
        s.Top = v;
    s.Colors = ReadPaletteColors(st);
}

void WritePaletteBarPlacement(QSettings& st, QPoint position, bool fullSize)
{
    st.setValue(QStringLiteral("RibbonetLeft"), position.x());
    st.setValue(QStringLiteral("RibbonetTop"), position.y());
    // Full size is stored as the integer 1 or 0, not as a boolean value.
    st.setValue(QStringLiteral("RibbonetFullSize"), fullSize ? 1 : 0);
}

namespace {

// The far edge is pulled in first and the start edge is enforced last, so a window larger than the
// screen keeps its start edge visible. With start 0 and length 1000: extent 300 at pos 800 gives
// 700; extent 1200 at pos 50 gives -200, raised to 0.
int ClampAxis(int pos, int extent, int start, int length)
{
    if (pos + extent > start + length)
        pos = start + length - extent;
    return std::max(pos, start);
}

// The start edge is tested first, so it wins when both edges are in range. With start 0, length
// 1000, extent 300 and pos 690: |690| > 20, but |990 - 1000| = 10 <= 20, so the result is 700.
int SnapAxis(int pos, int extent, int start, int length)
{
    if (std::abs(pos - start) <= SnapDistance)
        return start;
    const int end = start + length;
    if (std::abs(pos + extent - end) <= SnapDistance)
        return end - extent;
    return pos;
}

} // namespace

QPoint ClampToScreen(QPoint p, QSize size, const QRect& screen)
{
    return {ClampAxis(p.x(), size.width(), screen.left(), screen.width()),
        ClampAxis(p.y(), size.height(), screen.top(), screen.height())};
}

QPoint SnapToEdges(QPoint p, QSize size, const QRect& screen)
{
    return {SnapAxis(p.x(), size.width(), screen.left(), screen.width()),
        SnapAxis(p.y(), size.height(), screen.top(), screen.height())};
}
