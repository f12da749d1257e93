/*
 * Builds the page's style sheet text in two ways: by copying a template and rewriting each
 * angle-bracket span, or by writing one class rule per slot that has a CSS property. Both get
 * colours only through the caller's lookup function, so alias resolution and unknown names are the
 * caller's business.
 */
#include "StyleSheet.h"

#include "ColorMapping.h"
#include "ColorText.h"

#include <QByteArrayList>

namespace {

QByteArray ReplaceSpan(const QByteArray& inner, const TSlotColorLookup& colorOf)
{
    // Only the first space-separated word, cut at any "=", is compared: for inner text ` X =
    // "Link"` the compared word is X, and for `X="Link"` it is X as well.
    const QByteArray word = inner.trimmed().split(' ').value(0).split('=').value(0);
    if (word.compare("TINTORA_Color", Qt::CaseInsensitive) == 0) {
        const qsizetype eq = inner.indexOf('=');
        if (eq >= 0) {
            QString name = QString::fromUtf8(inner.mid(eq + 1)).trimmed();
            name.remove(QLatin1Char('"'));
            if (const std::optional<TColor> c = colorOf(name.trimmed()))
                return PageColorText(*c);
        }
    }
    // Any other span, or a colour span naming no known slot, keeps its inner text but loses its
    // brackets.
    return inner;
}

} // namespace

QByteArray PageColorText(TColor c) { return HexValueText(c, true).toLatin1(); }

QByteArray StyleSheetFromTemplate(const QByteArray& text, const TSlotColorLookup& colorOf)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf('<', pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf('>', open + 1);
        // With no "<" left, or a "<" that has no later ">", the rest is copied unchanged.
        if (close < 0) {
            out += text.mid(pos);
            break;
        }
        out += text.mid(pos, open - pos);
        // Example: "a<b>c" becomes "abc".
        out += ReplaceSpan(text.mid(open + 1, close - open - 1), colorOf);
        pos = close + 1;
    }
    return out;
}

QByteArray GeneratedStyleSheet(const TColorMappings& mappings, const TSlotColorLookup& colorOf)
{
    QByteArray out;
    for (const TColorMapping& m : mappings.Slots) {
        if (m.CssProperty.isEmpty())
            continue;
        // Ids the lookup does not know are written in silver.
        const TColor c = colorOf(m.MappingId).value_or(clSilver);
        out += "." + m.MappingId.toUtf8() + "\n{\n  " + m.CssProperty.toUtf8() + ": " + PageColorText(c)
            + ";\n}\n\n";
    }
    return out;
}
