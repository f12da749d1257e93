// The scheme commands of the palette document: New, Open, Save, Save As, Revert, Reopen.

#include "PaletteDocument.h"
#include "PaletteUpdate.h"

#include <QFileInfo>
#include <QMenu>

QString DocumentCaptionFor(const QString& fileName)
{
    const QString caption = QString::fromLatin1(DocumentCaption);
    // An empty name gives the bare caption; otherwise the result is "caption - name".
    return fileName.isEmpty() ? caption : caption + QStringLiteral(" - ") + fileName;
}

// A std::exception from the command goes to ShowError, or to ShowMessage when that is unset, or is
// dropped when neither is set. UpdateActions runs after every command, including one that failed.
void TPaletteDocument::RunSchemeCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& e) {
        const QString message = QString::fromLocal8Bit(e.what());
        if (FHost.ShowError)
            FHost.ShowError(message);
        else if (FHost.ShowMessage)
            FHost.ShowMessage(message);
    }
    UpdateActions();
}

// Returns whether the caller may go on: an empty or unmodified palette asks nothing, Cancel gives
// false, No gives true without saving, and Yes gives SaveDocument's result.
bool TPaletteDocument::AskToSave(bool forNew)
{
    if (FPalette->Count() == 0 || !FPalette->Modified())
        return true;
    const QMessageBox::StandardButton answer = FHost.Ask(QString::fromLatin1(MsgSaveChanges),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer != QMessageBox::Yes)
        return true;
    // New saves without moving the folder of the scheme dialogs.
    const QString folder = FHost.FilePathTSCfile();
    const bool saved = FHost.SaveDocument();
    if (forNew)
        FHost.SetFilePathTSCfile(folder);
    return saved;
}

void TPaletteDocument::New()
{
    RunSchemeCommand([&] {
        if (!AskToSave(true))
            return;
        if (FHost.ResetTestPatterns)
            FHost.ResetTestPatterns();
        {
            // Both lists are cleared while a TPaletteUpdate on them exists; the braces end it
            // before the modified flag and the caption are reset.
            TPaletteUpdate update(FPalette, Variations);
            FPalette->Clear();
            Variations->Clear();
        }
        FPalette->SetModified(false);
        FHost.SetCurrentFile(QString());
        FHost.SetCaption(DocumentCaptionFor(QString()));
    });
}

void TPaletteDocument::Open()
{
    RunSchemeCommand([&] {
        if (!AskToSave(false))
            return;
        const QString file = FHost.ChooseOpenFile(FHost.FilePathTSCfile());
        if (file.isEmpty())
            return;
        // The dialogs start in the chosen file's folder next time, whether it could be read or not.
        struct TMoveFolder {
            TDocumentHost& host;
            QString folder;
            ~TMoveFolder() { host.SetFilePathTSCfile(folder); }
        } moveFolder{FHost, QFileInfo(file).absolutePath() + QLatin1Char('/')};
        FHost.ReadSchemeFile(file);
    });
}

void TPaletteDocument::Save()
{
    RunSchemeCommand([&] {
        // Save, and Save As below, do nothing on an empty palette.
        if (FPalette->Count() > 0)
            FHost.SaveDocument();
    });
}

void TPaletteDocument::SaveAs()
{
    RunSchemeCommand([&] {
        if (FPalette->Count() > 0)
            FHost.SaveDocumentAs();
    });
}

void TPaletteDocument::Revert()
{
    RunSchemeCommand([&] {
        const QString file = FHost.CurrentFile();
        // Revert needs a current file and unsaved changes, and it rereads the file only after OK.
        if (file.isEmpty() || !FPalette->Modified())
            return;
        if (FHost.Ask(QString::fromLatin1(MsgRevert), QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
            FHost.ReadSchemeFile(file);
    });
}

void TPaletteDocument::Reopen(int index)
{
    RunSchemeCommand([&] {
        // Indexes outside the recent-file list are ignored.
        if (index < 0 || index >= RecentFiles.Count())
            return;
        const QString file = RecentFiles.Items(index);
        const QString current = FHost.CurrentFile();
        // A different file first offers to save the current one; the same file with changes is
        // reread only after OK, which drops the changes; the same file unchanged only tells the
        // user it is already open.
        if (file != current) {
            if (AskToSave(false))
                FHost.ReadSchemeFile(file);
        } else if (FPalette->Modified()) {
            const QString text = QString::fromLatin1(MsgAlreadyOpen).arg(current) + QStringLiteral("\r\n")
                + QString::fromLatin1(MsgRevertOpen);
            if (FHost.Ask(text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
                FHost.ReadSchemeFile(file);
        } else {
            FHost.ShowMessage(QString::fromLatin1(MsgAlreadyOpen).arg(current));
        }
    });
}

void TPaletteDocument::RebuildReopenMenu()
{
    // Each item's label "&1 path" numbers it from 1 for its accelerator, and each item's lambda
    // captures its index. The menu is disabled while the list is empty.
    FReopenMenu->clear();
    for (int i = 0; i < RecentFiles.Count(); ++i) {
        QAction* item = FReopenMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(RecentFiles.Items(i)));
        connect(item, &QAction::triggered, this, [this, i] { Reopen(i); });
    }
    FReopenMenu->setEnabled(RecentFiles.Count() > 0);
}

