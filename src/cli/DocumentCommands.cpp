// Commands of the palette document: scheme files, the undo history file and the
// palette filters.

#include "CliCommand.h"

#include "ColorHistory.h"
#include "PaletteOps.h"
#include "SchemeFile.h"
#include "TipsFile.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace cli;

namespace {

// A read that did not succeed fails with the reader's messages.
void Report(const TReadReport& report, bool ok)
{
    // Called after the command has printed what it read, so partial results appear on standard
    // output before the failure.
    if (!ok)
        throw TCliFailure(report.Messages.join(QLatin1Char('\n')).toStdString());
}

std::vector<TColor> Picked(const std::vector<TColor>& colors, const std::vector<int>& indices)
{
    std::vector<TColor> out;
    // Each index is used as a position in colors, in the order the index list gives.
    for (int i : indices)
        out.push_back(colors[static_cast<size_t>(i)]);
    return out;
}

int RunScheme(QStringList args, TCliContext& ctx)
{
    // Scheme takes no options at all, so any "--" word is rejected before the action is read.
    RejectOptions(args);
    if (args.size() < 2)
        throw TUsageError("give read FILE or write FILE COLOR...");
    const QString action = args.takeFirst();
    const QString file = args.takeFirst();
    if (action == QLatin1String("read")) {
        if (!args.isEmpty())
            throw TUsageError("read takes one file");
        CheckReadable(file);
        TSchemeRead r = ReadScheme(file);
        // Colours beyond the palette size are dropped without a message before printing.
        if (r.Colors.size() > MaxPaletteSwatches)
            r.Colors.resize(MaxPaletteSwatches);
        PrintColors(ctx, r.Colors);
        // ReplacePalette serves as the success flag, so the colours are printed even when the read
        // then fails.
        Report(r.Report, r.ReplacePalette);
        return 0;
    }
    if (action == QLatin1String("write")) {
        // Uses the colours after FILE, or standard input when none or only "-" follow.
        const std::vector<TColor> colors = NeedColors(args, ctx);
        if (colors.size() > MaxPaletteSwatches)
            throw TUsageError("a palette holds at most 16 colours");
        WriteScheme(file, colors);
        return 0;
    }
    throw TUsageError(QStringLiteral("unknown action '%1' (read|write)").arg(action).toStdString());
}

int RunHistory(QStringList args, TCliContext& ctx)
{
    RejectOptions(args);
    if (args.size() != 2 || args[0] != QLatin1String("read"))
        throw TUsageError("give read FILE");
    CheckReadable(args[1]);
    TColorHistory history;
    history.SetUndoSteps(200);
    const TReadReport report = history.LoadFromFile(args[1]);
    // Output is the position line, then one line per entry with its colours in hex, or "-" for an
    // entry with no colours.
    ctx.out << "position " << history.Position() << '\n';
    for (int i = 0; i < history.Count(); ++i) {
        QStringList hex;
        for (TColor c : history.Entries(i).Colors())
            hex << Hex(c);
        ctx.out << (hex.isEmpty() ? QStringLiteral("-") : hex.join(QLatin1Char(' '))) << '\n';
    }
    // Flushed before Report can throw, so the entries reach the stream ahead of the failure.
    ctx.out.flush();
    Report(report, report.Success);
    return 0;
}

int RunDedupe(QStringList args, TCliContext& ctx)
{
    const std::vector<TColor> colors = NeedColors(args, ctx);
    PrintColors(ctx, Picked(colors, DuplicateFreeIndices(colors)));
    return 0;
}

int RunSimilar(QStringList args, TCliContext& ctx)
{
    TSimilarity limits;
    // Each default comes from TSimilarity's own value and passes through the same range check as a
    // given value.
    limits.Hue = ParseInt(TakeOption(args, QStringLiteral("--hue"), QString::number(limits.Hue)), QStringLiteral("--hue"), 0, 30);
    limits.Sat = ParseInt(TakeOption(args, QStringLiteral("--sat"), QString::number(limits.Sat)), QStringLiteral("--sat"), 0, 10);
    limits.Brt = ParseInt(TakeOption(args, QStringLiteral("--brt"), QString::number(limits.Brt)), QStringLiteral("--brt"), 0, 10);
    const std::vector<TColor> colors = NeedColors(args, ctx);
    PrintColors(ctx, Picked(colors, DissimilarIndices(colors, limits)));
    return 0;
}

// The tips of a tips file, one a line (line breaks inside a tip become spaces), or a JSON
// array; a file that does not parse prints the tips before the error and fails.
int RunTips(QStringList args, TCliContext& ctx)
{
    const bool json = TakeFlag(args, QStringLiteral("--json"));
    RejectOptions(args);
    if (args.size() != 1)
        throw TUsageError("give one tips file");
    CheckReadable(args[0]);
    const TTipsRead r = ReadTipsFile(args[0]);
    if (json) {
        ctx.out << QJsonDocument(QJsonArray::fromStringList(r.Tips)).toJson(QJsonDocument::Indented);
    } else {
        for (QString tip : r.Tips)
            ctx.out << tip.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
    }
    ctx.out.flush();
    Report(r.Report, r.Report.Success);
    return 0;
}

const TCliRegistrar schemeCmd({"scheme", "read FILE | write FILE COLOR...", RunScheme});
const TCliRegistrar historyCmd({"history", "read FILE", RunHistory});
const TCliRegistrar dedupeCmd({"dedupe", "COLOR...", RunDedupe});
const TCliRegistrar similarCmd({"similar", "[--hue 0..30] [--sat 0..10] [--brt 0..10] COLOR...", RunSimilar});
const TCliRegistrar tipsCmd({"tips", "[--json] FILE", RunTips});

} // namespace
