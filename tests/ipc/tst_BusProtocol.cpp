// The bus's wire format: frames and the palette record, decoded from untrusted bytes.

#include "TestMain.h"

#include "BusFrame.h"
#include "PaletteRecord.h"

#include <QtEndian>

namespace {

// Four bytes holding v in little-endian order, as used for the frame length, the identifier,
// cbData and the count.
QByteArray Le32(quint32 v)
{
    QByteArray b(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// A frame as the decoder expects it: a 32-bit little-endian body length, then the body.
QByteArray Frame(const QByteArray& body)
{
    return Le32(static_cast<quint32>(body.size())) + body;
}

// The palette payload: identifier, cbData, then the record, with both numbers given freely so that
// tests can make them wrong.
QByteArray CopyData(quint32 id, quint32 cb, const QByteArray& record)
{
    return Le32(id) + Le32(cb) + record;
}

// Record(6, "00FF00", 1) puts 6 at byte 0, the six characters at bytes 1 to 6 and 1 at bytes 256
// to 259, with 'x' in every byte between.
QByteArray Record(int length, const QByteArray& text, quint32 count)
{
    QByteArray r(PaletteRecordSize, 'x');
    r[0] = static_cast<char>(length);
    r.replace(1, text.size(), text);
    qToLittleEndian<quint32>(count, r.data() + 256);
    return r;
}

} // namespace

using Colors = std::vector<TColor>;

class TestBusProtocol : public QObject {
    Q_OBJECT
private slots:
    void recordLayout_data()
    {
        QTest::addColumn<Colors>("colors");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("count");
        QTest::newRow("empty") << Colors{} << QByteArray() << 0u;
        QTest::newRow("two") << Colors{RGB(0xFF, 0x80, 0x00), RGB(0x00, 0x33, 0xCC)} << QByteArray("FF8000,0033CC") << 2u;
        Colors sixteen(16, RGB(0xAB, 0xCD, 0xEF));
        QByteArray sixteenText = "ABCDEF";
        for (int i = 1; i < 16; ++i)
            sixteenText += ",ABCDEF";
        // 16 × 6 digits plus 15 commas is 111 characters, still within the 255 the record can
        // hold.
        QTest::newRow("sixteen, 111 characters") << sixteen << sixteenText << 16u;
        // 40 colours need 279 characters: the text is cut at 255, the count stays.
        Colors forty(40, RGB(1, 2, 3));
        QByteArray fortyText = "010203";
        for (int i = 1; i < 40; ++i)
            fortyText += ",010203";
        QTest::newRow("forty, cut") << forty << fortyText.left(255) << 40u;
    }
    void recordLayout()
    {
        QFETCH(Colors, colors);
        QFETCH(QByteArray, text);
        QFETCH(quint32, count);
        const QByteArray data = PaletteCopyData(colors);
        // 268 bytes whatever the number of colours: 8 for identifier and cbData, then 260 for the
        // record (1 length byte, 255 text bytes, 4 count bytes at offset 256).
        QCOMPARE(data.size(), 268);
        QCOMPARE(qFromLittleEndian<quint32>(data.constData()), 1378u);
        QCOMPARE(qFromLittleEndian<quint32>(data.constData() + 4), 260u);
        const QByteArray record = data.mid(8);
        QCOMPARE(static_cast<unsigned char>(record[0]), static_cast<unsigned char>(text.size()));
        QCOMPARE(record.mid(1, text.size()), text);
        QCOMPARE(qFromLittleEndian<quint32>(record.constData() + 256), count);
        // Reading the payload back gives the stored text, so the forty-colour case gives only its
        // first 255 characters.
        QCOMPARE(ReadPaletteCopyData(data), std::optional<QString>(QString::fromLatin1(text)));
    }

    void readRecord_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        const QByteArray good = Record(6, "00FF00", 1);
        QTest::newRow("valid") << CopyData(1378, 260, good) << true << "00FF00";
        // Identifier 7, and a count of 99 that disagrees with the text, both still read as valid.
        QTest::newRow("identifier and count are not used") << CopyData(7, 260, Record(6, "00FF00", 99)) << true << "00FF00";
        // Length 255 fills bytes 1 to 255 and ends right where the count begins, so no byte of the
        // count is read as text.
        QTest::newRow("length 255 reads to the count") << CopyData(1378, 260, Record(255, QByteArray(255, 'A'), 1)) << true
                                                       << QString(255, QLatin1Char('A'));
        // Length 0 gives an empty string even though the record holds text, so the length byte
        // alone decides what is read.
        QTest::newRow("length 0") << CopyData(1378, 260, Record(0, "FFFFFF", 1)) << true << QString();
        QTest::newRow("cbData not 260") << CopyData(1378, 259, good) << false << QString();
        QTest::newRow("cbData huge") << CopyData(1378, 0xFFFFFFFFu, good) << false << QString();
        // The payload must be exactly 8 + 260 bytes: one byte short or one byte over is refused,
        // as is a payload with no record or no bytes at all.
        QTest::newRow("record one short") << CopyData(1378, 260, good.left(259)) << false << QString();
        QTest::newRow("record one long") << CopyData(1378, 260, good + 'x') << false << QString();
        QTest::newRow("no record") << Le32(1378) << false << QString();
        QTest::newRow("nothing") << QByteArray() << false << QString();
    }
    void readRecord()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        const std::optional<QString> got = ReadPaletteCopyData(payload);
        QCOMPARE(got.has_value(), valid);
        if (valid)
            QCOMPARE(*got, text);
    }

