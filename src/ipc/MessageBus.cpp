/*
 * Carries frames between programs over local sockets in the bus folder. An endpoint listens at its
 * own name, keeps each connection's bytes until a whole frame has arrived, and passes the frame to
 * OnMessage or, for the palette record, to OnPalette followed by a one-byte acknowledgement.
 * Senders open a short connection per frame: PostTo writes and disconnects, while SendCopyDataTo
 * waits for that acknowledgement within its deadline. A malformed frame, an unhandled palette
 * record or a payload on a plain message ends the connection.
 */
#include "MessageBus.h"

#include "BusFolder.h"
#include "BusNames.h"
#include "PaletteRecord.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstdio>

namespace {

// A connection that does not deliver a whole frame in this time is dropped.
constexpr int IdleConnectionMs = 5000;
constexpr char AckByte = 0x01;

bool Connect(QLocalSocket& socket, const QString& folder, const QString& target, int timeoutMs)
{
    // Only the three endpoint names are connected to, so a target never names another path in the
    // folder.
    if (!IsBusEndpoint(QLatin1StringView(target.toLatin1())))
        return false;
    socket.connectToServer(BusPath(folder, target));
    return socket.waitForConnected(timeoutMs);
}

bool WriteAll(QLocalSocket& socket, const QByteArray& bytes, const QDeadlineTimer& deadline)
{
    if (bytes.isEmpty() || socket.write(bytes) != bytes.size())
        return false;
    // Waits until the socket's buffer drains, with whatever time the caller's deadline has left.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return false;
    return true;
}

} // namespace

void BusTrace(const QString& what)
{
    // The environment variable is read once, on the first trace.
    static const bool on = !qEnvironmentVariableIsEmpty("TINTORA_BUS_TRACE");
    if (on) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(what));
        std::fflush(stderr);
    }
}

TMessageBus::TMessageBus(const QString& folder, const QString& endpoint, QObject* parent)
    : QObject(parent)
    , FFolder(folder)
    , FEndpoint(endpoint)
{
}

TMessageBus::~TMessageBus() = default;

bool TMessageBus::Listen(QString* error)
{
    const QString path = BusPath(FFolder, FEndpoint);
    // Removes a file left at the path, which would otherwise make listen fail.
    QLocalServer::removeServer(path);
    // No socket options: the folder itself keeps other users out (its check refuses a
    // folder they could reach), and the options cost a synced rename at every start.
    FServer = std::make_unique<QLocalServer>();
    if (!FServer->listen(path)) {
        if (error)
            *error = QStringLiteral("Cannot receive messages at %1: %2").arg(path, FServer->errorString());
        FServer.reset();
        return false;
    }
    connect(FServer.get(), &QLocalServer::newConnection, this, &TMessageBus::Accept);
    return true;
}

bool TMessageBus::Listening() const
{
    return FServer && FServer->isListening();
}

void TMessageBus::Accept()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        // Parented to the bus, each socket is freed with it or, sooner, after it disconnects.
        socket->setParent(this);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Serve(socket); });
        // Each connection is aborted 5 s after acceptance if it still exists; the timer is tied to
        // the socket, so it is dropped if the socket is deleted first.
        QTimer::singleShot(IdleConnectionMs, socket, [socket] { socket->abort(); });
        // Serves any bytes already buffered.
        Serve(socket);
    }
}

void TMessageBus::Serve(QLocalSocket* socket)
{
    // The socket's own buffer holds what arrived; a frame is taken out only when whole.
    for (;;) {
        const qint64 available = socket->bytesAvailable();
        if (available < FrameHeaderSize)
            return;
        // Peeking at most one header plus the largest body leaves the bytes in the socket until
        // DecodeFrame reports a whole frame; skip then removes exactly that frame, and the loop
        // tries the next one.
        const QByteArray head = socket->peek(FrameHeaderSize + MaxFrameLength);
        TBusFrame frame;
        qsizetype consumed = 0;
        switch (DecodeFrame(head, frame, consumed)) {
        case TFrameStatus::Incomplete:
            // readyRead calls Serve again when more bytes arrive.
            return;
        case TFrameStatus::Malformed:
            socket->abort();
            return;
        case TFrameStatus::Complete:
            socket->skip(consumed);
            if (!Dispatch(socket, frame)) {
                socket->abort();
                return;
            }
            break;
        }
    }
}

bool TMessageBus::Dispatch(QLocalSocket* socket, const TBusFrame& frame)
{
    const QString name = QString::fromLatin1(frame.Name);
    const QString sender = QString::fromLatin1(frame.Sender);
    if (name == WM_COPYDATA) {
        const std::optional<QString> text = ReadPaletteCopyData(frame.Payload);
        // With no handler or an unreadable record, no acknowledgement is written and the
        // connection is aborted, so the sender's SendCopyDataTo returns false.
        if (!text || !OnPalette)
            return false;
        OnPalette(*text, sender);
        socket->write(&AckByte, 1);
        socket->flush();
        return true;
    }
    // Plain messages carry no payload; a message that has one ends the connection.
    if (!frame.Payload.isEmpty())
        return false;
    if (OnMessage)
        OnMessage(name, sender);
    return true;
}

bool TMessageBus::PostTo(const QString& folder, const QString& target, const TBusFrame& frame)
{
    const QDeadlineTimer deadline(PostTimeoutMs);
    QLocalSocket socket;
    if (!Connect(socket, folder, target, PostTimeoutMs))
        return false;
    // An empty encoding (invalid name or sender) makes WriteAll fail, so nothing is sent.
    const bool ok = WriteAll(socket, EncodeFrame(frame), deadline);
    socket.disconnectFromServer();
    return ok;
}

bool TMessageBus::SendCopyDataTo(const QString& folder, const QString& target, const TBusFrame& frame, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    if (!Connect(socket, folder, target, timeoutMs) || !WriteAll(socket, EncodeFrame(frame), deadline))
        return false;
    // Waits until the acknowledgement byte arrives, the deadline passes or the peer disconnects; a
    // dropped connection gives false.
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || socket.state() != QLocalSocket::ConnectedState)
            return false;
        socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    char answer = 0;
    const bool ok = socket.read(&answer, 1) == 1 && answer == AckByte;
    socket.disconnectFromServer();
    return ok;
}

bool TMessageBus::EndpointAnswers(const QString& folder, const QString& target)
{
    QLocalSocket socket;
    // Connecting alone shows that the endpoint is listening; no frame is sent.
    if (!Connect(socket, folder, target, PostTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

bool TMessageBus::Post(const QString& target, const QString& message) const
{
    return PostTo(FFolder, target, {message.toLatin1(), FEndpoint.toLatin1(), {}});
}

void TMessageBus::Broadcast(const QString& message) const
{
    // Skips the bus's own endpoint; the result of each post is ignored.
    for (QLatin1StringView e : BusEndpoints)
        if (e != FEndpoint)
            Post(QString(e), message);
}

bool TMessageBus::SendPalette(const QString& target, const QByteArray& copyData) const
{
    return SendCopyDataTo(FFolder, target, {QByteArray(WM_COPYDATA.data(), WM_COPYDATA.size()), FEndpoint.toLatin1(), copyData});
}

bool TMessageBus::Answers(const QString& target) const
{
    // The bus's own endpoint counts as not answering, without any connection attempt.
    return target != FEndpoint && EndpointAnswers(FFolder, target);
}
