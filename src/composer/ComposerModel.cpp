/*
 * Loads a template into colour slots and renders it back into a page. LoadTemplate reads the
 * template's colour-link and alias tags into the slots, loads its formula file and either links
 * each slot to the selected formula or gives it a source colour by position. After that, a slot's
 * colour comes from the formula evaluated at the base colour, from an index into the source
 * colours, or from a fixed colour set by the user. StoreFormula writes those choices back into the
 * formula file. RenderText re-reads the template, streams its tokens and writes the style sheet
 * and copied files; preview writes are tracked in FTemporaryFiles and FCopied until
 * DeleteTemporaryFiles.
 */
#include "ComposerModel.h"

#include "ColorText.h"
#include "HSLUtils.h"
#include "HtmlTokenizer.h"
#include "MatchingColors.h"
#include "SpacerGif.h"
#include "StyleSheet.h"
#include "TemplatePaths.h"
#include "TemplateTags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace {

// The size is checked before opening, so an oversized file is never read. A missing file passes
// the size check and then fails to open, so ok ends up false either way.
QByteArray ReadTemplateFile(const QString& fileName, bool& ok)
{
    QFile file(fileName);
    ok = file.size() <= MaxTemplateSize && file.open(QIODevice::ReadOnly);
    return ok ? file.readAll() : QByteArray();
}

// Trims surrounding blanks so that attribute values written as " bg " still match slot names and
// file references.
QString Utf8(const QByteArray& bytes) { return QString::fromUtf8(bytes).trimmed(); }

// Every attribute gets a value, which WriteStartTag double-quotes. For example, Element("meta",
// {{"name", "Generator"}}) gives <meta name="Generator">.
QByteArray Element(const char* name, std::initializer_list<std::pair<const char*, QByteArray>> attributes)
{
    THtmlToken t;
    t.Name = name;
    for (const auto& [n, v] : attributes)
        t.Attributes.push_back({QByteArray(n), v, true});
    return WriteStartTag(t);
}

// Leading lines without any character but blanks are removed.
QByteArray WithoutLeadingEmptyLines(const QByteArray& text)
{
    // Example: "\n  \n<html>" skips both blank lines and returns "<html>". A last line without a
    // newline is always kept, even when blank, because the loop stops once no '\n' is left.
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype eol = text.indexOf('\n', start);
        if (eol < 0)
            break;
        const QByteArray line = text.mid(start, eol - start);
        if (!line.trimmed().isEmpty())
            break;
        start = eol + 1;
    }
    return text.mid(start);
}

void WriteFile(const QString& fileName, const QByteArray& data)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file unchanged. The message carries the error text of whichever
    // step failed.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2")
                                     .arg(QDir::toNativeSeparators(fileName), file.errorString())
                                     .toStdString());
}

} // namespace

TComposerModel::~TComposerModel() { DeleteTemporaryFiles(); }

QString TComposerModel::TemplateFolder() const { return QFileInfo(FTemplate.FileName).absolutePath(); }

bool TComposerModel::LoadTemplate(const TTemplateInfo& info, QStringList* messages)
{
    bool ok = false;
    const QByteArray data = ReadTemplateFile(info.FileName, ok);
    if (!ok)
        return false;
    // The model's state is replaced only after the read has succeeded, so a failed load keeps the
    // previous template, slots and formulas.
    FTemplate = info;
    Mappings.Clear();
    // A template without a base colour keeps the current one.
    if (info.HasBaseColor)
        FBaseColor = info.BaseColor;
    Formulas.Clear();
    if (!info.FormulaFile.isEmpty())
        Formulas.LoadFromFile(info.FormulaFile, false, messages);
    // Every loaded formula gets TransferMode, as StoreFormula also gives to a new copy.
    for (int i = 0; i < Formulas.Count(); ++i)
        Formulas.Items(i)->TransferMode = true;
    FFormulaIndex = Formulas.Count() > 0 ? 0 : -1;

    // Only start tags matter. Colour-link tags append slots in document order, and alias tags add
    // alias-to-target pairs with their ID and VALUE trimmed.
    THtmlTokenizer tokens(data);
    THtmlToken t;
    while (tokens.Next(t)) {
        if (t.Kind != THtmlTokenKind::StartTag)
            continue;
        const TTemplateTag tag = TemplateTagOf(t);
        if (tag == TTemplateTag::ColorLink)
            Mappings.AddFromTag(t);
        else if (tag == TTemplateTag::LinkAlias)
            Mappings.AddAlias(Utf8(t.Value("ID")), Utf8(t.Value("VALUE")));
    }
    // Linking waits until every slot is read. Without the formula source, slot i takes source
    // colour i; slots past the end of the source colours keep the colour they already have.
    LinkSlots();
    if (FSource == skFormula)
        ApplyFormulaColors();
    else
        AssignSourceByPosition();
    return true;
}

