// Writes the default formulas as a formula file: tintora-make-formulas OUT.cff

#include "ColorFormula.h"
#include "DefaultFormulaTable.h"

#include <QString>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Only a single output path is accepted; any other argument count prints usage and exits with
    // 2, kept apart from the failure status 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tintora-make-formulas OUT.cff\n");
        return 2;
    }
    try {
        TColorFormulaList list;
        BuildDefaultFormulas(list);
        // The path is decoded with the local 8-bit encoding, matching how the command line
        // delivers it.
        list.SaveToFile(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        // A std::exception thrown while building or saving is printed here and turned into exit
        // status 1.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
