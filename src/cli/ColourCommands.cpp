// Commands of the colour model: convert, info, vary, variation, blend, sort, snap.

#include "CliCommand.h"

#include "ColorText.h"
#include "HSLUtils.h"
#include "RichColor.h"
#include "Blend.h"
#include "Variation.h"
#include "VariationSteps.h"
#include "WebColors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace cli;

namespace {

// Maps --format keywords to TColorValueFmt values; Lookup matches them exactly, case included.
constexpr TNamed FormatNames[] = {
    {"hex", cfHex}, {"rgb", cfRGB}, {"hsb", cfHSB}, {"hsl", cfHSL},
    {"cmyk", cfCMYK}, {"vb", cfVisualBasic}, {"delphi", cfDelphi}};

// Shared by vary and variation, so a keyword added here works in both.
constexpr TNamed VariationNames[] = {
    {"lighttodark", vtLightToDark}, {"brighter", vtBrighter}, {"lighter", vtLighter},
    {"darker", vtDarker}, {"moresat", vtMoreSat}, {"lesssat", vtLessSat},
    {"moresatdark", vtMoreSatDark}, {"lesssatlight", vtLessSatLight},
    {"cooler", vtCooler}, {"warmer", vtWarmer}};

constexpr TNamed BlendPathNames[] = {
    {"direct", bpDirect}, {"clockwise", bpClockwise}, {"counterclockwise", bpCounterClockwise}};

// The value is passed unchanged to TRichColorList::Sort as its key.
constexpr TNamed SortKeys[] = {{"hue", 0}, {"saturation", 1}, {"brightness", 2}};

// A colour argument; a usage error naming the argument when it does not parse.
TColor NamedColor(const QString& text, const char* what)
{
    TColor c = 0;
    if (!TryHexToColor(text, c))
        throw TUsageError(QStringLiteral("%1: not a colour: '%2'").arg(QLatin1String(what), text).toStdString());
    return c;
}

int RunConvert(QStringList args, TCliContext& ctx)
{
    // Options are taken before NeedColors, which rejects any "--" word still left. Example:
    // convert --format rgb --style 1 ff8000 formats one colour with style 1.
    const auto format = static_cast<TColorValueFmt>(
        Lookup(FormatNames, TakeOption(args, QStringLiteral("--format"), QStringLiteral("hex")), "format"));
    const int style = ParseInt(TakeOption(args, QStringLiteral("--style"), QStringLiteral("0")),
        QStringLiteral("--style"), 0, 2);
    for (TColor c : NeedColors(args, ctx))
        ctx.out << ColorValueText(format, style, c) << '\n';
    return 0;
}

// Builds the JSON form of one colour, with the same values and labels as the text form in RunInfo;
// hsb keeps the doubles of ColorToHSB, and hsl holds the integer triple of ColorToHSLRange.
QJsonObject InfoObject(TColor c)
{
    const THSB hsb = ColorToHSB(c);
    const THSLInt hsl = ColorToHSLRange(c);
    const TCMYK k = ColorToCMYK(c);
    return QJsonObject{
        {"hex", Hex(c)},
        {"hsb", QJsonArray{hsb.H, hsb.S, hsb.B}},
        {"hsl", QJsonArray{hsl.H, hsl.S, hsl.L}},
        {"cmyk", QJsonArray{k.C, k.M, k.Y, k.K}},
        {"hexLabel", HexLabel(c)},
        {"rgbLabel", RGBLabel(c)},
        {"hsbLabel", ColorHSBLabel(c)},
        {"hslLabel", HSLLabel(c)},
        {"cmykLabel", CMYKLabel(c)},
        {"websafe", Hex(WebSafeColor(c))},
        {"websmart", Hex(WebSmartColor(c))},
    };
}

int RunInfo(QStringList args, TCliContext& ctx)
{
    // Taken before NeedColors, so "--json" is not reported as an unknown option.
    const bool json = TakeFlag(args, QStringLiteral("--json"));
    const auto colors = NeedColors(args, ctx);
    if (json) {
        QJsonArray all;
        for (TColor c : colors)
            all.append(InfoObject(c));
        // Writes one indented array, even for a single colour.
        ctx.out << QJsonDocument(all).toJson(QJsonDocument::Indented);
        return 0;
    }
    // Text blocks for several colours are separated by one blank line, with none before the first.
    bool first = true;
    for (TColor c : colors) {
        if (!first)
            ctx.out << '\n';
        first = false;
        const THSB hsb = ColorToHSB(c);
        const THSLInt hsl = ColorToHSLRange(c);
        const TCMYK k = ColorToCMYK(c);
        // HSB values go through Num, so they print at full precision; HSL and CMYK components are
        // written as they come.
        ctx.out << Hex(c) << '\n'
                << "hsb " << Num(hsb.H) << ' ' << Num(hsb.S) << ' ' << Num(hsb.B) << '\n'
                << "hsl " << hsl.H << ' ' << hsl.S << ' ' << hsl.L << '\n'
                << "cmyk " << k.C << ' ' << k.M << ' ' << k.Y << ' ' << k.K << '\n'
                << HexLabel(c) << '\n'
                << RGBLabel(c) << '\n'
                << ColorHSBLabel(c) << '\n'
                << HSLLabel(c) << '\n'
                << CMYKLabel(c) << '\n'
                << "websafe " << Hex(WebSafeColor(c)) << '\n'
                << "websmart " << Hex(WebSmartColor(c)) << '\n';
    }
    return 0;
}

int RunVary(QStringList args, TCliContext& ctx)
{
    const QString kindText = TakeOption(args, QStringLiteral("--kind"));
    const QString amountText = TakeOption(args, QStringLiteral("--amount"));
    // An absent option and one given as "--kind=" both yield an empty string, so both hit this
    // error.
    if (kindText.isEmpty() || amountText.isEmpty())
        throw TUsageError("--kind and --amount are required");
    const auto kind = static_cast<TVariationType>(Lookup(VariationNames, kindText, "kind"));
    // The amount must be finite and within 0..1, for example 0.25; "1.5" is a usage error.
    const double t = ParseDouble(amountText, QStringLiteral("--amount"), 0, 1);
    std::vector<TColor> out;
    for (TColor c : NeedColors(args, ctx))
        out.push_back(VariationColor(c, kind, t));
    PrintColors(ctx, out);
    return 0;
}

// The column of a variation grid: the cell colours of steps 1..N for one base colour.
int RunVariation(QStringList args, TCliContext& ctx)
{
    const QString baseText = TakeOption(args, QStringLiteral("--base"));
    const QString kindText = TakeOption(args, QStringLiteral("--kind"));
    const QString stepsText = TakeOption(args, QStringLiteral("--steps"), QStringLiteral("10"));
    const QString strengthText = TakeOption(args, QStringLiteral("--strength"), QStringLiteral("1"));
    RejectOptions(args);
    // This command takes no colour arguments and never reads standard input; its colour comes only
    // from --base.
    if (!args.isEmpty())
        throw TUsageError(QStringLiteral("unexpected argument '%1'").arg(args.first()).toStdString());
    if (baseText.isEmpty() || kindText.isEmpty())
        throw TUsageError("--base and --kind are required");
    const TColor base = NamedColor(baseText, "--base");
    const auto kind = static_cast<TVariationType>(Lookup(VariationNames, kindText, "kind"));
    const int steps = ParseInt(stepsText, QStringLiteral("--steps"), VariationMinSteps, VariationMaxSteps);
    // Read without a range and checked below; the negated test also rejects NaN, because every
    // comparison with NaN is false.
    const double strength = ParseDouble(strengthText, QStringLiteral("--strength"));
    if (!(strength >= 0 && strength <= 1))
        throw TUsageError(QStringLiteral("--strength must be a number from 0 to 1, not '%1'").arg(strengthText).toStdString());
    std::vector<TColor> out;
    // Rows are 1-based and include steps itself: --steps 10 prints ten colours for r = 1..10.
    for (int r = 1; r <= steps; ++r)
        out.push_back(VariationCellColor(base, kind, r, steps, strength));
    PrintColors(ctx, out);
    return 0;
}

int RunBlend(QStringList args, TCliContext& ctx)
{
    const int path = Lookup(BlendPathNames, TakeOption(args, QStringLiteral("--path"), QStringLiteral("direct")), "path");
    const int steps = ParseInt(TakeOption(args, QStringLiteral("--steps"), QStringLiteral("16")),
        QStringLiteral("--steps"), BlendMinSteps, BlendMaxSteps);
    const bool removeDuplicates = TakeFlag(args, QStringLiteral("--remove-duplicates"));
    RejectOptions(args);
    // Blend reads no standard input, so exactly two positional colours are needed.
    if (args.size() != 2)
        throw TUsageError("give exactly two colours, START and END");
    const TColor start = NamedColor(args[0], "START");
    const TColor end = NamedColor(args[1], "END");
    TRichColorList list;
    // Duplicates are kept unless --remove-duplicates is given; the count that BlendColors returns
    // is printed after the colours only in that case.
    const int duplicates = BlendColors(list, start, end, path, steps, !removeDuplicates);
    PrintColors(ctx, list.Colors());
    if (removeDuplicates)
        ctx.out << "duplicates " << duplicates << '\n';
    return 0;
}

int RunSort(QStringList args, TCliContext& ctx)
{
    const int key = Lookup(SortKeys, TakeOption(args, QStringLiteral("--by"), QStringLiteral("hue")), "sort key");
    // The colours go into a TRichColorList so that its Sort can order them; hue is the default
    // key.
    TRichColorList list;
    for (TColor c : NeedColors(args, ctx))
        list.AddColor(c);
    list.Sort(key);
    PrintColors(ctx, list.Colors());
    return 0;
}

int RunSnap(QStringList args, TCliContext& ctx)
{
    const bool safe = TakeFlag(args, QStringLiteral("--websafe"));
    const bool smart = TakeFlag(args, QStringLiteral("--websmart"));
    // Equal flags mean that neither or both were given, and either case is a usage error.
    if (safe == smart)
        throw TUsageError("give exactly one of --websafe and --websmart");
    std::vector<TColor> out;
    for (TColor c : NeedColors(args, ctx))
        out.push_back(safe ? WebSafeColor(c) : WebSmartColor(c));
    PrintColors(ctx, out);
    return 0;
}

// Each registrar runs during static initialisation and appends its command to CliCommands(). None
// sets an app factory. The usage text is shown to the user and is not parsed.
const TCliRegistrar convertCmd({"convert", "[--format hex|rgb|hsb|hsl|cmyk|vb|delphi] [--style 0|1|2] COLOR...", RunConvert});
const TCliRegistrar infoCmd({"info", "[--json] COLOR...", RunInfo});
const TCliRegistrar varyCmd({"vary", "--kind KIND --amount T COLOR...", RunVary});
const TCliRegistrar variationCmd({"variation", "--base COLOR --kind KIND [--steps 2..20] [--strength F]", RunVariation});
const TCliRegistrar blendCmd({"blend", "START END [--path direct|clockwise|counterclockwise] [--steps 2..256] [--remove-duplicates]", RunBlend});
const TCliRegistrar sortCmd({"sort", "--by hue|saturation|brightness COLOR...", RunSort});
const TCliRegistrar snapCmd({"snap", "--websafe|--websmart COLOR...", RunSnap});

} // namespace
