// The writer the kill test kills: saves the two versions of one kind of file in turn,
// forever, and reports each finished save on standard output.
// Usage: tintora-write-loop KIND FILE

#include "SaveVersions.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || !SaveKinds().contains(args[1]))
        return 2;
    std::puts("started");
    std::fflush(stdout);
    for (int n = 0;; ++n) {
        SaveVersion(args[1], args[2], n % 2 == 0 ? 1 : 0);
        std::puts("saved");
        std::fflush(stdout);
    }
}
