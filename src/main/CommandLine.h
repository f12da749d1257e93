#pragma once
// The main program's command line. A first parameter "/Quiet" (any letter case)
// suppresses the splash; a first parameter not starting with "-" or "/" names a scheme
// file to open, and so does an absolute path of an existing file.

#include <QString>
#include <QStringList>

struct TCommandLine {
    bool Quiet = false;
    QString SchemeFile;
};

// `args` without the program name.
TCommandLine ParseCommandLine(const QStringList& args);
