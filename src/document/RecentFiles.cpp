/*
 * Keeps names newest first: a new name goes to the front and the tail is cut to MaxItems, while a
 * known name stays where it is unless IfExistsPlaceFirst moves it to the front.
 */
#include "RecentFiles.h"

#include <stdexcept>
#include <string>

void TRecentFiles::Add(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    qsizetype at = -1;
    // The loop stops at the first match, and that entry keeps its spelling.
    for (qsizetype i = 0; i < FItems.size() && at < 0; ++i)
        if (FItems[i].compare(fileName, FileNameCase) == 0)
            at = i;
    if (at < 0) {
        FItems.prepend(fileName);
        while (FItems.size() > MaxItems)
            FItems.removeLast();
    } else if (IfExistsPlaceFirst) {
        FItems.move(at, 0);
    }
    if (OnChange)
        OnChange();
}

QString TRecentFiles::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("Index out of bounds (" + std::to_string(index) + ")");
    return FItems[index];
}
