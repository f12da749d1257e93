// Commands of the formulas and the artistic wheel: formulas, formula, harmony, transfer,
// simulate, formula-file.

#include "CliCommand.h"
#include "VisionNames.h"

#include "ColorBlindness.h"
#include "ColorFormula.h"
#include "ColorLibrary.h"
#include "DefaultFormulas.h"
#include "HSLUtils.h"
#include "MatchingColors.h"

#include <cmath>
#include <memory>

using namespace cli;

namespace {

constexpr TNamed WheelNames[] = {{"artistic", 1}, {"standard", 0}};

// Reads --file (or the built-in set); the reader's messages go to stderr. A file that
// cannot be parsed is a failure.
std::unique_ptr<TColorFormulaList> LoadFormulas(QStringList& args, TCliContext& ctx)
{
    const QString file = TakeOption(args, QStringLiteral("--file"));
    if (!file.isEmpty())
        CheckReadable(file);
    auto list = std::make_unique<TColorFormulaList>();
    QStringList messages;
    const bool ok = file.isEmpty() ? list->LoadFromData(DefaultFormulaData(), false, &messages)
                                   : list->LoadFromFile(file, false, &messages);
    for (const QString& m : messages)
        ctx.err << m << '\n';
    if (!ok)
        throw TCliFailure(QStringLiteral("cannot read formula file '%1'").arg(file).toStdString());
    return list;
}

// --wheel artistic|standard; artistic by default.
bool TakeArtistic(QStringList& args)
{
    return Lookup(WheelNames, TakeOption(args, QStringLiteral("--wheel"), QStringLiteral("artistic")), "wheel");
}

THSB TakeBase(QStringList& args)
{
    const QString base = TakeOption(args, QStringLiteral("--base"));
    if (base.isEmpty())
        throw TUsageError("--base is required");
    return ColorToHSB(ParseColor(base));
}

void NoArguments(const QStringList& args)
{
    RejectOptions(args);
    if (!args.isEmpty())
        throw TUsageError(QStringLiteral("unexpected argument '%1'").arg(args.first()).toStdString());
}

int RunFormulas(QStringList args, TCliContext& ctx)
{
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
    if (which.isEmpty())
        throw TUsageError("--formula is required");
    const bool artistic = TakeArtistic(args);
    const auto list = LoadFormulas(args, ctx);
    NoArguments(args);
    bool isNumber = false;
    const int number = which.toInt(&isNumber);
    const int index = isNumber ? number - 1 : list->IndexOfTitle(which);
    TColorFormula* formula = list->Items(index);
    if (!formula)
        throw TUsageError(QStringLiteral("no formula '%1' (1..%2 or a title)").arg(which).arg(list->Count()).toStdString());
    PrintColors(ctx, FormulaColors(*formula, base, artistic));
    return 0;
}

int RunHarmony(QStringList args, TCliContext& ctx)
{
    const THSB base = TakeBase(args);
    const int segments = ParseInt(TakeOption(args, QStringLiteral("--segments"), QStringLiteral("12")),
                                  QStringLiteral("--segments"), MinSegments, MaxSegments);
    const bool artistic = TakeArtistic(args);
    NoArguments(args);
    const TColorTransfer transfer;
    PrintColors(ctx, HarmonyColors(segments, base, artistic, transfer));
    return 0;
}

int RunTransfer(QStringList args, TCliContext& ctx)
{
    const bool toArtistic = TakeFlag(args, QStringLiteral("--to-artistic"));
    const bool toStandard = TakeFlag(args, QStringLiteral("--to-standard"));
    const bool allowOver = TakeFlag(args, QStringLiteral("--allow-over"));
    if (toArtistic == toStandard)
        throw TUsageError("give exactly one of --to-artistic and --to-standard");
    if (allowOver && toStandard)
        throw TUsageError("--allow-over applies to --to-artistic only");
    RejectOptions(args);
    if (args.size() != 3)
        throw TUsageError("give H S B");
    double hsb[3];
    for (int i = 0; i < 3; ++i) {
        hsb[i] = ParseDouble(args[i], QStringLiteral("HSB").mid(i, 1));
        if (!std::isfinite(hsb[i]))
            throw TUsageError(QStringLiteral("%1 must be a finite number").arg(QStringLiteral("HSB")[i]).toStdString());
    }
    double h = hsb[0], s = hsb[1], b = hsb[2];
    const TColorTransfer transfer;
    bool outOfGamut = false;
    if (toArtistic)
        outOfGamut = transfer.StdToArt(h, s, b, allowOver);
    else
        transfer.ArtToStd(h, s, b, -1, -1);
    ctx.out << Num(h) << ' ' << Num(s) << ' ' << Num(b) << '\n';
    if (toArtistic)
        ctx.out << "out-of-gamut: " << (outOfGamut ? "yes" : "no") << '\n';
    return 0;
}

int RunSimulate(QStringList args, TCliContext& ctx)
{
    const auto vision = static_cast<TColorVisionType>(Lookup(VisionNames, TakeOption(args, QStringLiteral("--vision")), "vision"));
    std::vector<TColor> out;
    for (TColor c : NeedColors(args, ctx))
        out.push_back(SimulateColorVision(c, vision));
    PrintColors(ctx, out);
    return 0;
}

int RunFormulaFile(QStringList args, TCliContext& ctx)
{
    const QString file = TakeOption(args, QStringLiteral("--check"));
    if (file.isEmpty())
        throw TUsageError("--check FILE is required");
    NoArguments(args);
    CheckReadable(file);
    TColorFormulaList list;
    QStringList messages;
    const bool ok = list.LoadFromFile(file, false, &messages);
    for (const QString& m : messages)
        ctx.err << m << '\n';
    ctx.out << list.Count() << " formulas read\n";
    // A file without a single readable formula is of no use to the program.
    return ok && list.Count() > 0 ? 0 : 1;
}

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

} // namespace
