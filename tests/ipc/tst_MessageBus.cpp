// The bus transport between processes' endpoints: posting, the acknowledged palette record,
// receivers that survive bad input, dead and hung peers, the folder check and the guards.

#include "TestMain.h"

#include "BusPeer.h"

#include "BusFolder.h"
#include "BusNames.h"
#include "InstanceGuard.h"
#include "MessageBus.h"
#include "PaletteRecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <QWaitCondition>
#include <QtEndian>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Packs v into four little-endian bytes, the length prefix that the bad-input rows put in front of
// their bodies; for example, 65537 becomes the bytes 01 00 01 00.
QByteArray Le32(quint32 v)
{
    // Qt::Uninitialized skips zero-filling, because qToLittleEndian overwrites all four bytes on
    // the next line.
    QByteArray b(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// Writes raw bytes to an endpoint and closes.
void WriteRaw(const QString& folder, const QString& endpoint, const QByteArray& bytes)
{
    QLocalSocket s;
    // Connects to the socket path that BusPath builds from the folder and the endpoint name, so
    // the bytes reach the receiver exactly as given, with no frame encoding added.
    s.connectToServer(BusPath(folder, endpoint));
    QVERIFY(s.waitForConnected(1000));
    s.write(bytes);
    // Waits for the bytes to flush before disconnecting, so the receiver sees the whole stream
    // first and only then the close.
    s.waitForBytesWritten(1000);
    s.disconnectFromServer();
}

// A socket file that nobody serves, as a crashed program leaves it.
void MakeDeadEndpoint(const QString& path)
{
    // Binds a Unix stream socket to the path and closes it without listen(). The socket file stays
    // on disk, but any connect() to it is refused at once.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    // Relies on addr being zero-initialised for the terminating NUL, so the path must be shorter
    // than sun_path.
    std::memcpy(addr.sun_path, p.constData(), p.size());
    // bind fails if a file already exists at the path or the folder is missing, and that failure
    // fails the test.
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

// The frame fields are message name, sender and payload, in that order, as the deliveries "palette
// ...<Tintora" and "WM_TINTORA_EXIT_TRAY<Tintora" below bear out.
TBusFrame Copy(const QByteArray& payload)
{
    return {"WM_COPYDATA", "Tintora", payload};
}

} // namespace

// Each test works in its own bus folder, made by init and removed by cleanup, so socket and lock
// files from one test never reach the next.
class TestMessageBus : public QObject {
    Q_OBJECT
private:
    QString FFolder;

private slots:
    void init()
    {
        static int n = 0;
        // The process id plus a counter that grows with each test keeps folders apart across tests
        // and parallel runs; for example, the third test in process 4711 uses bus-test-4711-3.
        FFolder = QDir::tempPath() + QStringLiteral("/bus-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
        // A refusal here fails the test at once; folderCheck shows that EnsureBusFolder accepts
        // only a 0700 directory that it can create or that already exists.
        QVERIFY(EnsureBusFolder(FFolder, nullptr));
    }
    // Removes sockets, lock files and subfolders together, so the next init starts from an empty
    // folder.
    void cleanup() { QDir(FFolder).removeRecursively(); }

    void postAndPalette()
    {
        TPeer peer(FFolder, QStringLiteral("Ribbonet"));
        QVERIFY(peer.FListening);
        TMessageBus main(FFolder, QStringLiteral("Tintora"));
        // Answers is true only where a live listener accepts the connection. No Nookling endpoint
        // exists in this folder, so that name gives false.
        QVERIFY(main.Answers(QStringLiteral("Ribbonet")));
        QVERIFY(!main.Answers(QStringLiteral("Nookling")));
        QVERIFY(main.Post(QStringLiteral("Ribbonet"), QStringLiteral("WM_TINTORA_PAL_GHG")));
        // The record send returns only after the receiver applied it.
        QVERIFY(main.SendPalette(QStringLiteral("Ribbonet"), PaletteCopyData({RGB(255, 128, 0), RGB(0, 51, 204)})));
        // Received records each delivery as "message<sender". The palette record shows each colour
        // as six hex digits in R, G, B order, so RGB(255, 128, 0) reads FF8000. The two entries
        // can be compared in order without polling because SendPalette returned only after the
        // record was applied.
        QCOMPARE(peer.Received(), QStringList({"WM_TINTORA_PAL_GHG<Tintora", "palette FF8000,0033CC<Tintora"}));
        // A broadcast reaches every endpoint that answers, never the sender itself.
        main.Broadcast(QStringLiteral("WM_TINTORA_EXIT_TRAY"));
        // Broadcast does not wait for the receiver, unlike SendPalette, so the count is polled
        // until the third delivery arrives.
        QTRY_COMPARE(peer.Received().size(), 3);
        QCOMPARE(peer.Received().last(), QStringLiteral("WM_TINTORA_EXIT_TRAY<Tintora"));
    }

    void receiverSurvivesBadInput_data()
    {
        // Each row is a byte stream written raw to a receiver; the test then checks that the same
        // receiver still works.
        QTest::addColumn<QByteArray>("bytes");
        // The frame declares 65537 bytes, but only 100 follow before the connection closes.
        QTest::newRow("oversized length") << Le32(65537) + QByteArray(100, 'A');
        // The largest quint32 length, with no body at all; the receiver has to cope without ever
        // getting that many bytes.
        QTest::newRow("4 GB length") << Le32(0xFFFFFFFFu);
        // The frame declares 40 bytes, but only 19 arrive: a message name and its NUL.
        QTest::newRow("truncated frame") << Le32(40) + QByteArray("WM_TINTORA_PAL_GHG\0", 19);
        // A five-byte body with no terminating NUL.
        QTest::newRow("no NUL") << Le32(5) + "ABCDE";
        QTest::newRow("garbage") << QByteArray("\x07\x00\x00\x00\xff\xfe\x00\x00\x00\x00\x00", 11);
        // Built by the regular encoder, so only the payload on a registered message makes this
        // frame invalid.
        QTest::newRow("payload on a registered message") << EncodeFrame({"WM_TINTORA_PAL_GHG", "Tintora", "x"});
        // A valid palette record cut to its first 200 bytes, then framed normally.
        QTest::newRow("record of wrong size") << EncodeFrame(Copy(PaletteCopyData({clWhite}).left(200)));
    }
    void receiverSurvivesBadInput()
    {
        // After the bad stream, one valid frame must arrive as the only entry in Received, so the
        // bad bytes delivered nothing and did not stop the receiver.
        QFETCH(QByteArray, bytes);
        TPeer peer(FFolder, QStringLiteral("Nookling"));
        // WriteRaw closes its own connection, so the bad stream ends before the valid frame is
        // sent on a fresh connection.
        WriteRaw(FFolder, QStringLiteral("Nookling"), bytes);
        // PostTo needs no TMessageBus instance; it takes the folder, the endpoint name and a ready
        // frame.
        QVERIFY(TMessageBus::PostTo(FFolder, QStringLiteral("Nookling"), {"WM_TINTORA_EXIT_TRAY", "Tintora", {}}));
        QTRY_COMPARE(peer.Received(), QStringList({"WM_TINTORA_EXIT_TRAY<Tintora"}));
    }

    void invalidRecordIsNotAcknowledged()
    {
        TPeer peer(FFolder, QStringLiteral("Ribbonet"));
        QByteArray bad = PaletteCopyData({clWhite});
        // Overwrites the four bytes at offset 4 of a valid record with 261; the receiver must
        // reject the record.
        qToLittleEndian<quint32>(261, bad.data() + 4);
        QElapsedTimer t;
        t.start();
        // SendCopyDataTo returns false when no acknowledgement comes back.
        QVERIFY(!TMessageBus::SendCopyDataTo(FFolder, QStringLiteral("Ribbonet"), Copy(bad)));
        // The receiver drops the connection, so the sender does not wait out its limit.
        QVERIFY(t.elapsed() < CopyDataTimeoutMs);
        // The same receiver still accepts a valid record afterwards, and only that record appears
        // in Received.
        QVERIFY(TMessageBus::SendCopyDataTo(FFolder, QStringLiteral("Ribbonet"), Copy(PaletteCopyData({clWhite}))));
        QCOMPARE(peer.Received(), QStringList({"palette FFFFFF<Tintora"}));
    }

    void deadPeer()
    {
        // The endpoint file exists, so it looks present, but any connection to it is refused.
        MakeDeadEndpoint(BusPath(FFolder, QStringLiteral("Ribbonet")));
        TMessageBus main(FFolder, QStringLiteral("Tintora"));
        QElapsedTimer t;
        t.start();
        QVERIFY(!main.Answers(QStringLiteral("Ribbonet")));
        QVERIFY(!main.Post(QStringLiteral("Ribbonet"), QStringLiteral("WM_TINTORA_PAL_GHG")));
        QVERIFY(!main.SendPalette(QStringLiteral("Ribbonet"), PaletteCopyData({clWhite})));
        main.Broadcast(QStringLiteral("WM_TINTORA_PAL_GHG"));
        // All four calls together must fail within one second, in contrast with the hung peer,
        // where the sender waits out CopyDataTimeoutMs.
        QVERIFY2(t.elapsed() < 1000, "a refused connection fails at once");
    }

    void hungPeerIsCutAtTheLimit()
    {
        // Accepts connections (the system does) but never answers.
        QLocalServer hung;
        // The server listens but never takes or reads a connection, and the test thread is blocked
        // inside SendCopyDataTo, so no reply can ever come.
        QVERIFY(hung.listen(BusPath(FFolder, QStringLiteral("Nookling"))));
        QElapsedTimer t;
        t.start();
        QVERIFY(!TMessageBus::SendCopyDataTo(FFolder, QStringLiteral("Nookling"), Copy(PaletteCopyData({clWhite}))));
        // The lower bound allows 50 ms of timer slack; the upper bound allows 1.5 s beyond the
        // limit for connecting and teardown.
        QVERIFY(t.elapsed() >= CopyDataTimeoutMs - 50);
        QVERIFY(t.elapsed() < CopyDataTimeoutMs + 1500);
    }

    void targetMustBeAnEndpoint()
    {
        // A name from a message never turns into another path.
        QVERIFY(!TMessageBus::EndpointAnswers(FFolder, QStringLiteral("../Ribbonet")));
        // An absolute path given as an endpoint name is refused as well, so PostTo returns false.
        QVERIFY(!TMessageBus::PostTo(FFolder, QStringLiteral("/tmp/x"), {"WM_TINTORA_PAL_GHG", {}, {}}));
    }

    void folderCheck_data()
    {
        // kind says how the sub folder is prepared before the check; usable is what
        // EnsureBusFolder must return for it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("usable");
        QTest::newRow("missing: created 0700") << "missing" << true;
        QTest::newRow("0700") << "0700" << true;
        // Any bit for group or others makes the folder unusable, even only the group execute bit
        // in 0710.
        QTest::newRow("0755") << "0755" << false;
        QTest::newRow("0710") << "0710" << false;
        QTest::newRow("0707") << "0707" << false;
        // The link points at FFolder, which is itself 0700, so the refusal comes from the link
        // alone.
        QTest::newRow("symbolic link to a private folder") << "link" << false;
        QTest::newRow("a file") << "file" << false;
    }
    void folderCheck()
    {
        QFETCH(QString, kind);
        QFETCH(bool, usable);
        const QString path = FFolder + QStringLiteral("/sub");
        const QByteArray native = QFile::encodeName(path);
        // mkdir's mode is masked by the umask, so chmod then sets the exact bits;
        // kind.toUInt(nullptr, 8) reads "0755" as 493.
        if (kind.startsWith(QLatin1Char('0'))) {
            QCOMPARE(::mkdir(native.constData(), 0700), 0);
            QCOMPARE(::chmod(native.constData(), kind.toUInt(nullptr, 8)), 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(FFolder, path));
        } else if (kind == QLatin1String("file")) {
            // Opening for writing leaves an empty regular file where a folder is expected.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString error;
        QCOMPARE(EnsureBusFolder(path, &error), usable);
        if (usable) {
            struct stat st {};
            // lstat looks at the path itself and never at a link target, and masking with 0777
            // keeps only the permission bits.
            QCOMPARE(::lstat(native.constData(), &st), 0);
            QCOMPARE(st.st_mode & 0777, 0700u);
            QVERIFY(error.isEmpty());
        } else {
            // The error text must name the refused path, and QVERIFY2 prints that text if it does
            // not.
            QVERIFY2(error.contains(path), qPrintable(error));
            // A refused folder is never used: no guard, no endpoint.
            TInstanceGuard guard(TintoraInstance, path);
            QCOMPARE(guard.Acquire(nullptr), TInstanceGuard::igUnguarded);
            QVERIFY(!guard.Bus()->Listening());
        }
    }

    void guardSecondCopy()
    {
        TInstanceGuard first(RibbonetInstance, FFolder);
        // The first guard for a program in this folder gets igFirst and keeps a listening bus.
        QCOMPARE(first.Acquire(nullptr), TInstanceGuard::igFirst);
        QStringList got;
        // Deliveries are recorded as "message<sender", the same form TPeer uses.
        first.Bus()->OnMessage = [&got](const QString& m, const QString& s) { got << m + QLatin1Char('<') + s; };
        TInstanceGuard second(RibbonetInstance, FFolder);
        // A second guard for the same program gets igSecond and no bus. It notifies the first
        // guard, which receives RibbonetOneInst with an empty sender.
        QCOMPARE(second.Acquire(nullptr), TInstanceGuard::igSecond);
        QVERIFY(!second.Bus());
        QTRY_COMPARE(got, QStringList({"RibbonetOneInst<"}));
        // Another program's guard is independent.
        TInstanceGuard other(NooklingInstance, FFolder);
        // A different program's guard in the same folder still gets igFirst while Ribbonet's guard
        // is held.
        QCOMPARE(other.Acquire(nullptr), TInstanceGuard::igFirst);
    }

    void guardAfterCrash()
    {
        // A program that died left its lock (with its process id) and its endpoint file.
        QProcess gone;
        // Runs true to completion, so the id used below belongs to no running process.
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForFinished());
        const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
        {
            // The block closes the lock file before the guard reads it.
            QFile lock(BusPath(FFolder, QStringLiteral("TintoraOneInstMutex")));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            // The lock holds the process id, the program name and the host name, one per line. The
            // guard must treat this lock as stale, because that process is not running on this
            // host.
            lock.write(QByteArray::number(deadPid) + "\ntintora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        // A dead endpoint file is left behind as well, so the guard has to replace it before it
        // can listen.
        MakeDeadEndpoint(BusPath(FFolder, QStringLiteral("Tintora")));
        TInstanceGuard guard(TintoraInstance, FFolder);
        QCOMPARE(guard.Acquire(nullptr), TInstanceGuard::igFirst);
        QVERIFY(guard.Bus()->Listening());
        // A fresh connection to the replaced endpoint succeeds, so the new socket really accepts.
        QVERIFY(TMessageBus::EndpointAnswers(FFolder, QStringLiteral("Tintora")));
    }

    void windowMutex()
    {
        // While held, TWindowMutex keeps a file named RibbonetMutex at the path BusPath gives.
        auto held = std::make_unique<TWindowMutex>(FFolder, QStringLiteral("RibbonetMutex"));
        QVERIFY(held->Held());
        QVERIFY(QFile::exists(BusPath(FFolder, QStringLiteral("RibbonetMutex"))));
        // Destroying the mutex removes its file.
        held.reset();
        QVERIFY(!QFile::exists(BusPath(FFolder, QStringLiteral("RibbonetMutex"))));
    }
};

TINTORA_TEST_MAIN(TestMessageBus)
#include "tst_MessageBus.moc"