void TComposerModel::SelectFormula(int index)
{
    // An index the list has no formula for deselects (-1). ApplyFormulaColors then returns at
    // once, so the slots keep their colours while LinkSlots has already marked them unlinked.
    FFormulaIndex = Formulas.Items(index) ? index : -1;
    LinkSlots();
    ApplyFormulaColors();
}

void TComposerModel::SetBaseColor(TColor c)
{
    FBaseColor = c;
    // Under another source the new base colour is only stored and takes effect once the formula
    // source is chosen again.
    if (FSource == skFormula)
        ApplyFormulaColors();
}

void TComposerModel::SetSource(TSourceKind kind, const std::vector<TColor>& colors)
{
    // With the formula source, FSourceColors is replaced by the formula's element colours when a
    // formula is selected. Otherwise SetSourceColors stores the list again and recolours the
    // slots.
    FSource = kind;
    FSourceColors = colors;
    if (kind == skFormula)
        ApplyFormulaColors();
    else
        SetSourceColors(colors);
}

void TComposerModel::SetSourceColors(const std::vector<TColor>& colors)
{
    FSourceColors = colors;
    if (FSource == skFormula)
        return;
    // A slot whose SourceIndex lies past the new list keeps both its colour and its index. For
    // example, index 5 against 4 colours stays unchanged, and takes colour 5 once a later list is
    // long enough.
    for (TColorMapping& m : Mappings.Slots)
        if (m.SourceIndex >= 0 && m.SourceIndex < static_cast<int>(colors.size()))
            m.Color = colors[static_cast<size_t>(m.SourceIndex)];
}

void TComposerModel::AssignSourceByPosition()
{
    // Example: 3 slots and 2 colours; slots 0 and 1 take colours 0 and 1, while slot 2 gets
    // SourceIndex -1 and keeps its colour.
    for (size_t i = 0; i < Mappings.Slots.size(); ++i) {
        TColorMapping& m = Mappings.Slots[i];
        m.SourceIndex = i < FSourceColors.size() ? static_cast<int>(i) : -1;
        if (m.SourceIndex >= 0)
            m.Color = FSourceColors[i];
    }
}

void TComposerModel::LinkSlots()
{
    const TColorFormula* f = Formula();
    // Every slot is relinked from its FormulaId, including slots the user had fixed with
    // SetSlotColor. SourceIndex is left as it is.
    for (TColorMapping& m : Mappings.Slots) {
        m.FormulaElement = f ? f->IndexOfLink(m.FormulaId) : -1;
        m.LinkActive = m.FormulaElement >= 0;
    }
}

void TComposerModel::UnlinkSlots()
{
    // Afterwards every slot keeps its current colour as a fixed one until it is linked again.
    for (TColorMapping& m : Mappings.Slots) {
        m.FormulaElement = -1;
        m.LinkActive = false;
        m.SourceIndex = -1;
    }
}

