/*
 * Changes a TColorFormulaList only through its Add, Assign and Delete calls, stopping where Add
 * returns null. ReplaceFromFile reads into a separate list first, so a refused or partly read file
 * leaves the target untouched.
 */
#include "FormulaListEdit.h"

#include "FormulaFile.h"

int DuplicateFormula(TColorFormulaList& list, int index)
{
    const TColorFormula* source = list.Items(index);
    if (!source)
        return -1;
    TColorFormula* copy = list.Add();
    if (!copy)
        return -1;
    copy->Assign(*source);
    copy->Title = source->Title + QStringLiteral(" Copy");
    return list.Count() - 1;
}

int AppendFormulas(TColorFormulaList& list, const TColorFormulaList& source)
{
    int appended = 0;
    for (int i = 0; i < source.Count(); ++i) {
        TColorFormula* f = list.Add();
        if (!f)
            break;
        f->Assign(*source.Items(i));
        ++appended;
    }
    return appended;
}

void KeepChecked(TColorFormulaList& list, const std::vector<bool>& keep)
{
    // Walking from the end keeps lower indexes valid while deleting: keep {true, false} on three
    // formulas deletes 2, then 1.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (i >= static_cast<int>(keep.size()) || !keep[static_cast<size_t>(i)])
            list.Delete(i);
}

bool ReplaceFromFile(TColorFormulaList& list, const QString& fileName, QStringList& messages)
{
    TColorFormulaList loaded;
    QStringList read;
    const bool parsed = loaded.LoadFromFile(fileName, false, &read);
    if (!parsed || !read.isEmpty()) {
        messages << (read.isEmpty() ? QStringList{FormulaParseFailedMessage} : read);
        return false;
    }
    list.Assign(loaded);
    return true;
}
