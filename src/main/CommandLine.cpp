#include "CommandLine.h"

#include <QFileInfo>

TCommandLine ParseCommandLine(const QStringList& args)
{
    TCommandLine out;
    out.Quiet = !args.isEmpty() && args.first().compare(QLatin1String("/Quiet"), Qt::CaseInsensitive) == 0;
    if (!args.isEmpty()) {
        const QString& first = args.first();
        // Switches start with "-" or "/". On this platform absolute paths also start with
        // "/", so such a parameter names a file when one exists there (as when the desktop
        // opens a scheme with the program).
        const bool dash = first.startsWith(QLatin1Char('-'));
        const bool slash = first.startsWith(QLatin1Char('/'));
        if (!first.isEmpty() && !dash && (!slash || QFileInfo(first).isFile()))
            out.SchemeFile = first;
    }
    return out;
}
