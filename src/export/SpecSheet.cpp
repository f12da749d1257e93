/*
 * Builds the spec sheet outputs from a colour list: plain value lines, CSS class rules, and an
 * HTML page in which TSpecSheetProducer answers the template's tags through TPageProducer.
 * WriteSpecSheet reads the template, writes the GIF swatches, sets the producer's display options
 * and then writes the page. In GIF mode the page's img paths and the image files both take their
 * names from SwatchImageFileName.
 */
#include "SpecSheet.h"

#include "ColorText.h"
#include "ExportFile.h"
#include "GifWriter.h"
#include "HTMLTable.h"

#include <QDir>
#include <QImage>
#include <QSet>

namespace {

// At least two digits, zero-padded: 7 gives "07" and 123 stays "123".
QString Two(int i)
{
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

QByteArray JoinCrLf(const QStringList& lines)
{
    return JoinLinesCrLf(lines);
}

// "name=value" items as HTML attributes, each value quoted.
QString AttributesText(const QStringList& params)
{
    QStringList attrs;
    for (const QString& p : params) {
        // ParseTagParams has stripped the quotes, so they are put back here with the value
        // HTML-escaped: "width=80%" becomes width="80%". An item without '=' passes unchanged.
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        if (eq < 0)
            attrs << p;
        else
            attrs << p.left(eq) + QStringLiteral("=\"") + p.mid(eq + 1).toHtmlEscaped() + QLatin1Char('"');
    }
    return attrs.join(QLatin1Char(' '));
}

} // namespace

void BuildTextSpecSheet(const TRichColorList& colors, QStringList& lines, bool withHSB, bool withHex, bool withRGB)
{
    // The list is rebuilt from scratch. Each colour adds its number line, then the chosen value
    // lines in RGB, Hex, HSB order, then an empty line.
    lines.clear();
    for (int i = 0; i < colors.Count(); ++i) {
        const TColor c = colors.Items(i)->Color();
        lines << QStringLiteral("Color %1: ").arg(i + 1);
        if (withRGB)
            lines << QStringLiteral("    RGB: ") + ColorValueText(cfRGB, 0, c);
        if (withHex)
            lines << QStringLiteral("    Hex: ") + HexValueText(c, true);
        if (withHSB)
            lines << QStringLiteral("    HSB: ") + ColorValueText(cfHSB, 1, c).mid(4);
        lines << QString();
    }
}

void BuildStyleSheet(const TRichColorList& colors, QStringList& lines, bool withStyleTags,
    bool withBackgroundClasses, bool withTextClasses)
{
    // Text-colour rules come before background rules. With style tags, both sit inside an HTML
    // comment within the style element.
    lines.clear();
    if (withStyleTags)
        lines << QStringLiteral("<style type=\"text/css\">") << QStringLiteral("<!--");
    if (withTextClasses)
        for (int i = 0; i < colors.Count(); ++i) {
            const TRichColor* c = colors.Items(i);
            // A set TextClass is the whole selector and is written as it stands; otherwise the
            // selector is ".Color01", ".Color02" and so on by position.
            const QString selector = c->TextClass.isEmpty() ? QStringLiteral(".Color") + Two(i + 1) : c->TextClass;
            lines << selector + QStringLiteral("{ Color: ") + HexValueText(c->Color(), true) + QStringLiteral("; }");
        }
    if (withBackgroundClasses)
        for (int i = 0; i < colors.Count(); ++i) {
            const TRichColor* c = colors.Items(i);
            const QString selector =
                c->BackgroundClass.isEmpty() ? QStringLiteral(".BgColor") + Two(i + 1) : c->BackgroundClass;
            lines << selector + QStringLiteral("{ background-color: ") + HexValueText(c->Color(), true)
                    + QStringLiteral("; }");
        }
    if (withStyleTags)
        lines << QStringLiteral("-->") << QStringLiteral("</style>");
}

// HandleTag acts only on names in this list, so a name left out of it is written back like an
// unknown tag.
TSpecSheetProducer::TSpecSheetProducer()
    : TagNames{QStringLiteral("Table"), QStringLiteral("CssClasses"), QStringLiteral("RGB"), QStringLiteral("HEX"),
          QStringLiteral("HSB"), QStringLiteral("CMYK")}
{
}

QByteArray TSpecSheetProducer::Produce(const QByteArray& htmlTemplate) const
{
    TPageProducer producer;
    producer.HTMLDoc = htmlTemplate;
    producer.OnHTMLTag = [this](const QByteArray& tag, const QStringList& params) { return HandleTag(tag, params); };
    return producer.Content();
}

QByteArray TSpecSheetProducer::HandleTag(const QByteArray& tag, const QStringList& params) const
{
    const QString name = QString::fromUtf8(tag);
    if (TagNames.contains(name)) {
        if (name == QLatin1String("Table"))
            return ColorTable(params);
        if (name == QLatin1String("CssClasses"))
            return CssClasses();
        // These four tags produce their own name; for example, "<#HEX>" becomes "HEX".
        if (name == QLatin1String("RGB") || name == QLatin1String("HEX") || name == QLatin1String("HSB")
            || name == QLatin1String("CMYK"))
            return tag;
    }
    // Any other tag is written back with its parameter items as ParseTagParams left them (without
    // quotes), joined by JoinCrLf.
    if (params.isEmpty())
        return "<#" + tag + ">";
    return "<#" + tag + ' ' + JoinCrLf(params) + '>';
}

QByteArray TSpecSheetProducer::CssClasses() const
{
    QStringList lines;
    // Uses the same ".ColorNN" numbering as the Class attributes that ColorTable writes in mode 0,
    // so that mode needs <#CssClasses> in the template to colour its cells. TextClass and
    // BackgroundClass play no part here.
    for (int i = 0; i < FColors.Count(); ++i)
        lines << QStringLiteral(".Color%1 {background-color: %2;}").arg(Two(i + 1), HexValueText(FColors.Items(i)->Color(), true));
    return JoinCrLf(lines);
}

QByteArray TSpecSheetProducer::ColorTable(const QStringList& params) const
{
    const QString size = QStringLiteral("width=\"%1\" height=\"%2\"").arg(SwatchWidth).arg(SwatchHeight);
    const QString swatchAttrs = size + QStringLiteral(" bordercolor=\"#000000\"");
    THTMLTable outer, inner;
    // Each colour adds two outer rows. The first holds the swatch, a 10-pixel gap cell and the
    // value table; the second is a full-width rule row.
    for (int i = 0; i < FColors.Count(); ++i) {
        const TColor c = FColors.Items(i)->Color();
        const int row = outer.AddRow(3);
        if (SwatchMode == 1) {
            outer.SetCell(row, 0, QStringLiteral("<img src=\"%1\" %2>").arg(ImagePath + SwatchImageFileName(c), size));
            outer.SetCellAttributes(row, 0, swatchAttrs);
        } else {
            outer.SetCellAttributes(row, 0, QStringLiteral("Class=\"Color%1\" ").arg(Two(i + 1)) + swatchAttrs);
        }
        outer.SetCellAttributes(row, 1, QStringLiteral("width=\"10\""));

        // One inner table is reused, so clearing it keeps the previous colour's rows out.
        inner.Clear();
        int r = inner.AddRow(1);
        inner.SetCell(r, 0, QStringLiteral("<B>Color %1:</B>").arg(Two(i + 1)));
        inner.SetCellAttributes(r, 0, QStringLiteral("colspan=\"3\""));
        // Captions go in column 0 and values in column 2, leaving column 1 empty between them.
        auto valueRow = [&](const char* caption, const QString& value) {
            const int vr = inner.AddRow(3);
            inner.SetCell(vr, 0, QString::fromLatin1(caption));
            inner.SetCell(vr, 2, value);
        };
        if (ShowRGB)
            valueRow("<B>RGB:</B>", RGBLabel(c));
        if (ShowHex)
            valueRow("<B>HEX:</B>", HexValueText(c, true));
        if (ShowHSB)
            valueRow("<B>HSB:</B>", ColorHSBLabel(c));
        QStringList innerLines;
        inner.WriteTo(innerLines, QStringLiteral("border=\"0\" cellpadding=\"1\" cellspacing=\"0\""));
        outer.SetCell(row, 2, innerLines.join(QStringLiteral("\r\n")));
        outer.SetCellAttributes(row, 2, QStringLiteral("valign=\"bottom\""));

        const int hr = outer.AddRow(1);
        outer.SetCell(hr, 0, QStringLiteral("<hr size=\"1\" noshade>"));
        outer.SetCellAttributes(hr, 0, QStringLiteral("colspan=\"3\""));
    }
    QStringList lines;
    // The tag's parameters become the outer table's attributes, e.g. <#Table border="0"
    // width="100%">.
    outer.WriteTo(lines, AttributesText(params));
    return JoinCrLf(lines);
}

void TSpecSheetProducer::SaveSpecSheet(const QString& outputFile, const QString& templateFile) const
{
    const QByteArray tmpl = ReadExportTemplate(templateFile);
    WriteExportFile(outputFile, Produce(tmpl));
}

QImage SpecSheetSwatchBitmap(TColor color)
{
    QImage image(SpecSheetSwatchSize, SpecSheetSwatchSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Only the interior 1..size-2 is coloured, so the black fill stays as a 1-pixel border: 78 ×
    // 78 coloured pixels in an 80 × 80 image.
    for (int y = 1; y < SpecSheetSwatchSize - 1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 1; x < SpecSheetSwatchSize - 1; ++x)
            line[x] = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    }
    return image;
}

void WriteSpecSheet(const QString& outputFile, const QString& templateFile, const QString& imageFolder,
    bool withHSB, bool withHex, bool withRGB, bool gifSwatches, const TRichColorList& colors,
    const QString& imagePath)
{
    TSpecSheetProducer producer;
    producer.Colors().Assign(colors);
    // The template first: a missing template must not leave images or a page behind.
    const QByteArray tmpl = ReadExportTemplate(templateFile);
    if (gifSwatches) {
        QSet<TColor> written;
        for (int i = 0; i < colors.Count(); ++i) {
            // The top byte is masked off so that the set and the file name see only RGB. Two
            // entries with the same RGB write one file.
            const TColor c = colors.Items(i)->Color() & 0xFFFFFF;
            if (written.contains(c))
                continue;
            written.insert(c);
            WriteExportFileUnsynced(QDir(imageFolder).filePath(SwatchImageFileName(c)), EncodeGif(SpecSheetSwatchBitmap(c)));
        }
    }
    // The img size attributes must match the 80-pixel images written above.
    producer.SwatchHeight = SpecSheetSwatchSize;
    producer.SwatchWidth = SpecSheetSwatchSize;
    producer.SwatchMode = gifSwatches ? 1 : 0;
    producer.ImagePath = imagePath;
    producer.ShowRGB = withRGB;
    producer.ShowHex = withHex;
    producer.ShowHSB = withHSB;
    WriteExportFile(outputFile, producer.Produce(tmpl));
}
