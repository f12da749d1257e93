/*
 * Writes a palette as an XML scheme file and reads one back. Reading takes the Hex attribute of
 * every start element named exactly "Color", wherever it occurs. ReplacePalette then tells the
 * caller whether to take the colours.
 */
#include "SchemeFile.h"

#include "ColorText.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <new>

void WriteScheme(const QString& fileName, const std::vector<TColor>& colors, const QString& version)
{
    WriteXmlFile(fileName, [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("TintoraFile"));
        w.writeAttribute(QStringLiteral("FileFormat"), QStringLiteral("2"));
        w.writeEmptyElement(QStringLiteral("Application"));
        w.writeAttribute(QStringLiteral("Name"), QStringLiteral("Tintora 2"));
        w.writeAttribute(QStringLiteral("Version"), version);
        w.writeStartElement(QStringLiteral("ColorScheme"));
        for (TColor c : colors) {
            w.writeEmptyElement(QStringLiteral("Color"));
            w.writeAttribute(QStringLiteral("Hex"), HexValueText(c, false));
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

TSchemeRead ReadScheme(const QString& fileName)
{
    TSchemeRead result;
    bool reading = true;
    result.Report = ReadXmlFile(fileName, [&](QXmlStreamReader& r) {
        // The element name compares case-sensitively here, so "color" is ignored.
        if (!reading || r.tokenType() != QXmlStreamReader::StartElement || r.qualifiedName() != u"Color")
            return;
        const TColor c = HexToColor(AttributeValue(r, QStringLiteral("Hex")), clSilver);
        try {
            result.Colors.push_back(c);
        } catch (const std::bad_alloc&) {
            // After an allocation failure, all later Color elements are skipped.
            reading = false;
        }
    });
    if (!reading)
        NoteColorDefinitionFailure(result.Report);
    // A failed or stopped read returns no colours at all, so a palette is never replaced by part
    // of a file.
    result.ReplacePalette = result.Report.Success && reading;
    if (!result.ReplacePalette)
        result.Colors.clear();
    return result;
}
