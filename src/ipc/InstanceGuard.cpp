/*
 * Decides which copy of a program runs by trying a lock file in the bus folder, then creates the
 * program's bus endpoint. TakeBus hands the endpoint on, while the guard object keeps the lock for
 * as long as it lives. Window locks use the same lock files without a bus.
 */
#include "InstanceGuard.h"

#include "BusFolder.h"
#include "MessageBus.h"

#include <QLockFile>

#include <cstdio>

namespace {

std::unique_ptr<QLockFile> MakeLock(const QString& folder, const QString& name)
{
    auto lock = std::make_unique<QLockFile>(BusPath(folder, name));
    // Only a dead holder makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

TInstanceGuard::TInstanceGuard(const TInstanceNames& names, const QString& folder)
    : FNames(names)
    , FFolder(folder)
{
}

TInstanceGuard::~TInstanceGuard() = default;

TInstanceGuard::TResult TInstanceGuard::Acquire(QString* message)
{
    const QString endpoint(FNames.Endpoint);
    if (!EnsureBusFolder(FFolder, message)) {
        // The endpoint object exists but does not listen.
        FBus = std::make_unique<TMessageBus>(FFolder, endpoint);
        return igUnguarded;
    }
    FLock = MakeLock(FFolder, QString(FNames.GuardMutex));
    // tryLock(0) does not wait; LockFailedError means another process holds the lock.
    if (!FLock->tryLock(0)) {
        if (FLock->error() == QLockFile::LockFailedError) {
            FLock.reset();
            const TBusFrame frame{QByteArray(FNames.Message.data(), FNames.Message.size()), {}, {}};
            // The message goes to every endpoint, the running copy's own included, with no sender;
            // failed posts are ignored.
            for (QLatin1StringView e : BusEndpoints)
                TMessageBus::PostTo(FFolder, QString(e), frame);
            return igSecond;
        }
        FLock.reset();
        FBus = std::make_unique<TMessageBus>(FFolder, endpoint);
        if (message)
            *message = QStringLiteral("The single-instance lock in %1 cannot be created.").arg(FFolder);
        return igUnguarded;
    }
    FBus = std::make_unique<TMessageBus>(FFolder, endpoint);
    // A failed Listen only fills `message`; the result stays igFirst.
    FBus->Listen(message);
    return igFirst;
}

std::unique_ptr<TMessageBus> TInstanceGuard::TakeBus()
{
    return std::move(FBus);
}

TWindowMutex::TWindowMutex(const QString& folder, const QString& name)
{
    if (!EnsureBusFolder(folder, nullptr))
        return;
    FLock = MakeLock(folder, name);
    // Held() is false when the folder cannot be used or another process holds the lock; the lock
    // is not tried again.
    if (!FLock->tryLock(0))
        FLock.reset();
}

TWindowMutex::~TWindowMutex() = default;

bool TWindowMutex::Held() const
{
    return FLock != nullptr;
}

std::unique_ptr<TInstanceGuard> StartGuard(const TInstanceNames& names, const char* program)
{
    auto guard = std::make_unique<TInstanceGuard>(names, BusFolderPath());
    QString message;
    if (guard->Acquire(&message) == TInstanceGuard::igSecond)
        return nullptr;
    // An igUnguarded guard is still returned, and its reason is printed.
    if (!message.isEmpty())
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(message));
    return guard;
}
