#pragma once
// The command registry of tintora-cli. Each command file registers itself with a static
// TCliRegistrar, so a subsystem adds its commands without touching the others.

#include "ColorTypes.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

// A bad command line: exit status 2.
struct TUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Any other failure: exit status 1.
struct TCliFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TCliContext {
    QTextStream& out;
    QTextStream& err;
    // Standard input, for colours not given on the command line; none: no input.
    QTextStream* in = nullptr;
    // Standard input is a terminal: read it only when "-" asks for it.
    bool inIsTerminal = false;
};

using TCliRun = int (*)(QStringList args, TCliContext& ctx);
class QCoreApplication;
// Creates the application object a command needs (widgets need a QApplication).
using TCliAppFactory = std::unique_ptr<QCoreApplication> (*)(int& argc, char** argv);

struct TCliCommand {
    const char* name;
    const char* usage;   // one line, after "tintora-cli NAME "
    TCliRun run;
    TCliAppFactory app = nullptr; // none: a QGuiApplication
};

std::vector<TCliCommand>& CliCommands();

struct TCliRegistrar {
    explicit TCliRegistrar(const TCliCommand& command) { CliCommands().push_back(command); }
};

// Argument helpers shared by the commands.
namespace cli {

// Removes "--name VALUE" (or "--name=VALUE") from args; returns the value or `fallback`.
QString TakeOption(QStringList& args, const QString& name, const QString& fallback = {});
// Removes "--name"; true when it was there.
bool TakeFlag(QStringList& args, const QString& name);
// Fails with a usage error when an unknown "--option" is left.
void RejectOptions(const QStringList& args);
// Parses hex colour text; a usage error naming the argument when it does not parse.
TColor ParseColor(const QString& arg);
std::vector<TColor> ParseColors(const QStringList& args);
// The colours of a command: the arguments left (no options allowed), or, when none are
// left or the only one is "-", the colours read from standard input (one or more per
// line, blank-separated). A usage error when there are none.
std::vector<TColor> NeedColors(const QStringList& args, TCliContext& ctx);
// Fails with "cannot open 'FILE': REASON" when the file cannot be opened for reading.
void CheckReadable(const QString& fileName);
// An integer in [lo, hi]; a usage error naming the option otherwise.
int ParseInt(const QString& text, const QString& what, int lo, int hi);
double ParseDouble(const QString& text, const QString& what);
// A finite number in [lo, hi]; a usage error naming the option otherwise.
double ParseDouble(const QString& text, const QString& what, double lo, double hi);
// Six upper-case hex digits.
QString Hex(TColor c);
// A double with 17 significant digits.
QString Num(double v);
void PrintColors(TCliContext& ctx, const std::vector<TColor>& colors);

// A keyword of the command line and its value.
struct TNamed {
    const char* name;
    int value;
};

// The value of `text` in the table; a usage error listing the keywords otherwise.
template <size_t N>
int Lookup(const TNamed (&table)[N], const QString& text, const char* what)
{
    QStringList names;
    for (const TNamed& n : table) {
        if (text == QLatin1String(n.name))
            return n.value;
        names << QLatin1String(n.name);
    }
    throw TUsageError(QStringLiteral("unknown %1 '%2' (one of %3)")
                          .arg(QLatin1String(what), text, names.join(QLatin1Char('|')))
                          .toStdString());
}

} // namespace cli
