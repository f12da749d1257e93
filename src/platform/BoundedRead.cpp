#include "BoundedRead.h"

#include <QFile>

QByteArray ReadAtMost(QFile& file, qint64 limit)
{
    if (file.isSequential())
        return file.read(limit + 1);
    // One byte beyond the size seen now tells a file that grew past the limit meanwhile.
    QByteArray data = file.read(qMin(file.size(), limit) + 1);
    if (data.size() <= limit && !file.atEnd())
        data += file.read(limit + 1 - data.size());
    return data;
}
