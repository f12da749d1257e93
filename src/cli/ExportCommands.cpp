// The export command: every palette file, spec sheet and swatch image format.

#include "CliCommand.h"

#include "ExportFormats.h"
#include "SchemeFile.h"

#include <QCoreApplication>
#include <QDir>

using namespace cli;

namespace {

// Command-line format names: the export format and, for swatch images, the graphic format.
struct TFormatName {
    const char* name;
    int format;
    // 0 for formats that are not swatch images.
    int graphic;
};

constexpr TFormatName FormatNames[] = {
    {"aco", efPhotoshopPalette, 0},
    {"act", efColorTable, 0},
    {"pal", efPaintShopPalette, 0},
    {"ai", efIllustratorPalette, 0},
    {"txt", efTextSpecSheet, 0},
    {"css", efStyleSheet, 0},
    {"html", efHTMLSpecSheet, 0},
    {"gif", efSwatches, sfGIF},
    {"bmp", efSwatches, sfBMP},
    {"jpg", efSwatches, sfJPEG},
    {"png", efSwatches, sfPNG},
    {"wmf", efSwatches, sfWMF},
    {"emf", efSwatches, sfEMF},
};

// none maps to -1, which turns labels off; LabelFormat then falls back to 0 through std::max.
constexpr TNamed LabelNames[] = {{"hex", 0}, {"rgb", 1}, {"hsb", 2}, {"hsl", 3}, {"none", -1}};

// The colour list from a scheme file or the arguments, as given (no duplicate removal).
void LoadColors(QStringList& args, TRichColorList& colors)
{
    // Runs last in RunExport because its RejectOptions would report any option not yet taken.
    // Colours come from --scheme or from the positional arguments, never from standard input.
    const QString scheme = TakeOption(args, QStringLiteral("--scheme"));
    RejectOptions(args);
    std::vector<TColor> list;
    if (!scheme.isEmpty()) {
        if (!args.isEmpty())
            throw TUsageError("give either colours or --scheme FILE");
        const TSchemeRead r = ReadScheme(scheme);
        // The scheme file is not pre-checked with CheckReadable; a failed read is reported with
        // the reader's own messages.
        if (!r.ReplacePalette)
            throw TCliFailure(r.Report.Messages.join(QLatin1Char('\n')).toStdString());
        list = r.Colors;
    } else {
        if (args.isEmpty())
            throw TUsageError("no colours given");
        list = ParseColors(args);
    }
    for (TColor c : list)
        colors.AddColor(c);
}

int RunExport(QStringList args, TCliContext&)
{
    const QString formatName = TakeOption(args, QStringLiteral("--format"));
    const QString output = TakeOption(args, QStringLiteral("--output"));
    if (formatName.isEmpty())
        throw TUsageError("--format is missing");
    if (output.isEmpty())
        throw TUsageError("--output is missing");

    TExportOptions o;
    QStringList names;
    const TFormatName* chosen = nullptr;
    // The loop always runs to the end, so names holds every keyword for the error message.
    for (const TFormatName& f : FormatNames) {
        names << QLatin1String(f.name);
        if (formatName == QLatin1String(f.name))
            chosen = &f;
    }
    if (!chosen)
        throw TUsageError(QStringLiteral("unknown format '%1' (one of %2)")
                              .arg(formatName, names.join(QLatin1Char('|')))
                              .toStdString());
    o.Format = chosen->format;
    if (chosen->graphic)
        o.Graphic = chosen->graphic;

    o.Force256 = TakeFlag(args, QStringLiteral("--force256"));
    const bool rgb = TakeFlag(args, QStringLiteral("--rgb"));
    const bool hex = TakeFlag(args, QStringLiteral("--hex"));
    const bool hsb = TakeFlag(args, QStringLiteral("--hsb"));
    // Example: --hsb alone gives WithRGB false, WithHex false and WithHSB true.
    if (rgb || hex || hsb) { // any value flag replaces the default choice (RGB and hex)
        o.WithRGB = rgb;
        o.WithHex = hex;
        o.WithHSB = hsb;
    }
    // These options store the negation of their flag, so they are on unless the flag is given;
    // --style-tags, by contrast, is off unless given.
    o.GifSwatches = !TakeFlag(args, QStringLiteral("--css-swatches"));
    o.ImagesInSubfolder = !TakeFlag(args, QStringLiteral("--no-subfolder"));
    o.StyleTags = TakeFlag(args, QStringLiteral("--style-tags"));
    o.TextClasses = !TakeFlag(args, QStringLiteral("--no-text-classes"));
    o.BackgroundClasses = !TakeFlag(args, QStringLiteral("--no-background-classes"));
    // Swatch size 1..4000, space 0..1000 and columns 1..1000 are checked even for formats that are
    // not images.
    o.Grid.Size = ParseInt(TakeOption(args, QStringLiteral("--swatch-size"), QStringLiteral("50")), QStringLiteral("--swatch-size"), 1, 4000);
    o.Grid.Space = ParseInt(TakeOption(args, QStringLiteral("--space"), QStringLiteral("4")), QStringLiteral("--space"), 0, 1000);
    o.Grid.Columns = ParseInt(TakeOption(args, QStringLiteral("--columns"), QStringLiteral("6")), QStringLiteral("--columns"), 1, 1000);
    const int label = Lookup(LabelNames, TakeOption(args, QStringLiteral("--label"), QStringLiteral("hex")), "label");
    o.Grid.Labels = label >= 0;
    o.Grid.LabelFormat = std::max(label, 0);
    // Uses a Configuration folder beside the executable, not one in the current directory.
    o.ConfigFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Configuration"));

    TRichColorList colors;
    LoadColors(args, colors);
    // Nothing is printed on success, and the context's streams go unused.
    ExportColors(output, colors, o);
    return 0;
}

const TCliRegistrar exportCmd({"export",
    "--format aco|act|pal|ai|txt|css|html|gif|bmp|jpg|png|wmf|emf --output FILE [--force256] [--rgb] [--hex] [--hsb] "
    "[--css-swatches] [--no-subfolder] [--style-tags] [--no-text-classes] [--no-background-classes] "
    "[--swatch-size N] [--space N] [--columns N] [--label hex|rgb|hsb|hsl|none] (COLOR... | --scheme FILE.tsc)",
    RunExport});

} // namespace
