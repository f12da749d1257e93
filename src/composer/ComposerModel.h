#pragma once
// The colour composer without its window: the chosen template, its formulas, the colour
// slots and where their colours come from, and the rewriting of the template into a page,
// its style sheet and the files copied along.

#include "ColorBlindness.h"
#include "ColorFormula.h"
#include "ColorMapping.h"
#include "ColorSource.h"
#include "TemplateInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <vector>

// Where RenderPage writes.
struct TRenderTarget {
    QString OutputFile;     // the page
    QString StyleSheetFile; // the style sheet, in the output folder
    bool Save = false;      // save mode: copied files are kept, the spacer is written
};

class TComposerModel {
public:
    static constexpr TColor DefaultBaseColor = RGB(255, 153, 0);

    TComposerModel() = default;
    TComposerModel(const TComposerModel&) = delete;
    TComposerModel& operator=(const TComposerModel&) = delete;
    // Deletes the temporary files it wrote.
    ~TComposerModel();

    // A template is chosen: the slots and aliases are read anew, the template's base
    // colour (if it sets one) becomes the base colour, its formula file is loaded and the
    // first formula selected; the slots are linked to it, or with another source take the
    // source colours by position. False when the template cannot be read (nothing changes
    // then). The formula file's messages go to `messages`.
    bool LoadTemplate(const TTemplateInfo& info, QStringList* messages = nullptr);
    const TTemplateInfo& Template() const { return FTemplate; }
    QString TemplateFolder() const;

    // The template's formulas and the selected one (nullptr when there is none).
    TColorFormulaList Formulas;
    int FormulaIndex() const { return FFormulaIndex; }
    TColorFormula* Formula() const { return Formulas.Items(FFormulaIndex); }
    // Selects a formula, links the slots to it and applies its colours.
    void SelectFormula(int index);

    TColor BaseColor() const { return FBaseColor; }
    // Stores the base colour and, with the formula as source, applies the formula colours.
    void SetBaseColor(TColor c);

    // The colour source: skFormula, skPalette or skWebSafe, with its colours (for the
    // formula, its element colours after Evaluate).
    TSourceKind Source() const { return FSource; }
    void SetSource(TSourceKind kind, const std::vector<TColor>& colors);
    // New colours of the current source (the main palette changed): slots that follow a
    // source index take its colour.
    void SetSourceColors(const std::vector<TColor>& colors);
    const std::vector<TColor>& SourceColors() const { return FSourceColors; }

    // The slots. Rule 1: each slot follows the first element of the formula whose link
    // list holds its FormulaId.
    TColorMappings Mappings;
    void LinkSlots();
    void UnlinkSlots();
    // Formula source: evaluates the formula at the base colour (on the artistic wheel)
    // and gives every active linked slot its element's colour.
    void ApplyFormulaColors();
    // The user's choices for one slot: a formula element, a source colour, or a fixed colour.
    void LinkSlotToElement(int slot, int element);
    void LinkSlotToSource(int slot, int sourceIndex);
    void SetSlotColor(int slot, TColor c);
    // The slot colours in slot order without repeats.
    std::vector<TColor> UsedColors() const;

    // Stores the current formula under `title` and `description` in the template's
    // formula file: a copy appended to the list (asNew) or the formula itself. Its links
    // are rebuilt from the slots: a slot that follows an element adds its FormulaId to
    // that element's link list; a slot with a colour of its own adds it to the element
    // whose Id is the colour's "#RRGGBB", appended as "Fixed Color #RRGGBB" when there is
    // none (not when the formula is full). Then the slots are unlinked and the formula of
    // that title (else the first) is selected. Throws std::runtime_error when there is no
    // formula, the list is full or the file cannot be written.
    void StoreFormula(bool asNew, const QString& title, const QString& description);

    // The simulated vision the page is written for.
    TColorVisionType Vision = cvtNorm;
    // The colour a name is written with: its slot's colour (through an alias) under the
    // simulation; none for an unknown name.
    std::optional<TColor> WrittenColor(const QString& name) const;

    // Writes the page, its style sheet and the files it needs. Throws std::runtime_error
    // when the page or the style sheet cannot be written; files that cannot be copied
    // are skipped.
    void RenderPage(const TRenderTarget& target);
    // The page text for a target, without writing the page itself (the style sheet and
    // copied files are written). RenderPage writes this text.
    QByteArray RenderText(const TRenderTarget& target);

    // "Temp_%.3d.htm" / ".css" in `folder`: each call takes the next number, 0 to 999
    // and round again.
    TRenderTarget NextTemporaryTarget(const QString& folder);
    // Deletes the files written for previews (pages, style sheets, copies, spacers).
    void DeleteTemporaryFiles();
    // Deletes one previewed page and its style sheet.
    void DeleteTemporaryPage(const TRenderTarget& target);

private:
    void AssignSourceByPosition();
    void CopyAlong(const QByteArray& reference, const QString& outputFolder, bool save);
    void WriteSpacer(const QString& outputFolder, bool save);
    QByteArray StyleSheet(const QByteArray& source) const;
    QByteArray FormulaText(bool description, const QByteArray& fallback) const;
    void Remember(const QString& written, bool save);

    TTemplateInfo FTemplate;
    int FFormulaIndex = -1;
    TColor FBaseColor = DefaultBaseColor;
    TSourceKind FSource = skFormula;
    std::vector<TColor> FSourceColors;
    int FTempNumber = -1;
    // Files written for previews, deleted when the composer closes.
    std::set<QString> FTemporaryFiles;
    // Copied names already handled while the composer is open (output path).
    std::set<QString> FCopied;
};
