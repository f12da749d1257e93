/*
 * Splits template bytes into text, tag, comment and declaration tokens, each a [Begin, End) span
 * of the input, and rebuilds start tags as text. Next chooses a reader from the bytes at FPos, and
 * each reader moves FPos past its token. ReadTag parses the name and attributes; for a SCRIPT,
 * STYLE, TITLE or TEXTAREA start tag it sets FRawTextEnd, so the next call reads everything up to
 * the matching end tag as one text token through ReadRawText.
 */
#include "HtmlTokenizer.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A name stops at '/', so "<br/>" gives the name "br".
bool IsNameEnd(char c) { return IsSpace(c) || c == '>' || c == '/'; }

bool SameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Elements whose contents are raw text up to their end tag.
bool IsRawTextElement(QByteArrayView name)
{
    return SameName(name, "script") || SameName(name, "style") || SameName(name, "title")
        || SameName(name, "textarea");
}

} // namespace

bool THtmlToken::Is(const char* name) const { return SameName(Name, name); }

const THtmlAttribute* THtmlToken::Attribute(const char* name) const
{
    for (const THtmlAttribute& a : Attributes)
        if (SameName(a.Name, name))
            return &a;
    return nullptr;
}

QByteArray THtmlToken::Value(const char* name) const
{
    const THtmlAttribute* a = Attribute(name);
    return a ? a->Value : QByteArray();
}

void THtmlToken::SetAttribute(const char* name, const QByteArray& value)
{
    for (THtmlAttribute& a : Attributes)
        if (SameName(a.Name, name)) {
            a.Value = value;
            a.HasValue = true;
            return;
        }
    Attributes.push_back({QByteArray(name), value, true});
}

bool THtmlTokenizer::Next(THtmlToken& token)
{
    // Resetting the token keeps the previous token's name and attributes from carrying over.
    token = THtmlToken();
    const qsizetype n = FInput.size();
    if (FPos >= n)
        return false;
    token.Begin = FPos;
    // Empty contents such as "<title></title>" yield no empty token; the end tag is read from the
    // same position instead.
    if (!FRawTextEnd.isEmpty()) {
        ReadRawText(token);
        if (token.End > token.Begin)
            return true;
        token = THtmlToken();
        token.Begin = FPos;
    }
    // A '<' as the last byte is read as text by ReadText.
    if (FInput[FPos] == '<' && FPos + 1 < n) {
        const char c = FInput[FPos + 1];
        if (c == '!' && FInput.sliced(FPos).startsWith("<!--")) {
            if (ReadUntil(token, "-->", THtmlTokenKind::Comment))
                return true;
        } else if (c == '!' || c == '?') {
            if (ReadUntil(token, ">", THtmlTokenKind::Markup))
                return true;
        } else if (IsLetter(c) || (c == '/' && FPos + 2 < n && IsLetter(FInput[FPos + 2]))) {
            if (ReadTag(token))
                return true;
        } else {
            ReadText(token);
            return true;
        }
        // Not closed before the end of the input: the rest is text.
        token = THtmlToken();
        token.Begin = FPos;
        token.End = n;
        FPos = n;
        return true;
    }
    ReadText(token);
    return true;
}

void THtmlTokenizer::ReadText(THtmlToken& token)
{
    // At least one byte, then up to the next "<".
    qsizetype p = FPos + 1;
    const qsizetype next = FInput.indexOf('<', p);
    p = next < 0 ? FInput.size() : next;
    token.Kind = THtmlTokenKind::Text;
    token.End = p;
    FPos = p;
}

bool THtmlTokenizer::ReadUntil(THtmlToken& token, QByteArrayView terminator, THtmlTokenKind kind)
{
    // The search starts past "<!" or "<?". For "<!-->", the terminator is found at 2, giving End 5
    // and a one-token comment.
    const qsizetype at = FInput.indexOf(terminator, FPos + 2);
    if (at < 0)
        return false;
    token.Kind = kind;
    token.End = at + terminator.size();
    FPos = token.End;
    return true;
}