    void paletteTextColors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Colors>("colors");
        QTest::newRow("two") << "FF8000,0033CC" << Colors{RGB(0xFF, 0x80, 0x00), RGB(0x00, 0x33, 0xCC)};
        QTest::newRow("empty text") << "" << Colors{};
        QTest::newRow("empty items skipped") << ",,112233,," << Colors{RGB(0x11, 0x22, 0x33)};
        // Empty items between commas are dropped, but an item that is not a hex colour still takes
        // a slot, as clSilver.
        QTest::newRow("invalid item is silver") << "112233,ZZZZZZ" << Colors{RGB(0x11, 0x22, 0x33), clSilver};
    }
    void paletteTextColors()
    {
        QFETCH(QString, text);
        QFETCH(Colors, colors);
        QCOMPARE(PaletteTextColors(text), colors);
    }

    void frameRoundTrip()
    {
        const TBusFrame sent{"WM_COPYDATA", "Tintora", QByteArray("\0\1\2payload", 10)};
        const QByteArray bytes = EncodeFrame(sent);
        // The prefix counts only the body, so it is the frame size less its own four bytes; the
        // body opens with name, NUL, sender, NUL: 11 + 1 + 7 + 1 = 20 bytes here.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData()), static_cast<quint32>(bytes.size() - 4));
        QCOMPARE(bytes.mid(4, 20), QByteArray("WM_COPYDATA\0Tintora\0", 20));
        // Two frames back to back: each is taken whole, in order.
        const QByteArray second = EncodeFrame({"WM_TINTORA_REQ_PAL", "Nookling", {}});
        const QByteArray stream = bytes + second;
        TBusFrame got;
        qsizetype used = 0;
        // With two frames in one buffer, decoding takes only the first and reports in used how
        // many bytes it consumed.
        QCOMPARE(DecodeFrame(stream, got, used), TFrameStatus::Complete);
        QCOMPARE(used, bytes.size());
        QCOMPARE(got.Name, sent.Name);
        QCOMPARE(got.Sender, sent.Sender);
        QCOMPARE(got.Payload, sent.Payload);
        // Decoding again from offset used yields the second frame, whose payload after the
        // sender's NUL is empty.
        QCOMPARE(DecodeFrame(QByteArrayView(stream).sliced(used), got, used), TFrameStatus::Complete);
        QCOMPARE(got.Name, QByteArray("WM_TINTORA_REQ_PAL"));
        QCOMPARE(got.Sender, QByteArray("Nookling"));
        QVERIFY(got.Payload.isEmpty());
    }

    void encodeRefuses_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("sender");
        QTest::addColumn<int>("payloadSize");
        QTest::addColumn<bool>("accepted");
        // Name, two NULs and payload make the frame length.
        QTest::newRow("largest frame") << QByteArray("M") << QByteArray() << 65536 - 3 << true;
        QTest::newRow("one byte too long") << QByteArray("M") << QByteArray() << 65536 - 2 << false;
        // An empty array also comes back for the sender "../evil", an empty name, or a blank in
        // the name, each with no payload.
        QTest::newRow("unknown sender") << QByteArray("M") << QByteArray("../evil") << 0 << false;
        QTest::newRow("empty name") << QByteArray() << QByteArray("Tintora") << 0 << false;
        QTest::newRow("blank in name") << QByteArray("A B") << QByteArray("Tintora") << 0 << false;
    }
    void encodeRefuses()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, sender);
        QFETCH(int, payloadSize);
        QFETCH(bool, accepted);
        QCOMPARE(EncodeFrame({name, sender, QByteArray(payloadSize, 'p')}).isEmpty(), !accepted);
    }

    void decodeUntrusted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const int complete = int(TFrameStatus::Complete), incomplete = int(TFrameStatus::Incomplete),
                  malformed = int(TFrameStatus::Malformed);
        // A 27-byte body: the 18-character name, NUL, the 7-character sender, NUL and no payload.
        const QByteArray valid = Frame(QByteArray("WM_TINTORA_PAL_GHG\0Tintora\0", 27));
        QTest::newRow("valid") << valid << complete;
        QTest::newRow("no sender") << Frame(QByteArray("TintoraOneInst\0\0", 16)) << complete;
        QTest::newRow("nothing") << QByteArray() << incomplete;
        QTest::newRow("header cut") << valid.left(3) << incomplete;
        QTest::newRow("body cut") << valid.left(valid.size() - 1) << incomplete;
        // 65536 is within the limit, so a short buffer means waiting for more bytes; 65537 is
        // Malformed even with all its bytes present, and so is 0xFFFFFFFF with no body.
        QTest::newRow("length 65536 announced, not there") << Le32(65536) + "M" << incomplete;
        QTest::newRow("length 65537") << Le32(65537) + QByteArray(65537, 'A') << malformed;
        QTest::newRow("length 4 GB") << Le32(0xFFFFFFFFu) << malformed;
        QTest::newRow("no NUL") << Frame("WM_TINTORA_PAL_GHG") << malformed;
        QTest::newRow("one NUL") << Frame(QByteArray("WM_TINTORA_PAL_GHG\0Tintora", 26)) << malformed;
        QTest::newRow("empty name") << Frame(QByteArray("\0Tintora\0", 9)) << malformed;
        QTest::newRow("control character in name") << Frame(QByteArray("WM\nX\0\0", 6)) << malformed;
        QTest::newRow("sender is a path") << Frame(QByteArray("WM_TINTORA_REQ_PAL\0../../x\0", 27)) << malformed;
        // A zero length is Malformed rather than an empty frame, because even a valid body holds a
        // name and two NULs.
        QTest::newRow("zero length") << Le32(0) << malformed;
    }
    void decodeUntrusted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        TBusFrame frame;
        // Started at -1, so a Complete result must set used to the whole input.
        qsizetype used = -1;
        // A copy without spare capacity, so that a read past the end is caught by the sanitizers.
        const QByteArray exact(bytes.constData(), bytes.size());
        QCOMPARE(int(DecodeFrame(exact, frame, used)), status);
        if (status == int(TFrameStatus::Complete))
            QCOMPARE(used, bytes.size());
    }
};

TINTORA_TEST_MAIN(TestBusProtocol)
#include "tst_BusProtocol.moc"
