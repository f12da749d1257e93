// Commands of the formulas and the artistic wheel: formulas, formula, harmony, transfer,
// simulate, formula-file,
// formula-elements, formula-import, formula-export.

#include "CliCommand.h"
#include "FormulaArgs.h"
#include "VisionNames.h"

#include "ColorBlindness.h"
#include "ColorFormula.h"
#include "ColorLibrary.h"
#include "DefaultFormulas.h"
#include "ElementFields.h"
#include "FormulaListEdit.h"
#include "HSLUtils.h"
#include "MatchingColors.h"

#include <cmath>
#include <memory>

using namespace cli;

namespace {

// Each keyword is paired with the value that Lookup returns. TakeArtistic turns that value into a
// bool, so artistic yields true and standard yields false.
constexpr TNamed WheelNames[] = {{"artistic", 1}, {"standard", 0}};

// --wheel artistic|standard; artistic by default.
bool TakeArtistic(QStringList& args)
{
    // A missing --wheel defaults to "artistic". Lookup gets "wheel" as the label it uses for any
    // other keyword.
    return Lookup(WheelNames, TakeOption(args, QStringLiteral("--wheel"), QStringLiteral("artistic")), "wheel");
}

// Reads the required --base colour and converts it to hue, saturation and brightness for the
// formula and harmony generators. A missing or empty value is a usage error.
THSB TakeBase(QStringList& args)
{
    const QString base = TakeOption(args, QStringLiteral("--base"));
    if (base.isEmpty())
        throw TUsageError("--base is required");
    return ColorToHSB(ParseColor(base));
}

// Runs after every option the command knows has been taken. RejectOptions deals with leftover
// options, and a leftover positional argument is reported by its first item.
void NoArguments(const QStringList& args)
{
    RejectOptions(args);
    if (!args.isEmpty())
        throw TUsageError(QStringLiteral("unexpected argument '%1'").arg(args.first()).toStdString());
}

// Lists every formula with its 1-based number, the same numbering that --formula and --select
// accept.
int RunFormulas(QStringList args, TCliContext& ctx)
{
    // This call must come before NoArguments, because it is what removes --file from args.
    const auto list = LoadFormulas(args, ctx);
    NoArguments(args);
    for (int i = 0; i < list->Count(); ++i)
        ctx.out << i + 1 << ". " << list->Items(i)->Title << '\n';
    return 0;
}

int RunFormula(QStringList args, TCliContext& ctx)
{
    const THSB base = TakeBase(args);
    const QString which = TakeOption(args, QStringLiteral("--formula"));
    // Checked before LoadFormulas runs, so a missing --formula is reported without reading any
    // file.
    if (which.isEmpty())
        throw TUsageError("--formula is required");
    const bool artistic = TakeArtistic(args);
    const auto list = LoadFormulas(args, ctx);
    NoArguments(args);
    PrintColors(ctx, FormulaColors(FindFormula(*list, which), base, artistic));
    return 0;
}

int RunHarmony(QStringList args, TCliContext& ctx)
{
    const THSB base = TakeBase(args);
    // Defaults to 12 segments, and ParseInt is given MinSegments and MaxSegments as the bounds.
    const int segments = ParseInt(TakeOption(args, QStringLiteral("--segments"), QStringLiteral("12")),
                                  QStringLiteral("--segments"), MinSegments, MaxSegments);
    const bool artistic = TakeArtistic(args);
    NoArguments(args);
    // A default-constructed transfer carries the built-in hue, saturation, brightness and
    // extra-factor tables.
    const TColorTransfer transfer;
    PrintColors(ctx, HarmonyColors(segments, base, artistic, transfer));
    return 0;
}

int RunTransfer(QStringList args, TCliContext& ctx)
{
    const bool toArtistic = TakeFlag(args, QStringLiteral("--to-artistic"));
    const bool toStandard = TakeFlag(args, QStringLiteral("--to-standard"));
    const bool allowOver = TakeFlag(args, QStringLiteral("--allow-over"));
    // True when both flags or neither flag is given.
    if (toArtistic == toStandard)
        throw TUsageError("give exactly one of --to-artistic and --to-standard");
    if (allowOver && toStandard)
        throw TUsageError("--allow-over applies to --to-artistic only");
    RejectOptions(args);
    // Exactly three positional values must remain once the options are gone, and they are read in
    // H, S, B order.
    if (args.size() != 3)
        throw TUsageError("give H S B");
    double hsb[3];
    for (int i = 0; i < 3; ++i) {
        // The name used in error text is the single letter H, S or B at position i.
        hsb[i] = ParseDouble(args[i], QStringLiteral("HSB").mid(i, 1));
        // Infinite and NaN values are refused here, before they reach the transfer.
        if (!std::isfinite(hsb[i]))
            throw TUsageError(QStringLiteral("%1 must be a finite number").arg(QStringLiteral("HSB")[i]).toStdString());
    }
    double h = hsb[0], s = hsb[1], b = hsb[2];
    const TColorTransfer transfer;
    bool outOfGamut = false;
    // Only the artistic direction reports out-of-gamut. For the standard direction, the -1 passed
    // for H0 skips the branch of ArtToStd that handles brightness above 1, so brightness is simply
    // capped at 1.
    if (toArtistic)
        outOfGamut = transfer.StdToArt(h, s, b, allowOver);
    else
        transfer.ArtToStd(h, s, b, -1, -1);
    // The out-of-gamut line is printed only for --to-artistic, since ArtToStd returns nothing to
    // report.
    ctx.out << Num(h) << ' ' << Num(s) << ' ' << Num(b) << '\n';
    if (toArtistic)
        ctx.out << "out-of-gamut: " << (outOfGamut ? "yes" : "no") << '\n';
    return 0;
}

int RunSimulate(QStringList args, TCliContext& ctx)
{
    // VisionNames pairs each keyword with a TColorVisionType value, so the cast turns the Lookup
    // result back into the enum.
    const auto vision = static_cast<TColorVisionType>(Lookup(VisionNames, TakeOption(args, QStringLiteral("--vision")), "vision"));
    std::vector<TColor> out;
    // Each colour is simulated on its own, and the results are printed in input order.
    for (TColor c : NeedColors(args, ctx))
        out.push_back(SimulateColorVision(c, vision));
    PrintColors(ctx, out);
    return 0;
}

int RunFormulaFile(QStringList args, TCliContext& ctx)
{
    // --check is the only option this command takes.
    const QString file = TakeOption(args, QStringLiteral("--check"));
    if (file.isEmpty())
        throw TUsageError("--check FILE is required");
    NoArguments(args);
    CheckReadable(file);
    TColorFormulaList list;
    QStringList messages;
    // Unlike ReadWholeFile, this uses LoadFromFile. The reader's messages are printed and the
    // count is printed even when loading fails; the exit status then becomes 1.
    const bool ok = list.LoadFromFile(file, false, &messages);
    for (const QString& m : messages)
        ctx.err << m << '\n';
    ctx.out << list.Count() << " formulas read\n";
    // A file without a single readable formula is of no use to the program.
    return ok && list.Count() > 0 ? 0 : 1;
}

// Reads a whole formula file (no reader message) or fails with the reader's messages.
std::unique_ptr<TColorFormulaList> ReadWholeFile(const QString& file, TCliContext& ctx)
{
    // Uses ReplaceFromFile. The reader's messages reach stderr only when it fails, and the command
    // then stops before anything is written.
    CheckReadable(file);
    auto list = std::make_unique<TColorFormulaList>();
    QStringList messages;
    if (!ReplaceFromFile(*list, file, messages)) {
        for (const QString& m : messages)
            ctx.err << m << '\n';
        throw TCliFailure(QStringLiteral("cannot read formula file '%1'").arg(file).toStdString());
    }
    return list;
}

// --select 1,3,5 (1-based numbers of `count` formulas): which to keep; all without it.
std::vector<bool> TakeSelection(QStringList& args, int count)
{
    const QString select = TakeOption(args, QStringLiteral("--select"));
    // Without --select every entry starts true. With it every entry starts false and only the
    // listed numbers are set. Example: count 5 with "1,3" gives true,false,true,false,false. A
    // repeated number just sets the same entry again.
    std::vector<bool> keep(static_cast<size_t>(count), select.isEmpty());
    if (!select.isEmpty())
        for (const QString& n : select.split(QLatin1Char(',')))
            keep[static_cast<size_t>(ParseInt(n.trimmed(), QStringLiteral("--select"), 1, count) - 1)] = true;
    return keep;
}

// Like TakeOption, but a missing or empty value is a usage error that names the option.
QString NeedOption(QStringList& args, const QString& name)
{
    const QString value = TakeOption(args, name);
    if (value.isEmpty())
        throw TUsageError(QStringLiteral("%1 FILE is required").arg(name).toStdString());
    return value;
}

// Turns a std::runtime_error from SaveToFile into a TCliFailure carrying the same message.
void WriteFormulas(const TColorFormulaList& list, const QString& file)
{
    try {
        list.SaveToFile(file);
    } catch (const std::runtime_error& e) {
        throw TCliFailure(e.what());
    }
}

int RunFormulaElements(QStringList args, TCliContext& ctx)
{
    const QString which = TakeOption(args, QStringLiteral("--formula"));
    if (which.isEmpty())
        throw TUsageError("--formula is required");
    const auto list = LoadFormulas(args, ctx);
    NoArguments(args);
    const TColorFormula& formula = FindFormula(*list, which);
    // Each element prints as its title, a colon, and the text ElementStatusText gives for it.
    for (int i = 0; i < formula.ElementCount(); ++i)
        ctx.out << formula.Elements(i)->Title() << ':' << ElementStatusText(*formula.Elements(i)) << '\n';
    return 0;
}

// Appends the chosen formulas of --from to --into, up to the list's limit, and rewrites
// --into; nothing is written when either file cannot be read whole.
int RunFormulaImport(QStringList args, TCliContext& ctx)
{
    const QString into = NeedOption(args, QStringLiteral("--into"));
    const QString from = NeedOption(args, QStringLiteral("--from"));
    // --into is read before --from, so its read errors are reported first.
    const auto target = ReadWholeFile(into, ctx);
    const auto source = ReadWholeFile(from, ctx);
    // The selection is built against the full source count before KeepChecked applies it to
    // source.
    KeepChecked(*source, TakeSelection(args, source->Count()));
    // NoArguments must follow TakeSelection, because --select has to be removed from args first.
    NoArguments(args);
    const int appended = AppendFormulas(*target, *source);
    WriteFormulas(*target, into);
    // The skipped figure is the source count minus the number appended. For example, 5 formulas
    // with 3 appended prints "3 imported, 2 skipped".
    ctx.out << appended << " imported, " << source->Count() - appended << " skipped\n";
    return 0;
}

// Writes the chosen formulas of --from to --to.
int RunFormulaExport(QStringList args, TCliContext& ctx)
{
    const QString from = NeedOption(args, QStringLiteral("--from"));
    const QString to = NeedOption(args, QStringLiteral("--to"));
    const auto list = ReadWholeFile(from, ctx);
    KeepChecked(*list, TakeSelection(args, list->Count()));
    // Comes after TakeSelection so that --select is no longer among the leftover arguments.
    NoArguments(args);
    WriteFormulas(*list, to);
    // Printed after KeepChecked has applied the selection to list.
    ctx.out << list->Count() << " exported\n";
    return 0;
}

// These namespace-scope registrars are constructed during static initialisation, before main runs.
// Their name and usage strings are what main prints in its help and error messages.
const TCliRegistrar formulasCmd({"formulas", "[--file F.cff]", RunFormulas});
const TCliRegistrar formulaCmd(
    {"formula", "--base COLOR --formula N|TITLE [--file F.cff] [--wheel artistic|standard]", RunFormula});
const TCliRegistrar harmonyCmd({"harmony", "--base COLOR [--segments 3..24] [--wheel artistic|standard]", RunHarmony});
const TCliRegistrar transferCmd({"transfer", "--to-artistic|--to-standard [--allow-over] H S B", RunTransfer});
const TCliRegistrar simulateCmd(
    {"simulate",
     "--vision normal|protanopia|deuteranopia|tritanopia|protanomaly|deuteranomaly|tritanomaly|monochromacy|"
     "partial-monochromacy COLOR...",
     RunSimulate});
const TCliRegistrar formulaFileCmd({"formula-file", "--check F.cff", RunFormulaFile});
const TCliRegistrar formulaElementsCmd({"formula-elements", "--formula N|TITLE [--file F.cff]", RunFormulaElements});
const TCliRegistrar formulaImportCmd({"formula-import", "--into F.cff --from G.cff [--select N,N...]", RunFormulaImport});
const TCliRegistrar formulaExportCmd({"formula-export", "--from F.cff --to G.cff [--select N,N...]", RunFormulaExport});

} // namespace
