/*
 * Maps the dialog's format numbers to their description tables and runs an export by format.
 * ExportFormatInfo and GraphicFormatInfo index the constant tables by number minus one, so each
 * table's rows must stay in the order of their numbers. ExportColors dispatches on
 * TExportOptions::Format to the writer for that format. The text formats go through
 * ExportTextLines and WriteExportFile, and the HTML sheet first prepares its image folder with
 * PrepareSpecSheetImages. Templates are taken from ConfigFolder through InConfig.
 */
#include "ExportFormats.h"

#include "ExportFile.h"
#include "PaletteWriters.h"
#include "SpecSheet.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Row i holds format i+1. The swatch row has no filter or extension, because its filter comes from
// the chosen graphic format.
constexpr TExportFormatInfo ExportFormats[ExportFormatCount] = {
    {efSwatches, "Swatches", true, "", ""},
    {efTextSpecSheet, "Text Spec Sheet", true, "Text Documents (*.txt)|*.txt|All Files (*.*)|*.*", "txt"},
    {efHTMLSpecSheet, "HTML Spec Sheet", false, "HTML Documents (*.htm, *.html)|*.htm;*.html|All Files (*.*)|*.*", "htm"},
    {efStyleSheet, "Style Sheet", true, "Style Sheets (*.css)|*.css|All Files (*.*)|*.*", "css"},
    {efColorTable, "ACT Color Table", false, "Color Table (*.act)|*.act|All Files (*.*)|*.*", "act"},
    {efPaintShopPalette, "Paint Shop Pro Palette", false, "Color Table (*.pal)|*.pal|All Files (*.*)|*.*", "pal"},
    {efPhotoshopPalette, "Photoshop Color Palette", false, "Photoshop Swatches (*.aco)|*.aco|All Files (*.*)|*.*", "aco"},
    {efIllustratorPalette, "Illustrator Color Palette", false, "Illustrator Documents (*.ai)|*.ai|All Files (*.*)|*.*", "ai"},
};

// Row i holds graphic format i+1, which GraphicFormatInfo relies on.
constexpr TGraphicFormatInfo GraphicFormats[GraphicFormatCount] = {
    {sfGIF, "GIF", "GIF File (*.gif)|*.gif|All Files (*.*)|*.*", "gif"},
    {sfBMP, "BMP", "BMP File (*.bmp)|*.bmp|All Files (*.*)|*.*", "bmp"},
    {sfJPEG, "JPEG", "JPEG File (*.jpg)|*.jpg|All Files (*.*)|*.*", "jpg"},
    {sfPNG, "PNG", "PNG File (*.png)|*.png|All Files (*.*)|*.*", "png"},
    {sfWMF, "Windows metafile", "Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*", "wmf"},
    {sfEMF, "Enhanced metafile", "Enhanced Windows Metfile (*.emf)|*.emf|All Files (*.*)|*.*", "emf"},
};

// Joins a file name onto the configuration folder: ConfigFolder "/cfg" with "a.tpl" gives
// "/cfg/a.tpl".
QString InConfig(const TExportOptions& o, const char* name)
{
    return QDir(o.ConfigFolder).filePath(QString::fromLatin1(name));
}

} // namespace

const TExportFormatInfo* ExportFormatInfo(int number)
{
    // Numbers count from 1: 1 gives ExportFormats[0], while 0 and 9 give nullptr.
    return number >= 1 && number <= ExportFormatCount ? &ExportFormats[number - 1] : nullptr;
}

const TGraphicFormatInfo* GraphicFormatInfo(int number)
{
    return number >= 1 && number <= GraphicFormatCount ? &GraphicFormats[number - 1] : nullptr;
}

TSpecSheetImages PrepareSpecSheetImages(const QString& outputFile, bool gifSwatches, bool inSubfolder)
{
    // CSS-coloured cells need no image files, so both the folder and the prefix stay empty.
    if (!gifSwatches)
        return {};
    const QString folder = QFileInfo(outputFile).absolutePath();
    // Images go beside the page: the page's own folder, with an empty prefix so image names are
    // used as they are.
    if (!inSubfolder)
        return {folder, QString()};
    const QString images = QDir(folder).filePath(QStringLiteral("images"));
    // An existing folder is reused. mkdir creates one level only, so the page's folder must
    // already exist. The message ends in a separator, e.g. "Cannot create /out/images/", with
    // backslashes on Windows.
    if (!QFileInfo(images).isDir() && !QDir(folder).mkdir(QStringLiteral("images")))
        throw EFileError(QStringLiteral("Cannot create %1").arg(QDir::toNativeSeparators(images + QLatin1Char('/'))).toStdString());
    return {images, QStringLiteral("images/")};
}

QStringList ExportTextLines(int format, const TRichColorList& colors, const TExportOptions& o)
{
    QStringList lines;
    // Any other format gives an empty list.
    if (format == efTextSpecSheet)
        BuildTextSpecSheet(colors, lines, o.WithHSB, o.WithHex, o.WithRGB);
    else if (format == efStyleSheet)
        BuildStyleSheet(colors, lines, o.StyleTags, o.BackgroundClasses, o.TextClasses);
    return lines;
}

void ExportColors(const QString& fileName, const TRichColorList& colors, const TExportOptions& o)
{
    // Every case returns, so only a Format outside 1..8 reaches the throw at the end; 9 gives
    // "Unknown export format 9.".
    switch (o.Format) {
    case efSwatches:
        // The swatch picture uses only the graphic format, background and grid options; the sheet
        // and style options play no part.
        SaveSwatchImage(fileName, colors, o.Graphic, o.Grid.Labels, o.Background, o.Grid.LabelFormat, o.Grid.Space,
            o.Grid.Size, o.Grid.Columns);
        return;
    case efTextSpecSheet:
    case efStyleSheet:
        // Text formats are written as UTF-8, with CR LF after every line including the last.
        WriteExportFile(fileName, JoinLinesCrLf(ExportTextLines(o.Format, colors, o)));
        return;
    case efHTMLSpecSheet: {
        // The image folder is prepared, and created if needed, before WriteSpecSheet runs.
        // WriteSpecSheet gets both that folder and the prefix the page puts before each image
        // name.
        const TSpecSheetImages images = PrepareSpecSheetImages(fileName, o.GifSwatches, o.ImagesInSubfolder);
        WriteSpecSheet(fileName, InConfig(o, SpecSheetTemplateName), images.Folder, o.WithHSB, o.WithHex, o.WithRGB,
            o.GifSwatches, colors, images.Path);
        return;
    }
    case efColorTable:
        SaveColorTable(fileName, colors, o.Force256, clBlack);
        return;
    case efPaintShopPalette:
        SavePaintShopPalette(fileName, colors, o.Force256, clBlack);
        return;
    case efPhotoshopPalette:
        SavePhotoshopSwatches(fileName, colors);
        return;
    case efIllustratorPalette:
        SaveIllustratorPalette(fileName, colors, InConfig(o, AiTemplateFileName));
        return;
    }
    throw EExportError(QStringLiteral("Unknown export format %1.").arg(o.Format).toStdString());
}
