#pragma once
// A template text with tags "<#Name>" or "<#Name params>"; producing copies the template and
// replaces every tag by what the tag handler returns for it. Parameters reach the handler
// as "name=value" items, values without their quotes.

#include <QByteArray>
#include <QStringList>

#include <functional>

class TPageProducer {
public:
    // (tag name, parameters) -> replacement text.
    using TTagHandler = std::function<QByteArray(const QByteArray& tag, const QStringList& params)>;

    QByteArray HTMLDoc;       // the template
    TTagHandler OnHTMLTag;    // without a handler every tag is replaced by nothing

    QByteArray Content() const;
};

// The parameter text of a tag split into "name=value" items: items are separated by blanks
// and line breaks; a double- or single-quoted value may hold blanks and loses its quotes.
QStringList ParseTagParams(const QByteArray& text);
