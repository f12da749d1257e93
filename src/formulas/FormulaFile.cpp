// Reader and writer of formula files.

#include "FormulaFile.h"
#include "XmlErrorText.h"

#include "ColorFormula.h"
#include "BoundedRead.h"
#include "SafeFile.h"

#include <QFile>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

namespace {

// A keyword's position is its TFormulaBase value: Base returns the index it matched and Keyword
// indexes by the value, so reader and writer share this one mapping and its order must follow the
// enum.
constexpr const char* BaseKeywords[] = {"None", "BaseColor", "PreviousColor"};

// --- reading ---------------------------------------------------------------------------

class TFormulaReader {
public:
    TFormulaReader(TColorFormulaList& list, QStringList* messages) : FList(list), FMessages(messages) {}

    bool Read(const QByteArray& data);

private:
    void StartElement(const QXmlStreamReader& xml);
    void EndElement(QStringView name);
    void ReadColor();
    void ReadFormula();
    void Fail();
    void Message(const QString& text)
    {
        if (FMessages)
            FMessages->append(text);
    }

    // The attributes of the element being started, looked up by name without regard to
    // letter case; the first match wins.
    std::optional<QString> Attribute(QStringView name) const;
    // A missing attribute reads as an empty string.
    QString Text(QStringView name) const { return Attribute(name).value_or(QString()); }
    // Throws EFormulaReadError unless the attribute holds a whole number: "12" gives 12, while a
    // missing attribute, "" or "1.5" throws.
    int Integer(QStringView name) const;
    // The value must equal a keyword exactly, letter case included, even though the attribute's
    // name is matched without case: "BaseColor" gives index 1, "basecolor" throws.
    TFormulaBase Base(QStringView name) const;

    TColorFormulaList& FList;
    QStringList* FMessages;
    std::vector<std::pair<QString, QString>> FAttributes;
    QString FText;              // text content of the Description being read
    bool FInDescription = false;
    // The formula being assembled: ReadFormula sets its header, ReadColor appends elements, and
    // EndElement copies it into the list and clears it.
    TColorFormula FWorking;
    // Stays false after the first failure, so Fail and its message happen at most once per Read:
    // ReadColor and ReadFormula, the only sources of the caught throw, run only while it is true,
    // and EndElement returns early.
    bool FOk = true;
    int FVersion = 1;
};

std::optional<QString> TFormulaReader::Attribute(QStringView name) const
{
    for (const auto& [n, v] : FAttributes)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return std::nullopt;
}

int TFormulaReader::Integer(QStringView name) const
{
    bool ok = false;
    const int v = Text(name).toInt(&ok);
    if (!ok)
        throw EFormulaReadError(FormulaErrorText.toStdString());
    return v;
}

TFormulaBase TFormulaReader::Base(QStringView name) const
{
    const QString keyword = Text(name);
    for (int i = 0; i < 3; ++i)
        if (keyword == QLatin1String(BaseKeywords[i]))
            return static_cast<TFormulaBase>(i);
    throw EFormulaReadError(FormulaErrorText.toStdString());
}

void TFormulaReader::ReadColor()
{
    // A null element fails the formula like a bad attribute. The element is appended before its
    // attributes are checked, so a throw below leaves it half filled in FWorking; that formula
    // never reaches the list, since EndElement stores nothing once FOk is false.
    TColorFormulaElmt* e = FWorking.AddElement();
    if (!e)
        throw EFormulaReadError(FormulaErrorText.toStdString());
    e->SetTitle(Text(u"Title"));
    e->SetId(Text(u"Id"));
    e->SetLink(Text(u"Link"));
    e->HueBase = Base(u"HueBase");
    e->SatBase = Base(u"SatBase");
    e->BrtBase = Base(u"BrtBase");
    e->HueVal = Integer(u"HueVal");
    e->SatVal = Integer(u"SatVal");
    e->BrtVal = Integer(u"BrtVal");
    e->HueMin = Integer(u"HueMin");
    e->SatMin = Integer(u"SatMin");
    e->BrtMin = Integer(u"BrtMin");
    e->HueMax = Integer(u"HueMax");
    e->SatMax = Integer(u"SatMax");
    e->BrtMax = Integer(u"BrtMax");
    // Only the exact text "Yes" sets the flag; "yes", "No" or a missing attribute all clear it.
    e->SatInv = Text(u"SatInv") == QLatin1String("Yes");
    e->BrtInv = Text(u"BrtInv") == QLatin1String("Yes");
    FAttributes.clear();
}

void TFormulaReader::ReadFormula()
{
    // A formula without a Description element has none, rather than the one before it.
    FWorking.Description.clear();
    FWorking.Title = Text(u"Title");
    bool ok = false;
    const int pattern = Text(u"Pattern").toInt(&ok);
    // A missing or non-numeric Pattern falls back to 1 instead of failing: Pattern="x" gives 1.
    FWorking.Pattern = ok ? pattern : 1;
    // Ctls, unlike Pattern, must be present; an empty value still counts as present and goes to
    // SetCtlsText.
    const std::optional<QString> ctls = Attribute(u"Ctls");
    if (!ctls)
        throw EFormulaReadError(FormulaErrorText.toStdString());
    FWorking.SetCtlsText(*ctls);
    FAttributes.clear();
}

void TFormulaReader::Fail()
{
    FOk = false;
    Message(FormulaReadErrorMessage);
}

void TFormulaReader::StartElement(const QXmlStreamReader& xml)
{
    // Each element is read from its own attributes only: those of the root, of a
    // description or of an unknown element never stand in for a formula's or a colour's.
    FAttributes.clear();
    for (const QXmlStreamAttribute& a : xml.attributes())
        FAttributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
    const QStringView name = xml.qualifiedName();
    // Description is flagged before the FOk checks, so its text is still gathered after a failure;
    // EndElement stores it only while FOk holds.
    if (name == u"Description") {
        FInDescription = true;
        FText.clear();
    }
    try {
        if (name == u"Color") {
            if (FOk)
                ReadColor();
        } else if (name == u"Formula") {
            if (FOk)
                ReadFormula();
        } else if (name == u"FileFormat") {
            bool ok = false;
            const int version = Text(u"Version").toInt(&ok);
            FVersion = ok ? version : 1;
            FAttributes.clear();
        }
    } catch (const EFormulaReadError&) {
        Fail();
    }
}

void TFormulaReader::EndElement(QStringView name)
{
    if (name == u"Description")
        FInDescription = false;
    if (!FOk)
        return;
    if (name == u"Description") {
        // The last Description inside a formula wins; one placed before its Formula start tag is
        // erased by ReadFormula.
        FWorking.Description = FText;
        FText.clear();
    } else if (name == u"Formula") {
        TColorFormula* f = FList.Add();
        if (!f) {
            // The list is full: the rest of the file is skipped like an unreadable formula.
            Fail();
            return;
        }
        f->Assign(FWorking);
        FWorking.Clear();
    }
}

// Streams the XML once: StartElement builds Color and Formula content into FWorking, EndElement
// moves each finished formula into FList, and Description text gathers in FText. The result is
// false only for an XML error, the depth limit included; an unreadable formula only adds a message
// and stops later formulas, so callers needing the whole file must check the messages too.
bool TFormulaReader::Read(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    // Depth counts open elements, the root being 1; the 65th nested level raises an error, which
    // also makes atEnd true and ends the loop.
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxFormulaFileDepth) {
                xml.raiseError(QStringLiteral("Elements nested too deeply"));
                break;
            }
            StartElement(xml);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            EndElement(xml.qualifiedName());
            break;
        case QXmlStreamReader::Characters:
            // Text can come in several Characters tokens, for example a CDATA section next to
            // plain text, so it is appended rather than assigned.
            if (FInDescription)
                FText += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        Message(XmlErrorText(xml));
        return false;
    }
    return true;
}

