#pragma once
// Frames of the message bus: a 4-byte little-endian length N (at most 65536), then N bytes:
// the message name in ASCII, a NUL, the sender's endpoint name (empty for none), a NUL,
// then the payload.

#include <QByteArray>
#include <QByteArrayView>

constexpr qsizetype MaxFrameLength = 65536;
constexpr qsizetype FrameHeaderSize = 4;

struct TBusFrame {
    QByteArray Name;
    QByteArray Sender;
    QByteArray Payload;
};

// The frame's bytes; empty when the name is empty or not printable ASCII, the sender is
// not a bus endpoint, or the frame would exceed MaxFrameLength.
QByteArray EncodeFrame(const TBusFrame& frame);

enum class TFrameStatus {
    Complete,    // `frame` holds the first frame, `consumed` its size with the header
    Incomplete,  // the bytes so far start a valid frame; wait for more
    Malformed    // drop the connection: nothing after this can be trusted
};

// Decodes the first frame at the start of `data`, never reading past its end. A frame is
// malformed when its length exceeds MaxFrameLength, its name is empty or holds other than
// printable ASCII, a NUL is missing, or the sender is neither empty nor a bus endpoint.
TFrameStatus DecodeFrame(QByteArrayView data, TBusFrame& frame, qsizetype& consumed);
