#pragma once
// A peer program for bus tests: an endpoint served on its own thread, as another process
// would serve it, that records what it receives as "message<sender" and
// "palette TEXT<sender". Peers may share one log to show the order across them.

#include "MessageBus.h"

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

struct TBusLog {
    mutable QMutex Mutex;
    QStringList Lines;
    void Add(const QString& s)
    {
        QMutexLocker lock(&Mutex);
        Lines << s;
    }
    QStringList Get() const
    {
        QMutexLocker lock(&Mutex);
        return Lines;
    }
};

class TPeer : public QThread {
public:
    // `shared` (optional) receives the lines prefixed with the endpoint and ": ".
    TPeer(const QString& folder, const QString& endpoint, TBusLog* shared = nullptr)
        : FFolder(folder)
        , FEndpoint(endpoint)
        , FShared(shared)
    {
        start();
        QMutexLocker lock(&FMutex);
        while (!FReady)
            FCond.wait(&FMutex);
    }
    ~TPeer() override
    {
        quit();
        wait();
    }
    QStringList Received() const { return FLog.Get(); }
    bool FListening = false;

protected:
    void run() override
    {
        TMessageBus bus(FFolder, FEndpoint);
        bus.OnMessage = [this](const QString& m, const QString& s) { Add(m + QLatin1Char('<') + s); };
        bus.OnPalette = [this](const QString& t, const QString& s) { Add(QStringLiteral("palette ") + t + QLatin1Char('<') + s); };
        const bool ok = bus.Listen(nullptr);
        {
            QMutexLocker lock(&FMutex);
            FReady = true;
            FListening = ok;
            FCond.wakeAll();
        }
        exec();
    }

private:
    void Add(const QString& s)
    {
        FLog.Add(s);
        if (FShared)
            FShared->Add(FEndpoint + QStringLiteral(": ") + s);
    }
    QString FFolder, FEndpoint;
    TBusLog* FShared;
    TBusLog FLog;
    QMutex FMutex;
    QWaitCondition FCond;
    bool FReady = false;
};