void TComposerModel::ApplyFormulaColors()
{
    TColorFormula* f = Formula();
    if (!f)
        return;
    // Evaluates the formula at the base colour in HSB. With the formula source, the source colours
    // become the formula's colours, so LinkSlotToSource indexes into them.
    FormulaColors(*f, ColorToHSB(FBaseColor), true);
    if (FSource == skFormula)
        FSourceColors = f->Colors();
    // Slots that are not active, or whose element index the formula does not have, keep their
    // colour.
    for (TColorMapping& m : Mappings.Slots)
        if (m.LinkActive)
            if (const TColorFormulaElmt* e = f->Elements(m.FormulaElement))
                m.Color = e->Color;
}

void TComposerModel::LinkSlotToElement(int slot, int element)
{
    // A slot index out of range is ignored. An element the formula lacks, or having no formula,
    // clears the slot's element link; SourceIndex is never touched here.
    if (slot < 0 || slot >= static_cast<int>(Mappings.Slots.size()))
        return;
    TColorMapping& m = Mappings.Slots[static_cast<size_t>(slot)];
    const TColorFormula* f = Formula();
    const TColorFormulaElmt* e = f ? f->Elements(element) : nullptr;
    m.FormulaElement = e ? element : -1;
    m.LinkActive = e != nullptr;
    if (e)
        m.Color = e->Color;
}

void TComposerModel::LinkSlotToSource(int slot, int sourceIndex)
{
    if (slot < 0 || slot >= static_cast<int>(Mappings.Slots.size()))
        return;
    TColorMapping& m = Mappings.Slots[static_cast<size_t>(slot)];
    // An invalid index clears the source link and keeps the colour. The formula link stays, so
    // ApplyFormulaColors can still recolour an active slot.
    const bool valid = sourceIndex >= 0 && sourceIndex < static_cast<int>(FSourceColors.size());
    m.SourceIndex = valid ? sourceIndex : -1;
    if (valid)
        m.Color = FSourceColors[static_cast<size_t>(sourceIndex)];
}

void TComposerModel::SetSlotColor(int slot, TColor c)
{
    if (slot < 0 || slot >= static_cast<int>(Mappings.Slots.size()))
        return;
    TColorMapping& m = Mappings.Slots[static_cast<size_t>(slot)];
    m.Color = c;
    // Clearing both links keeps ApplyFormulaColors and SetSourceColors from overwriting the fixed
    // colour. A later LinkSlots recomputes the formula link regardless.
    m.LinkActive = false;
    m.SourceIndex = -1;
}

void TComposerModel::StoreFormula(bool asNew, const QString& title, const QString& description)
{
    TColorFormula* current = Formula();
    if (!current || FTemplate.FormulaFile.isEmpty())
        throw std::runtime_error("There is no formula to store.");
    TColorFormula* f = current;
    if (asNew) {
        // A null result means the list has no room, so nothing has changed yet when the throw
        // happens.
        f = Formulas.Add();
        if (!f)
            throw std::runtime_error("The formula file is full.");
        f->Assign(*current);
        f->TransferMode = true;
    }
    f->Title = title;
    f->Description = description;
    const auto addLink = [](TColorFormulaElmt* e, const QString& id) {
        e->SetLink(e->Link().isEmpty() ? id : e->Link() + QLatin1Char(',') + id);
    };
    // Every link list is emptied first so the stored links come only from the current slots.
    for (int i = 0; i < f->ElementCount(); ++i)
        f->Elements(i)->SetLink(QString());
    for (const TColorMapping& m : Mappings.Slots) {
        if (m.LinkActive && f->Elements(m.FormulaElement)) {
            // Links form a comma-separated list. For example, slots "bg" and "text" on the same
            // element give "bg,text".
            addLink(f->Elements(m.FormulaElement), m.FormulaId);
            continue;
        }
        // Fixed colours are found by the element Id equal to the colour's hex text, so slots with
        // the same fixed colour share one element. When AddElementFromColor gives null, that
        // slot's link is dropped without notice.
        const QString hex = HexValueText(m.Color, true);
        const int index = f->IndexOfId(hex);
        if (index >= 0) {
            addLink(f->Elements(index), m.FormulaId);
        } else if (TColorFormulaElmt* e = f->AddElementFromColor(m.Color)) {
            // The formula is evaluated on the artistic wheel: store the colour's artistic
            // coordinates so that the element gives the colour back.
            THSB a = ColorToHSB(m.Color);
            // StdToArt converts the colour to artistic-wheel coordinates. S and B are then scaled
            // by 255 and rounded with Nearest.
            f->Transfer().StdToArt(a.H, a.S, a.B, false);
            e->HueVal = Nearest(a.H);
            e->SatVal = Nearest(a.S * 255);
            e->BrtVal = Nearest(a.B * 255);
            e->SetTitle(QStringLiteral("Fixed Color ") + hex);
            e->SetId(hex);
            e->SetLink(m.FormulaId);
        }
    }
    // The file is saved before unlinking, so a throw from SaveToFile leaves the slots as they
    // were.
    Formulas.SaveToFile(FTemplate.FormulaFile);
    // SelectFormula relinks every slot through the rebuilt link lists, so what lasts from the
    // unlink is that no slot keeps a source index. A title not found (-1) selects formula 0.
    UnlinkSlots();
    SelectFormula(std::max(0, Formulas.IndexOfTitle(title)));
}

