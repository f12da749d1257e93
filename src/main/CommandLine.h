#pragma once
// The main program's command line: "/Quiet" in any letter case suppresses the splash;
// a first parameter not starting with "-" or "/" names a scheme file to open; an
// absolute path of an existing file also does.

#include <QString>
#include <QStringList>

struct TCommandLine {
    bool Quiet = false;
    QString SchemeFile;
};

// `args` without the program name.
TCommandLine ParseCommandLine(const QStringList& args);
