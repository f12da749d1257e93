/*
 * Formats a TColor as text in the copy formats and status labels, and parses hexadecimal colour
 * text back. Every format reads the red, green and blue bytes from the colour. The HSB, HSL and
 * CMYK texts first convert through the HSLUtils functions and round there or with Nearest. The
 * labels and the swatch file name reuse HexValueText and the same three-number filler, and
 * HexToColor wraps TryHexToColor with a fallback.
 */
#include "ColorText.h"

#include "HSLUtils.h"

#include <algorithm>

namespace {

QString Hex2(int v)
{
    // Two upper-case hex digits, zero-padded on the left, so 10 gives "0A" and 255 gives "FF".
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

QString HexTriple(int a, int b, int c)
{
    return Hex2(a) + Hex2(b) + Hex2(c);
}

// Three decimal values into a template with %1..%3.
QString Fill3(const char* tmpl, int a, int b, int c)
{
    return QString::fromLatin1(tmpl).arg(a).arg(b).arg(c);
}

// One template per style 0..2; ColorValueText checks the style range before it indexes this array.
struct TTemplate3 {
    const char* style[3];
};

// Decimal templates of the formats that show three numbers, by style.
constexpr TTemplate3 RGBTemplates = {{"%1.%2.%3", "RGB:%1.%2.%3", "R:%1 G:%2 B:%3"}};
constexpr TTemplate3 HSBTemplates = {{"%1-%2-%3", "HSB:%1.%2.%3", "H:%1 S:%2 B:%3"}};
constexpr TTemplate3 HSLTemplates = {{"%1-%2-%3", "HSL:%1.%2.%3", "H:%1 S:%2 L:%3"}};

// Returns -1 for any character that is not a hex digit, which TryHexToColor treats as failure.
int HexDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString ColorValueText(TColorValueFmt format, int style, TColor c)
{
    // A style outside 0..2 returns empty text before any template is indexed.
    if (style < 0 || style > 2)
        return {};
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    switch (format) {
    case cfHex:
        // Hex has only two styles: 0 without "#" and 1 with it; style 2 gives empty text.
        if (style == 2)
            return {};
        return (style == 1 ? QStringLiteral("#") : QString()) + HexTriple(r, g, b);
    case cfRGB:
        return Fill3(RGBTemplates.style[style], r, g, b);
    case cfHSB: {
        const THSB hsb = ColorToHSB(c);
        // S and B are scaled to percent; pure red RGB(255,0,0) in style 2 gives "H:0 S:100 B:100".
        return Fill3(HSBTemplates.style[style], Nearest(hsb.H), Nearest(hsb.S * 100), Nearest(hsb.B * 100));
    }
    case cfHSL: {
        const THSLInt hsl = ColorToHSLRange(c);
        return Fill3(HSLTemplates.style[style], hsl.H, hsl.S, hsl.L);
    }
    case cfCMYK:
        // CMYK has no copy text in any style.
        return {};
    case cfVisualBasic:
        // Visual Basic and Delphi write blue first, so red RGB(255,0,0) gives "#H0000FF" and
        // "$000000FF".
        return QStringLiteral("#H") + HexTriple(b, g, r);
    case cfDelphi:
        return QStringLiteral("$00") + HexTriple(b, g, r);
    }
    return {};
}

QString HexValueText(TColor c, bool withHash)
{
    return ColorValueText(cfHex, withHash ? 1 : 0, c);
}

QString RGBLabel(TColor c)
{
    return Fill3(" R:%1  G:%2  B:%3", GetRValue(c), GetGValue(c), GetBValue(c));
}

QString HexLabel(TColor c)
{
    return QStringLiteral(" Hex: ") + HexValueText(c, true);
}

QString HSBLabel(double h, double s, double b)
{
    if (h >= 0)
        return Fill3(" H:%1  S:%2  B:%3", Nearest(h), Nearest(s * 100), Nearest(b * 100));
    // An undefined hue keeps the S and B fields and shows "---" in place of H.
    return QStringLiteral(" H:---  S:%1  B:%2").arg(Nearest(s * 100)).arg(Nearest(b * 100));
}

QString ColorHSBLabel(TColor c)
{
    const THSB hsb = ColorToHSB(c);
    return HSBLabel(hsb.H, hsb.S, hsb.B);
}

QString HSLLabel(TColor c)
{
    const THSLInt hsl = ColorToHSLRange(c);
    return Fill3(" H:%1  S:%2  L:%3", hsl.H, hsl.S, hsl.L);
}

QString CMYKLabel(TColor c)
{
    const TCMYK k = ColorToCMYK(c);
    return QStringLiteral(" C:%1  M:%2  Y:%3  K:%4").arg(k.C).arg(k.M).arg(k.Y).arg(k.K);
}

QString SwatchImageFileName(TColor c)
{
    // RGB(255,128,0) gives "swFF8000.gif".
    return QStringLiteral("sw") + HexValueText(c, false) + QStringLiteral(".gif");
}

bool TryHexToColor(const QString& text, TColor& out)
{
    QStringView rest(text);
    // Only one leading "#" is dropped; "##FF0000" fails on the second "#".
    if (rest.startsWith(QLatin1Char('#')))
        rest = rest.mid(1);
    if (rest.isEmpty())
        return false;
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        // Channel i starts at character 2i, so text that ends before it fails: "FF80" has no blue
        // and fails.
        if (2 * i >= rest.size())
            return false;
        // Up to two characters per channel; a short last channel keeps one digit ("FF80A" gives
        // blue 10), and anything after six characters is never read.
        const QStringView part = rest.sliced(2 * i, std::min<qsizetype>(2, rest.size() - 2 * i));
        int v = 0;
        for (QChar ch : part) {
            const int digit = HexDigit(ch);
            if (digit < 0)
                return false;
            v = v * 16 + digit;
        }
        channel[i] = v;
    }
    // The result is written only after all three channels parsed, so a failure leaves `out`
    // untouched.
    out = RGB(channel[0], channel[1], channel[2]);
    return true;
}

TColor HexToColor(const QString& text, TColor fallback)
{
    // TryHexToColor leaves c unchanged on failure, and the ternary returns the fallback in that
    // case anyway.
    TColor c = fallback;
    return TryHexToColor(text, c) ? c : fallback;
}
