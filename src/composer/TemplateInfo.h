#pragma once
// The templates of the template folder and their descriptions.

#include "ColorTypes.h"

#include <QString>

#include <vector>

struct TTemplateInfo {
    QString FileName;     // full path of the .tpl file
    QString DisplayName;  // NAME of its TINTORA_INFO tag (the file's base name without one)
    QString FormulaFile;  // full path of its formula file
    TColor BaseColor = 0;
    bool HasBaseColor = false;
};

// The "*.tpl" files of the folder (any letter case), sorted by file name, each with its
// TINTORA_INFO tag read. Only templates whose formula file exists inside the folder are
// listed.
std::vector<TTemplateInfo> ScanTemplates(const QString& folder);
// The description of one template; false when the file cannot be read.
bool ReadTemplateInfo(const QString& fileName, TTemplateInfo& info);
// Templates larger than this are not read.
constexpr qint64 MaxTemplateSize = 16 * 1024 * 1024;
