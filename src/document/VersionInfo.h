#pragma once
// The program's version numbers and the texts made from them.

#include <QString>

struct TVersionInfo {
    int Major = 0, Minor = 0, Release = 0, Build = 0;
};

// "a.b.c.d", read left to right; a missing or non-numeric field gives 0.
TVersionInfo ParseVersion(const QString& text);
// The version of this build.
TVersionInfo ProgramVersion();
// "Version: %d.%d%d, build: %d".
QString VersionText(const TVersionInfo& v);
// "%d.%d%d" of the first three numbers, as scheme files store it.
QString SchemeVersionText(const TVersionInfo& v);
