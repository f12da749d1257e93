/*
 * Collects tip texts from the tips XML file through ReadXmlFile's token callback, and decides
 * which tip index to show first and which to show next.
 */
#include "TipsFile.h"

#include <QXmlStreamReader>

TTipsRead ReadTipsFile(const QString& fileName)
{
    TTipsRead out;
    // Depth of open TIP elements; text inside nested elements belongs to the open tip.
    int tipDepth = 0;
    QString text;
    out.Report = ReadXmlFile(fileName, [&](QXmlStreamReader& reader) {
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement:
            // Only the outermost TIP starts a new tip; a nested TIP adds its text to the open one
            // and yields no entry of its own.
            if (reader.name().compare(QLatin1String("TIP"), Qt::CaseInsensitive) == 0 && tipDepth++ == 0)
                text.clear();
            break;
        case QXmlStreamReader::EndElement:
            if (reader.name().compare(QLatin1String("TIP"), Qt::CaseInsensitive) == 0 && --tipDepth == 0)
                out.Tips << text.trimmed();
            break;
        case QXmlStreamReader::Characters:
            if (tipDepth > 0)
                text += reader.text();
            break;
        default:
            break;
        }
    });
    if (!out.Report.Success)
        out.Report.Messages << QString::fromLatin1(MsgParseFailed);
    return out;
}

int FirstTipToShow(int storedIndex, int count)
{
    // (3, 5) gives 3; (5, 5) and (-1, 5) give -1.
    return storedIndex >= 0 && storedIndex < count ? storedIndex : -1;
}

int NextTipIndex(int index, int count)
{
    if (count <= 0)
        return 0;
    // (4, 5) wraps to 0, (1, 5) gives 2, and a negative index restarts at 0.
    return index + 1 >= count || index < 0 ? 0 : index + 1;
}
