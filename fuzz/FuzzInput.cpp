/*
 * Gives the fuzz harnesses a single process-wide Qt core application and a way to hand each input
 * to readers that take a file name. Inputs are written into one temporary folder, created on first
 * use under /dev/shm when that exists. Each write stamps the file with a new modification time.
 */
#include "FuzzInput.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

QString Folder()
{
    // The folder is created once per process and is removed when its static unique_ptr is
    // destroyed at exit.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return std::make_unique<QTemporaryDir>(base + QStringLiteral("/tintora-fuzz-XXXXXX"));
    }();
    // Without a usable folder no input can be written, so the process stops.
    if (!dir->isValid())
        std::abort();
    return dir->path();
}

} // namespace

void FuzzStartQt()
{
    static int argc = 1;
    static char name[] = "tintora-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

QString InputFile(const std::uint8_t* data, std::size_t size, const char* suffix)
{
    static qint64 counter = 0;
    // Every call uses the same name, "input" followed by the suffix, so each input overwrites the
    // previous one.
    const QString name = QStringLiteral("%1/input%2").arg(Folder(), QLatin1String(suffix));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(InputBytes(data, size)) != static_cast<qint64>(size))
        std::abort();
    // A modification time of its own: a reader that caches a file by name and time (the
    // settings store) reads each input afresh.
    if (!file.setFileTime(QDateTime::fromMSecsSinceEpoch(1'000'000'000'000 + ++counter * 1000), QFileDevice::FileModificationTime))
        std::abort();
    return name;
}

void RemoveInputFile(const QString& fileName)
{
    QFile::remove(fileName);
}
