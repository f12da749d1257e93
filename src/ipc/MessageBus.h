#pragma once
// One program's endpoint on the message bus, and the sending side: posting a message to
// one endpoint or to every endpoint that answers, and the acknowledged palette record.
// Every wait of a sender is bounded, so a dead or hung peer never blocks it for long.

#include "BusFrame.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// How long a palette record send waits for the receiver's acknowledgement.
constexpr int CopyDataTimeoutMs = 2000;
// How long a post waits to connect and write.
constexpr int PostTimeoutMs = 1000;

class TMessageBus : public QObject {
    Q_OBJECT
public:
    // An endpoint named `endpoint` (one of the bus endpoints, or empty for a program that
    // only sends) in `folder`.
    TMessageBus(const QString& folder, const QString& endpoint, QObject* parent = nullptr);
    ~TMessageBus() override;

    QString Folder() const { return FFolder; }
    QString Endpoint() const { return FEndpoint; }

    // Removes a stale endpoint file and listens. Call only while holding the program's
    // guard lock (QLocalServer would otherwise take a live peer's name). False with the
    // reason in `error` when listening failed.
    bool Listen(QString* error);
    bool Listening() const;

    // A registered message arrived (name, sender's endpoint or empty).
    std::function<void(const QString& message, const QString& sender)> OnMessage;
    // A palette record arrived; the text is applied before the sender gets its answer.
    // Without a handler the record is not acknowledged.
    std::function<void(const QString& text, const QString& sender)> OnPalette;

    // Sending, with this endpoint as the sender.
    bool Post(const QString& target, const QString& message) const;
    // Posts to every other endpoint that answers.
    void Broadcast(const QString& message) const;
    // Sends the palette record and waits (at most CopyDataTimeoutMs) until the receiver
    // applied it. False when the target is absent, refused it or did not answer in time.
    bool SendPalette(const QString& target, const QByteArray& copyData) const;
    // "The window exists": the endpoint accepts a connection.
    bool Answers(const QString& target) const;

    // The same without an endpoint of one's own (a second copy, tests, scripts).
    static bool PostTo(const QString& folder, const QString& target, const TBusFrame& frame);
    static bool SendCopyDataTo(const QString& folder, const QString& target, const TBusFrame& frame,
        int timeoutMs = CopyDataTimeoutMs);
    static bool EndpointAnswers(const QString& folder, const QString& target);

private:
    void Accept();
    void Serve(QLocalSocket* socket);
    bool Dispatch(QLocalSocket* socket, const TBusFrame& frame);

    QString FFolder;
    QString FEndpoint;
    std::unique_ptr<QLocalServer> FServer;
};

// When TINTORA_BUS_TRACE is set, writes "program: what" to stderr (for scripts and the
// whole-program tests that watch the programs from outside).
void BusTrace(const QString& what);