std::vector<TColor> TComposerModel::UsedColors() const
{
    std::vector<TColor> colors;
    // Keeps the first occurrence of each colour with a linear search, so the order follows the
    // slots.
    for (const TColorMapping& m : Mappings.Slots)
        if (std::find(colors.begin(), colors.end(), m.Color) == colors.end())
            colors.push_back(m.Color);
    return colors;
}

std::optional<TColor> TComposerModel::WrittenColor(const QString& name) const
{
    const int i = Mappings.IndexOf(name);
    if (i < 0)
        return std::nullopt;
    const TColor c = Mappings.Slots[static_cast<size_t>(i)].Color;
    // Unknown names give no colour at all, not silver. Under normal vision the slot colour is
    // returned as it is.
    return Vision == cvtNorm ? c : SimulateColorVision(c, Vision);
}

TRenderTarget TComposerModel::NextTemporaryTarget(const QString& folder)
{
    // FTempNumber starts at -1, so the first target is Temp_000.htm and Temp_000.css; after 999 it
    // wraps back to 000. Save is false, so these are preview targets.
    FTempNumber = (FTempNumber + 1) % 1000;
    const QString base = QDir(folder).filePath(QStringLiteral("Temp_%1").arg(FTempNumber, 3, 10, QLatin1Char('0')));
    return {base + QStringLiteral(".htm"), base + QStringLiteral(".css"), false};
}

void TComposerModel::DeleteTemporaryPage(const TRenderTarget& target)
{
    // erase returns 0 for a file that is not tracked, so saved output, or a file already deleted,
    // is left on disk.
    for (const QString& f : {target.OutputFile, target.StyleSheetFile})
        if (!f.isEmpty() && FTemporaryFiles.erase(f))
            QFile::remove(f);
}

void TComposerModel::DeleteTemporaryFiles()
{
    for (const QString& f : FTemporaryFiles)
        QFile::remove(f);
    FTemporaryFiles.clear();
    // Clearing FCopied makes the next preview copy its referenced files again.
    FCopied.clear();
}

void TComposerModel::Remember(const QString& written, bool save)
{
    // Only preview writes are tracked; saved output is never deleted by the model.
    if (!written.isEmpty() && !save)
        FTemporaryFiles.insert(written);
}

void TComposerModel::CopyAlong(const QByteArray& reference, const QString& outputFolder, bool save)
{
    const QString ref = Utf8(reference);
    // The key is the reference's path in the output folder. In preview mode a file copied once is
    // not copied again until DeleteTemporaryFiles; save mode always copies.
    const QString key = QDir(outputFolder).filePath(ref);
    if (!save && FCopied.count(key))
        return;
    const QString written = CopyFileInside(TemplateFolder(), outputFolder, ref);
    Remember(written, save);
    // An empty result records nothing, so the next preview tries the copy again.
    if (!save && !written.isEmpty())
        FCopied.insert(key);
}

