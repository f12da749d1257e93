#pragma once
// The application object: routes errors that escape an event handler to one error handler
// instead of ending the program.

#include <QApplication>

#include <functional>

class TApplication : public QApplication {
public:
    using TErrorHandler = std::function<void(const QString& message)>;

    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of an unhandled error; without a handler it goes to stderr.
    static void SetErrorHandler(TErrorHandler handler);
    static void ReportError(const QString& message);
};
