/*
 * Builds colour mapping slots from tag attributes and resolves names to slot indices. A name is
 * matched first against the mapping ids, then through the aliases, with both comparisons ignoring
 * case.
 */
#include "ColorMapping.h"

#include "ColorText.h"
#include "HtmlTokenizer.h"

#include <QStringList>

namespace {
// Reads the attribute value as UTF-8 and trims surrounding white space.
QString Text(const THtmlToken& tag, const char* name)
{
    return QString::fromUtf8(tag.Value(name)).trimmed();
}
} // namespace

void TColorMappings::Clear()
{
    Slots.clear();
    Aliases.clear();
}

TColorMapping& TColorMappings::AddFromTag(const THtmlToken& tag)
{
    TColorMapping m;
    m.MappingId = Text(tag, "ID");
    m.Title = Text(tag, "LABEL");
    m.Caption = Text(tag, "TITLE");
    // A missing or unparsable DEFAULT gives silver, and the current colour starts equal to the
    // default.
    m.DefaultColor = HexToColor(Text(tag, "DEFAULT"), clSilver);
    m.Color = m.DefaultColor;
    m.CssProperty = Text(tag, "CSSPROPERTY");
    m.FormulaId = Text(tag, "FORMULAID");
    // Without its own formula id, a mapping uses its mapping id.
    if (m.FormulaId.isEmpty())
        m.FormulaId = m.MappingId;
    // The aliases are comma-separated, and each is trimmed; parts that are empty after trimming
    // are dropped by AddAlias. Aliases store the mapping id rather than an index, so they resolve
    // through the id.
    for (const QString& alias : Text(tag, "ALIAS").split(QLatin1Char(','), Qt::SkipEmptyParts))
        AddAlias(alias.trimmed(), m.MappingId);
    Slots.push_back(m);
    return Slots.back();
}

void TColorMappings::AddAlias(const QString& alias, const QString& mappingId)
{
    if (!alias.isEmpty())
        Aliases.emplace_back(alias, mappingId);
}

int TColorMappings::IndexOf(const QString& name) const
{
    const auto slotOf = [this](const QString& id) {
        for (size_t i = 0; i < Slots.size(); ++i)
            if (Slots[i].MappingId.compare(id, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    };
    if (name.isEmpty())
        return -1;
    // A direct id match wins over any alias; if ids repeat, the first slot is returned.
    const int direct = slotOf(name);
    if (direct >= 0)
        return direct;
    // Aliases are tried in insertion order, and an alias whose target id has no slot is skipped so
    // that later aliases can still match.
    for (const auto& [alias, target] : Aliases)
        if (alias.compare(name, Qt::CaseInsensitive) == 0) {
            const int i = slotOf(target);
            if (i >= 0)
                return i;
        }
    return -1;
}
