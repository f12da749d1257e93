#pragma once
// Reading a whole file that must not exceed a size limit, without allocating the limit.

#include <QByteArray>

class QFile;

// At most limit + 1 bytes from the open file: more than `limit` bytes in the result means
// the file is too large. A regular file is read at its own size; only a device without a
// size (a pipe) is read into a buffer of the limit.
QByteArray ReadAtMost(QFile& file, qint64 limit);
