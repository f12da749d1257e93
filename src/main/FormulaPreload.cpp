/*
 * Reads the installed formula file into a private list on an async thread started at construction.
 * Take waits for that read, copies the list when it succeeded, and otherwise falls back to
 * LoadInstalledFormulas on the caller's list.
 */
#include "FormulaPreload.h"

#include <QFileInfo>

TFormulaPreload::TFormulaPreload()
    : FRead(std::async(std::launch::async, [this] {
          TRead read;
          read.FileName = InstalledFormulaFileName();
          read.Ok = QFileInfo::exists(read.FileName) && FList.LoadFromFile(read.FileName, false, &read.Messages);
          return read;
      }))
{
}

TInstalledFormulas TFormulaPreload::Take(TColorFormulaList& list)
{
    const TRead read = FRead.get();
    if (!read.Ok)
        return LoadInstalledFormulas(list);
    list.Assign(FList);
    TInstalledFormulas result;
    result.FileName = read.FileName;
    result.Messages = read.Messages;
    return result;
}
