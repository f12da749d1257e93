// tintora-cli: Tintora's model code for scripts and tests.

#include "CliCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <unistd.h>
#include <memory>

namespace {

void PrintUsage(QTextStream& s)
{
    s << "usage: tintora-cli COMMAND [OPTIONS] [ARGS]\n\ncommands:\n";
    for (const TCliCommand& c : CliCommands())
        s << "  " << c.name << ' ' << c.usage << '\n';
    s << "\nColours are hex text: RRGGBB or #RRGGBB.\n";
}

// Qt's own notes about the session (such as a missing XDG_RUNTIME_DIR) are not the
// tool's output; everything else still reaches stderr.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(FilterQtMessages);
    // System colours resolve through the platform palette, which needs a GUI application;
    // the offscreen platform keeps the tool usable without a display.
    // Qt's application object takes options such as "--style" out of argv; the commands
    // need the command line as typed.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    TCliContext ctx{out, err, &in, isatty(fileno(stdin)) != 0};

    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("help")) {
        PrintUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const TCliCommand& c : CliCommands()) {
        if (name != QLatin1String(c.name))
            continue;
        const std::unique_ptr<QCoreApplication> app =
            c.app ? c.app(argc, argv) : std::make_unique<QGuiApplication>(argc, argv);
        try {
            const int rc = c.run(args, ctx);
            out.flush();
            return rc;
        } catch (const TUsageError& e) {
            out.flush();
            err << "tintora-cli " << name << ": " << e.what() << '\n'
                << "usage: tintora-cli " << c.name << ' ' << c.usage << '\n';
            return 2;
        } catch (const std::exception& e) {
            out.flush();
            err << "tintora-cli " << name << ": " << e.what() << '\n';
            return 1;
        }
    }
    err << "tintora-cli: unknown command '" << name << "'\n";
    PrintUsage(err);
    return 2;
}
