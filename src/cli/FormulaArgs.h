#pragma once
// Formula arguments shared by the commands that take a formula: the formula set of
// --file (or the built-in one) and the formula chosen by number or title.

#include "CliCommand.h"

#include "ColorFormula.h"

#include <memory>

namespace cli {

// Reads --file (or the built-in set); the reader's messages go to stderr. A file that
// cannot be parsed is a failure.
std::unique_ptr<TColorFormulaList> LoadFormulas(QStringList& args, TCliContext& ctx);
// The formula `which` names: a 1-based number or a title; a usage error otherwise.
TColorFormula& FindFormula(TColorFormulaList& list, const QString& which);

} // namespace cli