void TComposerModel::WriteSpacer(const QString& outputFolder, bool save)
{
    // The spacer is rewritten on every call; only preview writes are remembered for deletion.
    Remember(WriteNewFileInside(outputFolder, QLatin1String(SpacerFileName), SpacerGif()), save);
}

QByteArray TComposerModel::StyleSheet(const QByteArray& source) const
{
    // Both the template's sheet and the generated one resolve names through WrittenColor, so the
    // vision simulation reaches the CSS too.
    const TSlotColorLookup lookup = [this](const QString& name) { return WrittenColor(name); };
    const QString file = SourceFileInside(TemplateFolder(), Utf8(source));
    QFile sheet(file);
    // The template's sheet is used only when SRC resolves inside the template folder, fits
    // MaxTemplateSize and opens. Otherwise a sheet is generated from the slots.
    if (!file.isEmpty() && sheet.size() <= MaxTemplateSize && sheet.open(QIODevice::ReadOnly))
        return StyleSheetFromTemplate(sheet.readAll(), lookup);
    return GeneratedStyleSheet(Mappings, lookup);
}

QByteArray TComposerModel::FormulaText(bool description, const QByteArray& fallback) const
{
    // The formula's text is used only with the formula source and when it is not empty, and it is
    // HTML-escaped. Otherwise the tag's DEFAULT is written raw.
    const TColorFormula* f = FSource == skFormula ? Formula() : nullptr;
    if (f) {
        const QString text = description ? f->Description : f->Title;
        if (!text.isEmpty())
            return HtmlEscape(text);
    }
    return fallback;
}

