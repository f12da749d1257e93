#pragma once
// "Tips.xml": the tips of the tip-of-the-day dialog, and the rules for which tip is shown.

#include "XmlFile.h"

#include <QString>
#include <QStringList>

inline const char* const TipsFileName = "Tips.xml";

struct TTipsRead {
    // The text content of every "TIP" element (any letter case), in document order; a
    // failed parse keeps the tips read before the error.
    QStringList Tips;
    // On failure: the parser's "Error on line: ..." message, then "Parse failed!".
    TReadReport Report;
};

// Reads the tips file; throws EFileError when it cannot be opened.
TTipsRead ReadTipsFile(const QString& fileName);

// The tip to show first for the stored index: the index itself when it names a tip, else
// -1 (nothing is shown and the current index stays 0).
int FirstTipToShow(int storedIndex, int count);
// The tip after `index`, wrapping from the last to the first; 0 when there are none.
int NextTipIndex(int index, int count);
