/*
 * Encodes and decodes length-prefixed bus frames. Both directions apply the same name, sender and
 * length checks, so a frame that EncodeFrame refuses is also one that DecodeFrame rejects.
 */
#include "BusFrame.h"

#include "BusNames.h"

#include <QtEndian>

bool IsBusEndpoint(QLatin1StringView name)
{
    for (QLatin1StringView e : BusEndpoints)
        if (e == name)
            return true;
    return false;
}

namespace {

bool IsMessageName(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    // Space and control bytes are below 0x21; bytes from 0x80 fail one of the two tests whether
    // char is signed or not.
    for (char ch : name)
        if (ch < 0x21 || ch > 0x7E)
            return false;
    return true;
}

bool IsSender(QByteArrayView sender)
{
    // An empty sender is allowed, as in posts that carry no sender.
    return sender.isEmpty() || IsBusEndpoint(QLatin1StringView(sender));
}

} // namespace

QByteArray EncodeFrame(const TBusFrame& frame)
{
    if (!IsMessageName(frame.Name) || !IsSender(frame.Sender))
        return {};
    // For example, name "WM_X" (4), sender "Tintora" (7) and an empty payload give 4+1+7+1+0 = 13,
    // so the frame is 17 bytes with the header.
    const qsizetype length = frame.Name.size() + 1 + frame.Sender.size() + 1 + frame.Payload.size();
    if (length > MaxFrameLength)
        return {};
    QByteArray out(FrameHeaderSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(static_cast<quint32>(length), out.data());
    out.reserve(FrameHeaderSize + length);
    out += frame.Name;
    out += '\0';
    out += frame.Sender;
    out += '\0';
    out += frame.Payload;
    return out;
}

TFrameStatus DecodeFrame(QByteArrayView data, TBusFrame& frame, qsizetype& consumed)
{
    if (data.size() < FrameHeaderSize)
        return TFrameStatus::Incomplete;
    const quint32 length = qFromLittleEndian<quint32>(data.data());
    // The length is checked before waiting for the body, so an oversized claim is rejected at once
    // instead of being buffered.
    if (length > MaxFrameLength)
        return TFrameStatus::Malformed;
    if (data.size() - FrameHeaderSize < static_cast<qsizetype>(length))
        return TFrameStatus::Incomplete;
    const QByteArrayView body = data.sliced(FrameHeaderSize, length);
    const qsizetype nameEnd = body.indexOf('\0');
    if (nameEnd < 0)
        return TFrameStatus::Malformed;
    // Only the first two NULs are delimiters; the payload may contain more NULs.
    const qsizetype senderEnd = body.sliced(nameEnd + 1).indexOf('\0');
    if (senderEnd < 0)
        return TFrameStatus::Malformed;
    const QByteArrayView name = body.first(nameEnd);
    const QByteArrayView sender = body.sliced(nameEnd + 1, senderEnd);
    if (!IsMessageName(name) || !IsSender(sender))
        return TFrameStatus::Malformed;
    frame.Name = name.toByteArray();
    frame.Sender = sender.toByteArray();
    frame.Payload = body.sliced(nameEnd + 1 + senderEnd + 1).toByteArray();
    consumed = FrameHeaderSize + length;
    return TFrameStatus::Complete;
}
