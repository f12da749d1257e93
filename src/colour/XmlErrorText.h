#pragma once
// The message every XML reader of the program shows for a malformed file.

#include <QString>

class QXmlStreamReader;

// "Error on line: %d position: %d abs at: %d error msg: %s" for the reader's error: the
// line and the position in it count from 1, the absolute position is the character offset.
QString XmlErrorText(const QXmlStreamReader& reader);