QByteArray TComposerModel::RenderText(const TRenderTarget& target)
{
    bool ok = false;
    // The template is re-read on every render, so changes on disk show up in the next page.
    const QByteArray data = ReadTemplateFile(FTemplate.FileName, ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("Cannot open file \"%1\".")
                                     .arg(QDir::toNativeSeparators(FTemplate.FileName))
                                     .toStdString());
    const QString outputFolder = QFileInfo(target.OutputFile).absolutePath();
    // Names with no slot or alias are written as silver.
    const auto color = [this](const QByteArray& name) {
        return PageColorText(WrittenColor(Utf8(name)).value_or(clSilver));
    };
    QByteArray out;
    out.reserve(data.size() + 1024);
    // Text inside TITLE is dropped and ComposerPageTitle is written before </title>, or at the end
    // when </title> never comes. creditWritten keeps the credit from being written twice.
    bool inTitle = false;
    bool creditWritten = false;
    THtmlTokenizer tokens(data);
    THtmlToken t;
    while (tokens.Next(t)) {
        // The token's original bytes, written unchanged wherever nothing is rewritten.
        const QByteArrayView span(data.constData() + t.Begin, t.End - t.Begin);
        const TTemplateTag tag = TemplateTagOf(t);
        if (t.Kind == THtmlTokenKind::EndTag) {
            // Embed is the only composer tag whose end tag is kept, matching its start tag, which
            // is also written.
            if (tag != TTemplateTag::None && tag != TTemplateTag::Embed)
                continue; // the composer's own end tags are not written
            if (t.Is("title") && inTitle) {
                out += ComposerPageTitle;
                inTitle = false;
            } else if (t.Is("body") && !creditWritten) {
                out += QByteArray("<center>") + ComposerCredit + "</center>";
                creditWritten = true;
            } else if (t.Is("head")) {
                out += Element("meta", {{"name", "Generator"}, {"content", "Tintora"}});
            }
            out += span;
            continue;
        }
        // Comments, declarations and text pass through unchanged, except the text of the title.
        if (t.Kind != THtmlTokenKind::StartTag) {
            if (!inTitle || t.Kind != THtmlTokenKind::Text)
                out += span;
            continue;
        }
        switch (tag) {
        // These tags only feed LoadTemplate and produce no output.
        case TTemplateTag::Info:
        case TTemplateTag::ColorLink:
        case TTemplateTag::LinkAlias:
            break;
        case TTemplateTag::CopyFile:
            CopyAlong(t.Value("SRC"), outputFolder, target.Save);
            break;
        case TTemplateTag::Embed:
            CopyAlong(t.Value("SRC"), outputFolder, target.Save);
            out += span;
            break;
        case TTemplateTag::CssLink: {
            // The sheet is written before the link tag, and the link uses only the file name, so
            // the page expects its sheet beside it.
            const QByteArray sheet = StyleSheet(t.Value("SRC"));
            WriteFile(target.StyleSheetFile, sheet);
            Remember(target.StyleSheetFile, target.Save);
            out += Element("link", {{"href", QFileInfo(target.StyleSheetFile).fileName().toUtf8()},
                                    {"rel", "stylesheet"}, {"type", "text/css"}});
            break;
        }
        case TTemplateTag::Spacer:
            WriteSpacer(outputFolder, target.Save);
            // The spacer image keeps the tag's WIDTH and HEIGHT as given.
            out += Element("img", {{"src", SpacerFileName}, {"width", t.Value("WIDTH")}, {"height", t.Value("HEIGHT")}});
            break;
        case TTemplateTag::FormulaTitle:
            out += FormulaText(false, t.Value("DEFAULT"));
            break;
        case TTemplateTag::FormulaDescription:
            out += FormulaText(true, t.Value("DEFAULT"));
            break;
        case TTemplateTag::FlashVars: {
            // Example: VALUE "bg, text" gives "Cmd=SetColors&bg=...&text=...", where mid(1) drops
            // the first character of each colour text. Empty names between commas are skipped.
            QByteArray value = "Cmd=SetColors";
            for (const QByteArray& name : t.Value("VALUE").split(',')) {
                const QByteArray n = name.trimmed();
                if (!n.isEmpty())
                    value += "&" + n + "=" + color(n).mid(1);
            }
            out += Element("param", {{"name", "FlashVars"}, {"value", value}});
            break;
        }
        case TTemplateTag::FlashBg:
            out += Element("param", {{"name", "bgcolor"}, {"value", color(t.Value("VALUE"))}});
            break;
        case TTemplateTag::Copyright:
            out += ComposerCredit;
            creditWritten = true;
            break;
        case TTemplateTag::None:
            if (t.Is("title")) {
                inTitle = true;
                out += span;
            } else if (t.Is("body")) {
                // Only attributes whose name is a slot or alias are set. The tag is rebuilt with
                // WriteStartTag, so its original spacing and quoting are not kept.
                for (const char* name : {"text", "bgcolor", "link", "alink", "vlink"})
                    if (Mappings.IndexOf(QLatin1String(name)) >= 0)
                        t.SetAttribute(name, color(name));
                out += WriteStartTag(t);
            } else if (t.Is("img")) {
                // Under a simulated vision an image is replaced by the spacer, keeping its other
                // attributes such as width and height. With normal vision its source is copied
                // along and the tag is left as it stands.
                if (Vision != cvtNorm) {
                    WriteSpacer(outputFolder, target.Save);
                    t.SetAttribute("src", SpacerFileName);
                    out += WriteStartTag(t);
                } else {
                    CopyAlong(t.Value("src"), outputFolder, target.Save);
                    out += span;
                }
            } else {
                out += span;
            }
            break;
        }
    }
    if (inTitle)
        out += ComposerPageTitle;
    // Dropped composer tags before the first content would otherwise leave blank lines at the top
    // of the page.
    return WithoutLeadingEmptyLines(out);
}

void TComposerModel::RenderPage(const TRenderTarget& target)
{
    // The style sheet and copied files are written during RenderText, before the page itself. A
    // throw there writes no page.
    const QByteArray page = RenderText(target);
    WriteFile(target.OutputFile, page);
    // Only a preview page is remembered for deletion.
    Remember(target.OutputFile, target.Save);
}