// The XML parser checks every attribute of an element against all earlier ones, which
// takes quadratic time: a single tag with tens of thousands of attributes would stall the
// program. This linear scan counts the attributes of each tag (outside comments,
// processing instructions, CDATA sections and quoted values) so such files are refused
// before parsing.
bool HasOversizedTag(const QByteArray& data)
{
    enum { Text, Tag, Quoted } state = Text;
    char quote = 0;
    int attributes = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        switch (state) {
        case Text:
            if (c != '<')
                break;
            // A comment, CDATA section or processing instruction is skipped whole, with i placed
            // on its final '>' so the loop's ++i lands just after it: for "<!--x-->" at 0, "-->"
            // is found at 5 and i becomes 7. An unterminated one skips to the end of the data.
            if (QByteArrayView(data).sliced(i).startsWith("<!--")) {
                const qsizetype end = data.indexOf("-->", i + 4);
                i = end < 0 ? n : end + 2;
            } else if (QByteArrayView(data).sliced(i).startsWith("<![CDATA[")) {
                const qsizetype end = data.indexOf("]]>", i + 9);
                i = end < 0 ? n : end + 2;
            } else if (QByteArrayView(data).sliced(i).startsWith("<?")) {
                const qsizetype end = data.indexOf("?>", i + 2);
                i = end < 0 ? n : end + 1;
            } else {
                state = Tag;
                attributes = 0;
            }
            break;
        case Tag:
            if (c == '"' || c == '\'') {
                state = Quoted;
                quote = c;
            } else if (c == '=') {
                // Each '=' outside quotes counts as one attribute; the 65th in one tag refuses the
                // file at once.
                if (++attributes > MaxFormulaFileAttributes)
                    return true;
            } else if (c == '>') {
                state = Text;
            }
            break;
        // Only the quote that opened the value closes it, so '=', '>' and the other quote inside a
        // value are not counted.
        case Quoted:
            if (c == quote)
                state = Tag;
            break;
        }
    }
    return false;
}

// --- writing ---------------------------------------------------------------------------

