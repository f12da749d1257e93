/*
 * Sets the application's identity names and wraps event delivery so that exceptions escaping a
 * handler go to one error handler, or to stderr, instead of ending the program. The handler is a
 * function-local static, so SetErrorHandler and ReportError work without an application object.
 */
#include "Application.h"

#include <cstdio>
#include <exception>

namespace {
TApplication::TErrorHandler& Handler()
{
    static TApplication::TErrorHandler handler;
    return handler;
}
} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    SetIdentity();
}

void TApplication::SetIdentity()
{
    // Written only when different: a thread started earlier may be reading them.
    if (applicationName() != QLatin1String("Tintora2"))
        setApplicationName(QStringLiteral("Tintora2"));
    if (organizationName() != QLatin1String("Brightvale"))
        setOrganizationName(QStringLiteral("Brightvale"));
    if (applicationVersion() != QLatin1String(TINTORA_VERSION))
        setApplicationVersion(QStringLiteral(TINTORA_VERSION));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown error"));
    }
    // Reached only after an exception was caught; the event then counts as not handled.
    return false;
}

void TApplication::SetErrorHandler(TErrorHandler handler)
{
    Handler() = std::move(handler);
}

void TApplication::ReportError(const QString& message)
{
    // An empty std::function tests false, so with no handler set, or with an empty one, the
    // message goes to stderr.
    if (Handler())
        Handler()(message);
    else
        std::fprintf(stderr, "tintora: %s\n", qPrintable(message));
}
