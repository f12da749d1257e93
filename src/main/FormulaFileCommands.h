#pragma once
// The formula-file commands of the "Color Formula" menu: Load (append), Replace, Save
// and Reset to the built-in set. They work on the window's formula list, keep the
// installed formula file in step and remember the folder of the last file chosen.

#include <QString>

#include <functional>

class TfrmMain;

class TFormulaFileCommands {
public:
    // Asks for a formula file: `save` for the save dialog; returns the chosen file name,
    // empty for Cancel. Tests replace it.
    using TFileDialog = std::function<QString(TfrmMain& form, bool save)>;

    static const QString DialogFilter;
    static const QString ResetQuestion;

    explicit TFormulaFileCommands(TfrmMain& form);

    // "Load..." (append) and "Replace..." (the list is emptied first).
    void Load(bool replace);
    void Save();
    void Reset();
    // The installed formula file the list is mirrored to.
    QString InstalledFile() const;

    TFileDialog FileDialog;

private:
    // Refills the formula list box and applies the selection, after the list changed.
    void ListChanged();
    void RememberFolder(const QString& fileName);

    TfrmMain& F;
};
