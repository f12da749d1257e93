/*
 * Expands a template by scanning for "<#" tags. Content copies the text between tags, then hands
 * each tag's name and its ParseTagParams items to the handler; the handler's result replaces the
 * whole tag.
 */
#include "PageProducer.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

// Quotes may open anywhere in an item: `width="80 px" b=1` gives "width=80 px" and "b=1". A quote
// with no closing partner takes the rest of the text.
QStringList ParseTagParams(const QByteArray& text)
{
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && IsSpace(text[i]))
            ++i;
        if (i >= n)
            break;
        QByteArray item;
        while (i < n && !IsSpace(text[i])) {
            const char c = text[i];
            if (c == '"' || c == '\'') {
                const qsizetype close = text.indexOf(c, i + 1);
                const qsizetype end = close < 0 ? n : close;
                item += text.mid(i + 1, end - i - 1);
                i = close < 0 ? n : close + 1;
            } else {
                item += c;
                ++i;
            }
        }
        items << QString::fromUtf8(item);
    }
    return items;
}

QByteArray TPageProducer::Content() const
{
    QByteArray out;
    out.reserve(HTMLDoc.size());
    const QByteArray& doc = HTMLDoc;
    qsizetype pos = 0;
    while (pos < doc.size()) {
        const qsizetype start = doc.indexOf("<#", pos);
        if (start < 0)
            break;
        const qsizetype close = doc.indexOf('>', start + 2);
        if (close < 0)
            break; // an unterminated tag is plain text
        out += doc.mid(pos, start - pos);
        qsizetype nameEnd = start + 2;
        // The name runs to the first blank or to the '>', so "<#Table border=0>" has the name
        // "Table" and the parameter text " border=0".
        while (nameEnd < close && !IsSpace(doc[nameEnd]))
            ++nameEnd;
        const QByteArray name = doc.mid(start + 2, nameEnd - start - 2);
        const QStringList params = ParseTagParams(doc.mid(nameEnd, close - nameEnd));
        if (OnHTMLTag)
            out += OnHTMLTag(name, params);
        pos = close + 1;
    }
    out += doc.mid(pos);
    return out;
}
