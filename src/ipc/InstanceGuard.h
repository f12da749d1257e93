#pragma once
// The single-instance guard of a program, run before it creates any window: the guard lock
// (a QLockFile, free again at once when its holder dies) decides which copy runs. The first
// copy then takes over its bus endpoint; a second copy posts the program's bring-forward
// message to every endpoint and ends with code 0.

#include "BusNames.h"

#include <QString>

#include <memory>

class QLockFile;
class TMessageBus;

class TInstanceGuard {
public:
    enum TResult {
        igFirst,      // this copy runs and owns the endpoint (when the bus is usable)
        igSecond,     // another copy runs; the message was posted; end with code 0
        igUnguarded   // the guard could not be taken for another reason: start normally
    };

    TInstanceGuard(const TInstanceNames& names, const QString& folder);
    ~TInstanceGuard();

    // Takes the guard. On igFirst and igUnguarded the bus endpoint is created (listening
    // when the folder is usable); `message` tells why the bus is off, if it is.
    TResult Acquire(QString* message);
    // The program's endpoint (nullptr for igSecond).
    TMessageBus* Bus() const { return FBus.get(); }
    // Hands the endpoint to the program (it outlives the guard's use).
    std::unique_ptr<TMessageBus> TakeBus();

private:
    TInstanceNames FNames;
    QString FFolder;
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<TMessageBus> FBus;
};

// A program's guard at its start, in the bus folder of the environment: nullptr when another
// copy runs (it was asked to come forward; end with code 0). Why the bus is off, if it is,
// goes to stderr with `program` as the prefix.
std::unique_ptr<TInstanceGuard> StartGuard(const TInstanceNames& names, const char* program);

// A lock held while a window exists ("TintoraMutex", "RibbonetMutex"); nobody waits on it.
class TWindowMutex {
public:
    TWindowMutex(const QString& folder, const QString& name);
    ~TWindowMutex();
    bool Held() const;

private:
    std::unique_ptr<QLockFile> FLock;
};
