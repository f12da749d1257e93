/*
 * Reads a colour list from an XML file by streaming it with QXmlStreamReader and taking the Hex
 * attribute of each Color element. Ok is true only when the file opens, the XML parses without
 * error and every Color element has Hex. On any failure Colors is emptied and Message says why. A
 * parser error takes precedence over MsgBadColor, because reading continues to the end even after
 * a bad element.
 */
#include "PaletteFile.h"

#include "ColorText.h"
#include "XmlErrorText.h"

#include <QFile>
#include <QXmlStreamReader>

TPaletteFileColors ReadPaletteFileColors(const QString& fileName)
{
    TPaletteFileColors result;
    QFile file(fileName);
    // A file that cannot be opened gets the same message as an empty one, and Ok stays false.
    if (!file.open(QIODevice::ReadOnly)) {
        result.Message = QString::fromLatin1(MsgParseFailed);
        return result;
    }
    QXmlStreamReader xml(&file);
    bool readable = true;
    while (!xml.atEnd()) {
        // After the first Color element without Hex, later elements are skipped, but the loop
        // keeps reading so the rest of the document is still checked for XML errors.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Color") || !readable)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!attributes.hasAttribute(QLatin1String("Hex"))) {
            readable = false;
            result.Message = QString::fromLatin1(MsgBadColor);
            continue;
        }
        // clSilver is passed to HexToColor as the fallback colour.
        result.Colors.push_back(HexToColor(attributes.value(QLatin1String("Hex")).toString(), clSilver));
    }
    if (xml.hasError()) {
        // A premature end on the first line with no character consumed means the file held
        // nothing, so the short MsgParseFailed is used instead of the parser's positioned error
        // text.
        result.Message = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && xml.lineNumber() <= 1
                && xml.characterOffset() == 0
            ? QString::fromLatin1(MsgParseFailed)
            : XmlErrorText(xml);
        result.Colors.clear();
        return result;
    }
    // Parse errors have already returned above, so here Ok depends only on whether every Color
    // element had Hex.
    result.Ok = readable;
    if (!readable)
        result.Colors.clear();
    return result;
}
