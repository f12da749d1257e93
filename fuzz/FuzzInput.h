#pragma once
// Shared by the harnesses: a Qt core application for the process, and the input as a file
// for the readers that take a file name.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Creates the process's QCoreApplication once (settings and path look-ups need one).
void FuzzStartQt();
// A harness whose reader needs the application object starts it before the first input.
#define TINTORA_FUZZ_WITH_QT()                                                                     \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                           \
    {                                                                                            \
        FuzzStartQt();                                                                           \
        return 0;                                                                                \
    }
// The input written to a file in a private folder of the process (in /dev/shm when it
// exists); the name ends in `suffix`. Each call gives the file a new modification time, so
// that no cache of a reader mistakes one input for the last; RemoveInputFile deletes it.
QString InputFile(const std::uint8_t* data, std::size_t size, const char* suffix);
void RemoveInputFile(const QString& fileName);
// A copy of the input.
inline QByteArray InputBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
