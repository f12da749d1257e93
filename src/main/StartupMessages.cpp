/*
 * Sends a start-up message to standard error as one line when TINTORA_MESSAGE_TRACE is set, then
 * to the window's MessageHook, or, with no hook, to a warning box that opens once the event loop
 * runs.
 */
#include "StartupMessages.h"

#include "MainForm.h"

#include <QMessageBox>
#include <QTimer>

#include <cstdio>

void ShowStartupMessage(TfrmMain& form, const QString& text)
{
    if (!qEnvironmentVariableIsEmpty("TINTORA_MESSAGE_TRACE")) {
        // Line breaks become spaces, so each message makes exactly one trace line.
        const QByteArray line = "tintora: message: " + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        std::fflush(stderr);
    }
    if (form.MessageHook) {
        form.MessageHook(text);
        return;
    }
    // The zero-delay timer waits for the event loop; open() does not block, and the box deletes
    // itself when closed. The text is captured by value.
    QTimer::singleShot(0, &form, [&form, text] {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tintora"), text, QMessageBox::Ok, &form);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}
