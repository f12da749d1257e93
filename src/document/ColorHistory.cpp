#include "ColorHistory.h"

#include "ColorText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

void TColorHistory::SetUndoSteps(int value)
{
    value = std::max(1, value);
    if (value == FUndoSteps)
        return;
    FUndoSteps = value;
    const int excess = Count() - FUndoSteps;
    if (excess <= 0)
        return;
    FEntries.erase(FEntries.begin(), FEntries.begin() + excess);
    FPosition = FPosition - excess < 0 ? 0 : FPosition - excess;
}

const TRichColorList& TColorHistory::Entries(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return *FEntries[static_cast<size_t>(index)];
}

TRichColorList* TColorHistory::NewEntry()
{
    FEntries.erase(FEntries.begin() + (FPosition + 1), FEntries.end());
    FEntries.push_back(std::make_unique<TRichColorList>());
    FPosition = Count() - 1;
    while (Count() > FUndoSteps) {
        FEntries.erase(FEntries.begin());
        --FPosition;
    }
    return FEntries.back().get();
}

TRichColorList* TColorHistory::Undo()
{
    if (!CanUndo())
        return nullptr;
    --FPosition;
    return FEntries[static_cast<size_t>(FPosition)].get();
}

TRichColorList* TColorHistory::Redo()
{
    if (!CanRedo())
        return nullptr;
    ++FPosition;
    return FEntries[static_cast<size_t>(FPosition)].get();
}

void TColorHistory::Clear()
{
    FEntries.clear();
    FPosition = -1;
}

void TColorHistory::SetPosition(int value)
{
    // A stored position outside the entries read so far names the nearest one that exists;
    // -1 only stands for an empty history (below 0 with entries, the next change would
    // drop them all).
    FPosition = Count() == 0 ? -1 : std::clamp(value, 0, Count() - 1);
}

namespace {

// A decimal integer as the history file stores it; anything else stops the load.
int DecimalValue(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
    return v;
}

} // namespace

TReadReport TColorHistory::LoadFromFile(const QString& fileName)
{
    // The history is replaced once the file could be opened: one that cannot be opened
    // leaves it as it was.
    bool started = false;
    auto start = [&] {
        if (!started)
            Clear();
        started = true;
    };
    std::vector<TColor> working;
    // Attributes collect from element starts and are dropped at every element end, so an
    // end tag sees the attributes of its own start (and of open parents).
    std::vector<std::pair<QString, QString>> attributes;
    auto lookup = [&](const QString& name) {
        for (const auto& [key, value] : attributes)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return QString();
    };
    bool definitionFailed = false;
    TReadReport report = ReadXmlFile(fileName, [&](QXmlStreamReader& r) {
        start();
        if (r.tokenType() == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute& a : r.attributes())
                attributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
            return;
        }
        if (r.tokenType() != QXmlStreamReader::EndElement)
            return;
        const QStringView name = r.qualifiedName();
        if (name.compare(u"HistoryElement", Qt::CaseInsensitive) == 0) {
            TRichColorList* entry = NewEntry();
            for (TColor c : working)
                entry->AddColor(c);
            working.clear();
        } else if (name.compare(u"Color", Qt::CaseInsensitive) == 0) {
            try {
                working.push_back(HexToColor(lookup(QStringLiteral("Hex")), clSilver));
            } catch (const std::bad_alloc&) {
                definitionFailed = true;
            }
        } else if (name.compare(u"Current", Qt::CaseInsensitive) == 0) {
            SetPosition(DecimalValue(lookup(QStringLiteral("Position"))));
        }
        attributes.clear();
    });
    start();  // a file that failed before its first token still counts as read
    if (definitionFailed)
        NoteColorDefinitionFailure(report);
    return report;
}

bool TColorHistory::SaveToFile(const QString& fileName) const
{
    try {
        WriteXmlFile(fileName, [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("TintoraHistory"));
            w.writeEmptyElement(QStringLiteral("FileFormat"));
            w.writeAttribute(QStringLiteral("Version"), QStringLiteral("1"));
            for (int i = 0; i < Count(); ++i) {
                w.writeStartElement(QStringLiteral("HistoryElement"));
                w.writeAttribute(QStringLiteral("Id"), QString::number(i));
                for (TColor c : FEntries[static_cast<size_t>(i)]->Colors()) {
                    w.writeEmptyElement(QStringLiteral("Color"));
                    w.writeAttribute(QStringLiteral("Hex"), HexValueText(c, false));
                }
                w.writeEndElement();
            }
            w.writeEmptyElement(QStringLiteral("Current"));
            w.writeAttribute(QStringLiteral("Position"), QString::number(FPosition));
            w.writeEndElement();
        });
        return true;
    } catch (const EFileError&) {
        return false;
    }
}
