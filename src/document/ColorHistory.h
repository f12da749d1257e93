#pragma once
// The undo history of the palette: snapshots of its colours with a current position,
// kept across runs in the history file.

#include "RichColor.h"
#include "XmlFile.h"

#include <memory>
#include <vector>

class TColorHistory {
public:
    static constexpr int DefaultUndoSteps = 100;

    // The capacity. Values below 1 are raised to 1: the history always needs room for
    // the snapshot it has just added. Shrinking drops the oldest snapshots.
    int UndoSteps() const { return FUndoSteps; }
    void SetUndoSteps(int value);

    int Count() const { return static_cast<int>(FEntries.size()); }
    // The snapshot that matches the palette now; -1 when there is none.
    int Position() const { return FPosition; }
    // Throws std::out_of_range outside 0..Count-1.
    const TRichColorList& Entries(int index) const;

    // Drops the redo part, appends an empty snapshot at Position and returns it for the
    // caller to fill; the oldest snapshots give way beyond the capacity.
    TRichColorList* NewEntry();
    // The previous (next) snapshot, moving Position; null at the oldest (newest).
    TRichColorList* Undo();
    TRichColorList* Redo();
    bool CanUndo() const { return FPosition > 0; }
    bool CanRedo() const { return FPosition + 1 < Count(); }
    void Clear();

    // Replaces the history by the file's. On failure the history keeps what was read up
    // to the failure. A `Position` that is not a decimal integer throws std::runtime_error;
    // a file that cannot be opened throws EFileError and leaves the history as it was.
    TReadReport LoadFromFile(const QString& fileName);
    // Writes the history file; false (and the old file kept) when it cannot be written.
    bool SaveToFile(const QString& fileName) const;

private:
    void SetPosition(int value);

    std::vector<std::unique_ptr<TRichColorList>> FEntries;
    int FPosition = -1;
    int FUndoSteps = DefaultUndoSteps;
};
