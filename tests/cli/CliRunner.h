/*
 * Starts the command-line binary from the test build folder with the given arguments, writes
 * optional stdin and closes it, waits, and returns the exit code with UTF-8 decoded output.
 */
#pragma once
// Runs tintora-cli from the build tree and captures what it prints.

#include "TestMain.h"

#include <QProcess>

struct TCliResult {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

inline TCliResult RunCli(const QStringList& args, const QByteArray& stdinData = {})
{
    QProcess p;
    p.start(testsupport::BinDir() + QStringLiteral("/tintora-cli"), args);
    if (!stdinData.isEmpty())
        p.write(stdinData);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    TCliResult r;
    // A crash counts as exit code -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
