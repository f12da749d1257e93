#pragma once
// The application object: routes errors that escape an event handler to one error handler
// instead of ending the program.

#include <QApplication>

#include <functional>

class TApplication : public QApplication {
public:
    using TErrorHandler = std::function<void(const QString& message)>;

    TApplication(int& argc, char** argv);

    // The names the settings and data folders are found by. The constructor sets them as
    // well; set before, they let other threads find those folders while it runs.
    static void SetIdentity();

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of an unhandled error; without a handler it goes to stderr.
    static void SetErrorHandler(TErrorHandler handler);
    static void ReportError(const QString& message);
};
