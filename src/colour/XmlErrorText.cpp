/*
 * Builds the reader's error message; the column is raised by one so that it counts from 1, while
 * the line and character offset are passed as the reader gives them.
 */
#include "XmlErrorText.h"

#include <QXmlStreamReader>

QString XmlErrorText(const QXmlStreamReader& reader)
{
    return QStringLiteral("Error on line: %1 position: %2 abs at: %3 error msg: %4")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber() + 1)
        .arg(reader.characterOffset())
        .arg(reader.errorString());
}
