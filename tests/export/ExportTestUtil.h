/*
 * Builds TRichColorList fixtures through AddColor and turns files and spaced hex text into bytes
 * for comparing exported output.
 */
#pragma once
// Small helpers shared by the export tests.

#include "RichColor.h"

#include <QFile>
#include <QStringList>

#include <initializer_list>
#include <memory>

inline std::unique_ptr<TRichColorList> MakeColors(std::initializer_list<TColor> colors)
{
    auto list = std::make_unique<TRichColorList>();
    for (TColor c : colors)
        list->AddColor(c);
    return list;
}

// n colours that all differ.
inline std::unique_ptr<TRichColorList> DistinctColors(int n)
{
    auto list = std::make_unique<TRichColorList>();
    for (int i = 0; i < n; ++i)
        list->AddColor(RGB(i % 256, (i * 7) % 256, i / 256 * 40 + 3));
    return list;
}

inline QByteArray ReadAll(const QString& fileName)
{
    QFile f(fileName);
    // A file that cannot be opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray Hex(const char* spaced)
{
    // Spaces are removed before decoding, so "FF 80 00" gives three bytes.
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}
