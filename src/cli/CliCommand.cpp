/*
 * Holds the process-wide command list and the argument helpers that the command files share. A
 * command strips its known options with TakeOption and TakeFlag, then passes what is left to
 * RejectOptions or NeedColors, so any option still left counts as unknown; options must therefore
 * be taken before that call. Bad arguments raise TUsageError, file problems raise TCliFailure, and
 * output goes through the context's streams.
 */
#include "CliCommand.h"

#include "ColorText.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

std::vector<TCliCommand>& CliCommands()
{
    // A function-local static is built on first call, so registrars in other files' static
    // initialisers can push onto it whatever order those files are initialised in.
    static std::vector<TCliCommand> commands;
    return commands;
}

namespace cli {

QString TakeOption(QStringList& args, const QString& name, const QString& fallback)
{
    const QString eq = name + QLatin1Char('=');
    // Only the first occurrence is taken; a repeated option stays in args, where RejectOptions
    // reports it. Example: {"--kind","darker","c0ffee"} returns "darker" and leaves {"c0ffee"},
    // and "--kind=darker" gives the same.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size())
                throw TUsageError(QStringLiteral("option %1 needs a value").arg(name).toStdString());
            // The next word is taken as the value even when it starts with "--".
            const QString v = args[i + 1];
            args.remove(i, 2);
            return v;
        }
        if (args[i].startsWith(eq)) {
            const QString v = args[i].mid(eq.size());
            args.removeAt(i);
            return v;
        }
    }
    return fallback;
}

bool TakeFlag(QStringList& args, const QString& name)
{
    // Every occurrence is removed, so a repeated flag counts once.
    return args.removeAll(name) > 0;
}

void RejectOptions(const QStringList& args)
{
    // Only words starting with "--" count as options; "-" and other single-dash words pass through
    // as colour text.
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--")))
            throw TUsageError(QStringLiteral("unknown option: %1").arg(a).toStdString());
}

TColor ParseColor(const QString& arg)
{
    TColor c = 0;
    if (!TryHexToColor(arg, c))
        throw TUsageError(QStringLiteral("not a colour: '%1'").arg(arg).toStdString());
    return c;
}

std::vector<TColor> ParseColors(const QStringList& args)
{
    std::vector<TColor> out;
    for (const QString& a : args)
        out.push_back(ParseColor(a));
    return out;
}

std::vector<TColor> NeedColors(const QStringList& args, TCliContext& ctx)
{
    RejectOptions(args);
    // Example: {"ff0000","00ff00"} is parsed directly, while {} or {"-"} falls through to standard
    // input.
    if (!args.isEmpty() && args != QStringList{QStringLiteral("-")})
        return ParseColors(args);
    std::vector<TColor> colors;
    // Without "-" a terminal is not waited on: no colours is a usage error there.
    if (ctx.in && !(args.isEmpty() && ctx.inIsTerminal)) {
        // Each line is split on runs of whitespace with empty pieces dropped; a bad word throws at
        // once and discards the colours read so far.
        while (!ctx.in->atEnd()) {
            const QStringList words = ctx.in->readLine().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            const std::vector<TColor> line = ParseColors(words);
            colors.insert(colors.end(), line.begin(), line.end());
        }
    }
    if (colors.empty())
        throw TUsageError("no colours given");
    return colors;
}

void CheckReadable(const QString& fileName)
{
    QFile file(fileName);
    // The file is only opened to test access, and QFile closes it when it goes out of scope.
    if (!file.open(QIODevice::ReadOnly))
        throw TCliFailure(QStringLiteral("cannot open '%1': %2").arg(fileName, file.errorString()).toStdString());
}

int ParseInt(const QString& text, const QString& what, int lo, int hi)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    // toInt fails on text such as "3.5" or a value beyond int, so those share one message with
    // out-of-range values; for example, "25" fails for 2..20.
    if (!ok || v < lo || v > hi)
        throw TUsageError(QStringLiteral("%1 must be an integer from %2 to %3, not '%4'")
                              .arg(what).arg(lo).arg(hi).arg(text).toStdString());
    return v;
}

double ParseDouble(const QString& text, const QString& what)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        throw TUsageError(QStringLiteral("%1 must be a number, not '%2'").arg(what, text).toStdString());
    return v;
}

double ParseDouble(const QString& text, const QString& what, double lo, double hi)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // This ranged form also requires a finite value, which the unranged overload does not check.
    if (!ok || !std::isfinite(v) || v < lo || v > hi)
        throw TUsageError(QStringLiteral("%1 must be a number from %2 to %3, not '%4'")
                              .arg(what, Num(lo), Num(hi), text).toStdString());
    return v;
}

QString Hex(TColor c)
{
    return HexValueText(c, false);
}

QString Num(double v)
{
    // 17 significant digits are enough to round-trip any double; 0.1 prints as
    // 0.10000000000000001.
    return QString::number(v, 'g', 17);
}

void PrintColors(TCliContext& ctx, const std::vector<TColor>& colors)
{
    // Prints one colour per line and does not flush the stream.
    for (TColor c : colors)
        ctx.out << Hex(c) << '\n';
}

} // namespace cli
