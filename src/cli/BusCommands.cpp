// Commands of the message bus: post a message to a running program, hand it a palette,
// ask whether it runs, and encode or decode palette records.

#include "CliCommand.h"

#include "BusFolder.h"
#include "BusNames.h"
#include "MessageBus.h"
#include "PaletteRecord.h"

#include <QFile>

using namespace cli;

namespace {

// Resolves the bus folder and creates it if needed; any failure is thrown as a TCliFailure
// carrying the error text.
QString Folder()
{
    QString error;
    const QString folder = BusFolderPath();
    if (!EnsureBusFolder(folder, &error))
        throw TCliFailure(error.toStdString());
    return folder;
}

// Accepts only names that IsBusEndpoint recognises, after converting the name to Latin-1, and
// returns the name unchanged.
QString Target(const QString& name)
{
    if (!IsBusEndpoint(QLatin1StringView(name.toLatin1())))
        throw TUsageError(QStringLiteral("unknown program '%1' (one of Tintora|Ribbonet|Nookling)").arg(name).toStdString());
    return name;
}

int RunBus(QStringList args, TCliContext& ctx)
{
    // --from is removed from the arguments before RejectOptions runs, so it is not rejected as an
    // unknown option.
    const QString sender = TakeOption(args, QStringLiteral("--from"));
    RejectOptions(args);
    // An empty sender is allowed; a non-empty one is checked by Target, whose return value is
    // ignored here.
    if (!sender.isEmpty())
        Target(sender);
    // Both an action and a program are required before any action is examined.
    if (args.size() < 2)
        throw TUsageError("give post PROGRAM MESSAGE, palette PROGRAM [COLOR...] or running PROGRAM");
    const QString action = args.takeFirst();
    const QString target = Target(args.takeFirst());
    if (action == QLatin1String("post")) {
        if (args.size() != 1)
            throw TUsageError("post takes one message name");
        // The frame carries the message name, the sender (empty when --from is absent) and an
        // empty payload.
        if (!TMessageBus::PostTo(Folder(), target, {args.first().toLatin1(), sender.toLatin1(), {}}))
            throw TCliFailure(QStringLiteral("%1 does not answer").arg(target).toStdString());
        return 0;
    }
    if (action == QLatin1String("palette")) {
        // The colours come from the remaining arguments, and PaletteCopyData packs them into the
        // WM_COPYDATA payload.
        const TBusFrame frame{"WM_COPYDATA", sender.toLatin1(), PaletteCopyData(ParseColors(args))};
        if (!TMessageBus::SendCopyDataTo(Folder(), target, frame))
            throw TCliFailure(QStringLiteral("%1 did not apply the palette").arg(target).toStdString());
        return 0;
    }
    if (action == QLatin1String("running")) {
        const bool running = TMessageBus::EndpointAnswers(Folder(), target);
        ctx.out << (running ? "yes" : "no") << '\n';
        // The exit code also carries the answer: 0 when the endpoint answers and 1 when it does
        // not, so a script can test it.
        return running ? 0 : 1;
    }
    throw TUsageError(QStringLiteral("unknown bus action '%1'").arg(action).toStdString());
}

int RunPaletteRecord(QStringList args, TCliContext& ctx)
{
    RejectOptions(args);
    if (args.size() < 2)
        throw TUsageError("give encode FILE [COLOR...] or decode FILE");
    const QString action = args.takeFirst();
    QFile file(args.takeFirst());
    if (action == QLatin1String("encode")) {
        // A write shorter than PaletteCopyDataSize is treated as a failure, just like a failed
        // open.
        if (!file.open(QIODevice::WriteOnly) || file.write(PaletteCopyData(ParseColors(args))) != PaletteCopyDataSize)
            throw TCliFailure(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()).toStdString());
        return 0;
    }
    if (action == QLatin1String("decode")) {
        if (!args.isEmpty())
            throw TUsageError("decode takes one file");
        if (!file.open(QIODevice::ReadOnly))
            throw TCliFailure(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()).toStdString());
        // Reading at most one byte beyond the record size means a file longer than a record
        // reaches ReadPaletteCopyData with that extra byte, rather than being cut to exactly one
        // record.
        const std::optional<QString> text = ReadPaletteCopyData(file.read(PaletteCopyDataSize + 1));
        if (!text)
            throw TCliFailure(QStringLiteral("%1: not a palette record").arg(file.fileName()).toStdString());
        PrintColors(ctx, PaletteTextColors(*text));
        return 0;
    }
    throw TUsageError(QStringLiteral("unknown action '%1'").arg(action).toStdString());
}

// These namespace-scope registrars add the commands while static objects are constructed; the
// middle string of each is its usage text.
const TCliRegistrar busCommand({"bus", "post|palette|running PROGRAM [MESSAGE|COLOR...] [--from PROGRAM]", RunBus});
const TCliRegistrar recordCommand({"palette-record", "encode FILE [COLOR...] | decode FILE", RunPaletteRecord});

} // namespace
