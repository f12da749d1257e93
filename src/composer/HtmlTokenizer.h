#pragma once
// A small HTML tokenizer for the composer's templates. It yields spans of the input; a
// caller that changes nothing writes a token's span back unchanged, so untouched bytes
// come out exactly as they stood. It reads any bytes: an unclosed tag, comment or quote
// at the end of the input becomes text, and every step consumes input, so it never hangs.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

enum class THtmlTokenKind {
    Text,     // character data, or markup that was not closed before the end
    StartTag, // <name attributes> or <name ... />
    EndTag,   // </name>
    Comment,  // <!-- ... -->
    Markup    // <!DOCTYPE ...>, <?...?> and other <! ... > declarations
};

struct THtmlAttribute {
    QByteArray Name;      // as written
    QByteArray Value;     // without quotes, entities not decoded
    bool HasValue = false;
};

struct THtmlToken {
    THtmlTokenKind Kind = THtmlTokenKind::Text;
    qsizetype Begin = 0; // the token's bytes are input[Begin, End)
    qsizetype End = 0;
    QByteArray Name;     // tag name as written (tags only)
    std::vector<THtmlAttribute> Attributes;
    bool SelfClosing = false;

    // Name compared without regard to letter case.
    bool Is(const char* name) const;
    // The first attribute of that name (any letter case), or nullptr.
    const THtmlAttribute* Attribute(const char* name) const;
    // Its value, or an empty text.
    QByteArray Value(const char* name) const;
    // Replaces the value of the attribute (any letter case) or appends it.
    void SetAttribute(const char* name, const QByteArray& value);
};

class THtmlTokenizer {
public:
    explicit THtmlTokenizer(QByteArrayView input) : FInput(input) {}

    // The next token; false at the end of the input. The contents of SCRIPT, STYLE,
    // TITLE and TEXTAREA come back as one text token.
    bool Next(THtmlToken& token);

private:
    bool ReadTag(THtmlToken& token);
    void ReadText(THtmlToken& token);
    bool ReadUntil(THtmlToken& token, QByteArrayView terminator, THtmlTokenKind kind);
    void ReadRawText(THtmlToken& token);

    QByteArrayView FInput;
    qsizetype FPos = 0;
    QByteArray FRawTextEnd; // the element whose contents are read as raw text, lower case
};

// A start tag rebuilt from the token: its name, each attribute as name="value" (a
// double quote inside a value written as &quot;), " /" when self-closing.
QByteArray WriteStartTag(const THtmlToken& token);
// Text with &, <, > and " written as entities.
QByteArray HtmlEscape(const QString& text);
