/*
 * Turns command-line arguments into a formula set and a chosen formula. LoadFormulas removes
 * --file from args before the caller checks what is left. FindFormula returns a reference into the
 * list that LoadFormulas returned, so that list must outlive the reference.
 */
#include "FormulaArgs.h"

#include "DefaultFormulas.h"

namespace cli {

std::unique_ptr<TColorFormulaList> LoadFormulas(QStringList& args, TCliContext& ctx)
{
    const QString file = TakeOption(args, QStringLiteral("--file"));
    if (!file.isEmpty())
        CheckReadable(file);
    auto list = std::make_unique<TColorFormulaList>();
    QStringList messages;
    const bool ok = file.isEmpty() ? list->LoadFromData(DefaultFormulaData(), false, &messages)
                                   : list->LoadFromFile(file, false, &messages);
    for (const QString& m : messages)
        ctx.err << m << '\n';
    if (!ok)
        throw TCliFailure(QStringLiteral("cannot read formula file '%1'").arg(file).toStdString());
    return list;
}

TColorFormula& FindFormula(TColorFormulaList& list, const QString& which)
{
    bool isNumber = false;
    const int number = which.toInt(&isNumber);
    // Any text that parses as an integer is read as a 1-based number, so "3" gives index 2. Any
    // other text is looked up as a title. A null from Items for the resulting index raises the
    // usage error.
    const int index = isNumber ? number - 1 : list.IndexOfTitle(which);
    TColorFormula* formula = list.Items(index);
    if (!formula)
        throw TUsageError(QStringLiteral("no formula '%1' (1..%2 or a title)").arg(which).arg(list.Count()).toStdString());
    return *formula;
}

} // namespace cli