// Characters XML 1.0 cannot carry at all are dropped, so that a saved file always reads back.
bool IsXmlChar(char32_t c)
{
    // Surrogate code points (0xD800 to 0xDFFF) and 0xFFFE, 0xFFFF fall outside every range and are
    // dropped.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Escapes for an attribute value (inAttribute) or element text. Everything above 127
// becomes a decimal character reference, so the file is plain ASCII.
QByteArray Escape(const QString& value, bool inAttribute)
{
    QByteArray out;
    // A newline in element text is written as CR LF, which the parser turns back into one newline;
    // in an attribute it becomes a reference, like a tab, because a parser replaces literal
    // whitespace in attribute values with spaces. A CR is always a reference, since line-end
    // handling would turn a literal one into a newline. U+00E9 becomes "&#233;".
    for (char32_t c : value.toUcs4()) {
        if (!IsXmlChar(c))
            continue;
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += inAttribute ? "&quot;" : "\""; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += inAttribute ? "&#10;" : "\r\n"; break;
        case '\t': out += inAttribute ? "&#9;" : "\t"; break;
        default:
            if (c > 127)
                out += "&#" + QByteArray::number(static_cast<uint>(c)) + ';';
            else
                out += static_cast<char>(c);
        }
    }
    return out;
}

// Collects the file line by line: two spaces of indent per level and a CR LF after each line, so
// level 2 gives four leading spaces.
class TXmlLines {
public:
    void Line(int level, const QByteArray& text) { FData += QByteArray(2 * level, ' ') + text + "\r\n"; }
    static QByteArray Attr(const char* name, const QString& value)
    {
        return QByteArray(" ") + name + "=\"" + Escape(value, true) + '"';
    }
    static QByteArray Attr(const char* name, int value) { return Attr(name, QString::number(value)); }
    QByteArray Data() const { return FData; }

private:
    QByteArray FData;
};

QString Keyword(TFormulaBase base) { return QLatin1String(BaseKeywords[static_cast<int>(base)]); }
QString YesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

} // namespace


// Without merge the list is emptied first, before any check, so a refused file leaves it empty;
// with merge the file's formulas are appended after the existing ones until Add gives null.
bool TColorFormulaList::LoadFromData(const QByteArray& data, bool merge, QStringList* messages)
{
    if (!merge)
        Clear();
    if (data.size() > MaxFormulaFileSize || HasOversizedTag(data)) {
        if (messages)
            messages->append(FormulaParseFailedMessage);
        return false;
    }
    TFormulaReader reader(*this, messages);
    return reader.Read(data);
}

bool TColorFormulaList::LoadFromFile(const QString& fileName, bool merge, QStringList* messages)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unopenable file is handled like a refused one: cleared unless merging, and the same
        // message.
        if (!merge)
            Clear();
        if (messages)
            messages->append(FormulaParseFailedMessage);
        return false;
    }
    return LoadFromData(ReadAtMost(file, MaxFormulaFileSize), merge, messages);
}

QByteArray TColorFormulaList::SaveToData() const
{
    using X = TXmlLines;
    X xml;
    xml.Line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    xml.Line(0, "<ColorFormulas>");
    xml.Line(1, "<FileFormat" + X::Attr("Version", 1) + "/>");
    for (int i = 0; i < Count(); ++i) {
        const TColorFormula* f = Items(i);
        xml.Line(1, "<Formula" + X::Attr("Title", f->Title) + X::Attr("Pattern", f->Pattern)
                        + X::Attr("Ctls", f->CtlsText()) + ">");
        xml.Line(2, "<Description>" + Escape(f->Description, false) + "</Description>");
        for (int k = 0; k < f->ElementCount(); ++k) {
            const TColorFormulaElmt* e = f->Elements(k);
            xml.Line(2, "<Color" + X::Attr("Title", e->Title()) + X::Attr("Id", e->Id()) + X::Attr("Link", e->Link())
                            + X::Attr("HueBase", Keyword(e->HueBase)) + X::Attr("SatBase", Keyword(e->SatBase))
                            + X::Attr("BrtBase", Keyword(e->BrtBase)) + X::Attr("HueVal", e->HueVal)
                            + X::Attr("SatVal", e->SatVal) + X::Attr("BrtVal", e->BrtVal)
                            + X::Attr("HueMin", e->HueMin) + X::Attr("SatMin", e->SatMin)
                            + X::Attr("BrtMin", e->BrtMin) + X::Attr("HueMax", e->HueMax)
                            + X::Attr("SatMax", e->SatMax) + X::Attr("BrtMax", e->BrtMax)
                            + X::Attr("SatInv", YesNo(e->SatInv)) + X::Attr("BrtInv", YesNo(e->BrtInv)) + "/>");
        }
        xml.Line(1, "</Formula>");
    }
    xml.Line(0, "</ColorFormulas>");
    return xml.Data();
}

void TColorFormulaList::SaveToFile(const QString& fileName) const
{
    SafeWriteFile(fileName, SaveToData());
}