void THtmlTokenizer::ReadRawText(THtmlToken& token)
{
    // Up to "</name" followed by a name end, or to the end of the input.
    const qsizetype n = FInput.size();
    const qsizetype len = FRawTextEnd.size();
    // The name must match in any letter case and be followed by a name end, so "</scripts" does
    // not end SCRIPT. FRawTextEnd is cleared whether a match is found or not.
    qsizetype at = FInput.indexOf("</", FPos);
    while (at >= 0) {
        const qsizetype after = at + 2 + len;
        if (after <= n && SameName(FInput.sliced(at + 2, len), FRawTextEnd)
            && (after == n || IsNameEnd(FInput[after])))
            break;
        at = FInput.indexOf("</", at + 1);
    }
    FRawTextEnd.clear();
    token.Kind = THtmlTokenKind::Text;
    token.End = at < 0 ? n : at;
    FPos = token.End;
}

bool THtmlTokenizer::ReadTag(THtmlToken& token)
{
    const qsizetype n = FInput.size();
    qsizetype p = FPos + 1;
    // FPos + 1 is in range because Next checked it before calling ReadTag.
    const bool endTag = FInput[p] == '/';
    if (endTag)
        ++p;
    const qsizetype nameStart = p;
    while (p < n && !IsNameEnd(FInput[p]))
        ++p;
    token.Name = FInput.sliced(nameStart, p - nameStart).toByteArray();
    // Attributes, up to ">" outside quotes.
    while (true) {
        // Slashes between attributes are skipped, so both "<br/>" and "<a / href=x>" parse.
        while (p < n && (IsSpace(FInput[p]) || FInput[p] == '/'))
            ++p;
        // Input that ends before '>' fails the tag, and Next turns the rest into text.
        if (p >= n)
            return false;
        if (FInput[p] == '>')
            break;
        const qsizetype attrStart = p;
        while (p < n && !IsSpace(FInput[p]) && FInput[p] != '>' && FInput[p] != '=' && FInput[p] != '/')
            ++p;
        if (p == attrStart) {
            ++p; // a lone "=": skip it so that the loop always moves on
            continue;
        }
        THtmlAttribute attr;
        attr.Name = FInput.sliced(attrStart, p - attrStart).toByteArray();
        qsizetype q = p;
        while (q < n && IsSpace(FInput[q]))
            ++q;
        // An attribute without '=' keeps HasValue false and is written back bare.
        if (q < n && FInput[q] == '=') {
            ++q;
            while (q < n && IsSpace(FInput[q]))
                ++q;
            if (q >= n)
                return false;
            attr.HasValue = true;
            const char quote = FInput[q];
            // An unclosed quote fails the whole tag.
            if (quote == '"' || quote == '\'') {
                const qsizetype close = FInput.indexOf(quote, q + 1);
                if (close < 0)
                    return false;
                attr.Value = FInput.sliced(q + 1, close - q - 1).toByteArray();
                p = close + 1;
            } else {
                const qsizetype valueStart = q;
                while (q < n && !IsSpace(FInput[q]) && FInput[q] != '>')
                    ++q;
                attr.Value = FInput.sliced(valueStart, q - valueStart).toByteArray();
                p = q;
            }
        }
        // End-tag attributes are parsed only to skip them.
        if (!endTag)
            token.Attributes.push_back(std::move(attr));
    }
    token.Kind = endTag ? THtmlTokenKind::EndTag : THtmlTokenKind::StartTag;
    // A tag is self-closing when the byte before '>' is '/'.
    token.SelfClosing = !endTag && p > FPos && FInput[p - 1] == '/';
    token.End = p + 1;
    FPos = token.End;
    // Self-closing tags such as "<title/>" do not start raw text.
    if (!endTag && !token.SelfClosing && IsRawTextElement(token.Name))
        FRawTextEnd = token.Name.toLower();
    return true;
}

QByteArray WriteStartTag(const THtmlToken& token)
{
    // Valueless attributes are written bare. Spacing and quote style are rebuilt, not copied.
    QByteArray out = "<" + token.Name;
    for (const THtmlAttribute& a : token.Attributes) {
        out += ' ';
        out += a.Name;
        if (a.HasValue) {
            QByteArray v = a.Value;
            v.replace('"', "&quot;");
            out += "=\"" + v + '"';
        }
    }
    if (token.SelfClosing)
        out += " /";
    out += '>';
    return out;
}

QByteArray HtmlEscape(const QString& text)
{
    // Escapes &, <, > and " with QString::toHtmlEscaped and then encodes the result as UTF-8.
    return text.toHtmlEscaped().toUtf8();
}
