#pragma once
// Colour formulas: named rules that derive a small set of matching colours from one
// base colour, and the list of installed formulas.

#include "ColorLibrary.h"
#include "ColorTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// What a component of a formula colour starts from. The names are the file's keywords.
enum class TFormulaBase { None, BaseColor, PreviousColor };

// The settings the main window disables while a formula is shown (bit numbers).
enum TFormulaCtl { fcHue, fcSaturation, fcBrightness, fcRed, fcGreen, fcBlue };
using TFormulaCtls = std::uint8_t;
constexpr int FormulaCtlCount = 6;

// One formula colour.
class TColorFormulaElmt {
public:
    const QString& Title() const { return FTitle; }
    // Leading and trailing blanks are removed.
    void SetTitle(const QString& value);
    const QString& Id() const { return FId; }
    // Every blank is removed.
    void SetId(const QString& value);
    const QString& Link() const { return FLink; }
    // Comma-separated template colour names; every blank is removed.
    void SetLink(const QString& value);

    TFormulaBase HueBase = TFormulaBase::None;
    TFormulaBase SatBase = TFormulaBase::None;
    TFormulaBase BrtBase = TFormulaBase::None;
    int HueVal = 0;   // degrees
    int SatVal = 255; // 0..255 = 0..1, may be negative
    int BrtVal = 255;
    int HueMin = 0, HueMax = 360;
    int SatMin = 0, SatMax = 255;
    int BrtMin = 0, BrtMax = 255;
    bool SatInv = false;
    bool BrtInv = false;
    TColor Color = 0; // valid after Evaluate

    // Copies every field except Color.
    void Assign(const TColorFormulaElmt& source);
    // All bases BaseColor, values 0, full ranges, no inversion: reproduces the base.
    bool IsIdentity() const;

private:
    QString FTitle;
    QString FId;
    QString FLink;
};

class TColorFormula {
public:
    using TChangeEvent = std::function<void(TColorFormula* sender)>;

    TColorFormula() = default;
    TColorFormula(const TColorFormula&) = delete;
    TColorFormula& operator=(const TColorFormula&) = delete;

    // A new element with the initial values; nullptr when MaxElements are held.
    TColorFormulaElmt* AddElement();
    // As AddElement, with fixed values reproducing colour c (bases None).
    TColorFormulaElmt* AddElementFromColor(TColor c);
    // Out-of-range indices are ignored.
    void DeleteElement(int index);
    // Frees all elements and empties Title; Description, Pattern and Ctls stay.
    void Clear();
    int ElementCount() const { return static_cast<int>(FElements.size()); }
    // nullptr outside 0..ElementCount()-1.
    TColorFormulaElmt* Elements(int index) const;

    // Stores the base and evaluates.
    void SetBase(double h, double s, double b);
    THSB GetBase() const { return {FBaseHue, FBaseSat, FBaseBrt}; }
    // Computes every element's Color, then fires OnFormulaChange.
    void Evaluate();
    // The element colours in order (as of the last Evaluate).
    std::vector<TColor> Colors() const;

    // Copies MaxElements, Title, Pattern, Ctls, Description, the base (evaluating) and
    // then every element; never TransferMode or OnFormulaChange.
    void Assign(const TColorFormula& source);

    // Six characters in bit order: "0" for a disabled setting, "1" otherwise.
    QString CtlsText() const;
    // Flag i is set exactly when character i is "0".
    void SetCtlsText(const QString& text);
    bool CtlDisabled(TFormulaCtl ctl) const { return Ctls & (1u << ctl); }

    // First element whose Id equals text exactly; -1 if none.
    int IndexOfId(const QString& text) const;
    // First element whose comma-separated Link contains name (any letter case); -1 if none.
    int IndexOfLink(const QString& name) const;

    const TColorTransfer& Transfer() const { return FTransfer; }

    int MaxElements = 16;
    QString Title;
    QString Description;
    int Pattern = 1; // 0 wheel with centre, 1 wheel, 2..23 grid layouts
    TFormulaCtls Ctls = 0;
    bool TransferMode = true;
    TChangeEvent OnFormulaChange;

private:
    std::vector<std::unique_ptr<TColorFormulaElmt>> FElements;
    double FBaseHue = 45.0;
    double FBaseSat = 204.0;
    double FBaseBrt = 255.0;
    TColorTransfer FTransfer;
};

// A read error inside a formula of a formula file.
struct EFormulaReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TColorFormulaList {
public:
    TColorFormulaList() = default;
    TColorFormulaList(const TColorFormulaList&) = delete;
    TColorFormulaList& operator=(const TColorFormulaList&) = delete;

    // A new empty formula; nullptr when MaxElements formulas are held.
    TColorFormula* Add();
    // Out-of-range indices are ignored.
    void Delete(int index);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    // nullptr outside 0..Count()-1.
    TColorFormula* Items(int index) const;
    // Moves a formula within the list; out-of-range indices are ignored.
    void Move(int curIndex, int newIndex);
    // Clear, copy Title and Description, then Add and Assign every source formula.
    void Assign(const TColorFormulaList& source);
    // First formula with exactly this title; -1 if none.
    int IndexOfTitle(const QString& title) const;

    // Formula files (the reader and writer live in FormulaFile.cpp). Without merge the
    // list is cleared first; the file's formulas are appended in order. False only when
    // the XML cannot be parsed or the file is refused (unreadable, too large); formulas
    // completed before an error stay. The messages for the user are appended to
    // `messages` (see FormulaFile.h).
    bool LoadFromFile(const QString& fileName, bool merge, QStringList* messages = nullptr);
    bool LoadFromData(const QByteArray& data, bool merge, QStringList* messages = nullptr);
    // The file layout: UTF-8 declaration, two blanks of indentation per level, CR LF,
    // characters above 127 as decimal references.
    QByteArray SaveToData() const;
    // Replaces the file; throws std::runtime_error when it cannot be written.
    void SaveToFile(const QString& fileName) const;

    int MaxElements = 255;
    QString Title;
    QString Description;

private:
    std::vector<std::unique_ptr<TColorFormula>> FItems;
};
