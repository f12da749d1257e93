// The render command: paints one colour view into a 24-bit PNG through the view's own
// DrawTo, the code path of the window, so scripts and documents get the same picture.

#include "CliCommand.h"
#include "FormulaArgs.h"

#include "Blend.h"
#include "RichColor.h"
#include "ViewProperties.h"
#include "ViewRender.h"

#include <QApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <memory>
#include <vector>

using namespace cli;

namespace {

// The largest width and height that --size accepts.
constexpr int MaxSide = 4096;

constexpr TNamed WheelNames[] = {{"artistic", 1}, {"standard", 0}};
constexpr TNamed BlendPathNames[] = {
    {"direct", bpDirect}, {"clockwise", bpClockwise}, {"counterclockwise", bpCounterClockwise}};
// The number of steps used when --blend is given without --steps.
constexpr int DefaultBlendSteps = 16;

// Returns the named view. Otherwise it throws a usage error that lists every view name joined with
// '|'.
const TRenderableView& FindView(const QString& name)
{
    if (const TRenderableView* v = FindRenderableView(name))
        return *v;
    QStringList names;
    for (const TRenderableView& v : RenderableViews())
        names << QLatin1String(v.Name);
    throw TUsageError(QStringLiteral("unknown view '%1' (one of %2)").arg(name, names.join(QLatin1Char('|'))).toStdString());
}

// Parses WxH with a lowercase x, in base 10. "800x600" gives 800 and 600. "800x600x2" has three
// parts, so neither side parses. "0x5" fails the lower limit of 1.
QSize ParseSize(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okW = false, okH = false;
    const int w = parts.size() == 2 ? parts[0].toInt(&okW, 10) : 0;
    const int h = parts.size() == 2 ? parts[1].toInt(&okH, 10) : 0;
    if (!okW || !okH || w < 1 || w > MaxSide || h < 1 || h > MaxSide)
        throw TUsageError(QStringLiteral("--size must be WxH with each side from 1 to %1, not '%2'")
                              .arg(MaxSide)
                              .arg(text)
                              .toStdString());
    return QSize(w, h);
}

// Every "--set Property=Value" in the order given.
TViewSettings TakeSettings(QStringList& args)
{
    TViewSettings settings;
    const QString option = QStringLiteral("--set");
    // i advances only past items that are not --set, because removing an item shifts the next one
    // into position i. Both the separate form "--set P=V" and the joined form "--set=P=V" are
    // accepted.
    for (int i = 0; i < args.size();) {
        QString item;
        if (args[i] == option) {
            if (i + 1 >= args.size())
                throw TUsageError("option --set needs a value");
            item = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(option + QLatin1Char('='))) {
            item = args[i].mid(option.size() + 1);
            args.removeAt(i);
        } else {
            ++i;
            continue;
        }
        // Splits at the first '=', so the value may itself contain '=': "Title=a=b" gives property
        // Title and value a=b. The test eq <= 0 rejects a missing '=' and an empty property name.
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq <= 0)
            throw TUsageError(QStringLiteral("--set needs Property=Value, not '%1'").arg(item).toStdString());
        settings.emplace_back(item.left(eq), item.mid(eq + 1));
    }
    return settings;
}

std::vector<TColor> ParseColorList(const QString& text)
{
    return ParseColors(text.split(QLatin1Char(',')));
}

// The input options as given, before the view is known.
struct TInputOptions {
    // ReadInputs treats a field as given whenever it is not null; it tests isNull, not isEmpty.
    QString Base, Wheel, Colors, Blend, Path, Steps, Formula, File;
};

// Every input option is taken before the view is known, so RejectOptions afterwards sees only
// options that no part of the render command reads.
TInputOptions TakeInputOptions(QStringList& args)
{
    const auto take = [&args](const char* name) { return TakeOption(args, QLatin1String(name)); };
    TInputOptions o;
    o.Base = take("--base");
    o.Wheel = take("--wheel");
    o.Colors = take("--colors");
    o.Blend = take("--blend");
    o.Path = take("--path");
    o.Steps = take("--steps");
    o.Formula = take("--formula");
    o.File = take("--file");
    return o;
}

// The inputs read from their options, with the formula set that holds the formula.
struct TRenderInputs {
    TViewInputs View;
    // Holds the formula set when --formula is given. View.Formula points into it, so the set must
    // live as long as the inputs do.
    std::unique_ptr<TColorFormulaList> Formulas;
};

// Reads the inputs and rejects those the view does not take.
TRenderInputs ReadInputs(const TInputOptions& o, const TRenderableView& view, TCliContext& ctx)
{
    TRenderInputs r;
    TViewInputs& in = r.View;
    // Returns whether the option was given. It throws when the option was given but the view's
    // Inputs mask lacks the matching bit.
    const auto check = [&view](const QString& value, unsigned input, const char* option) {
        if (!value.isNull() && !(view.Inputs & input))
            throw TUsageError(QStringLiteral("%1 does not apply to %2").arg(QLatin1String(option), QLatin1String(view.Name)).toStdString());
        return !value.isNull();
    };
    if (check(o.Base, inBase, "--base"))
        in.Base = ParseColor(o.Base);
    if (check(o.Wheel, inWheel, "--wheel"))
        in.Artistic = Lookup(WheelNames, o.Wheel, "wheel") != 0;
    if (check(o.Colors, inColors, "--colors")) {
        // --colors and --blend both fill in.Colors, so only one of them may be given.
        if (!o.Blend.isNull())
            throw TUsageError("give either --colors or --blend");
        in.Colors = ParseColorList(o.Colors);
    }
    if (check(o.Blend, inBlend, "--blend")) {
        const std::vector<TColor> ends = ParseColorList(o.Blend);
        if (ends.size() != 2)
            throw TUsageError(QStringLiteral("--blend needs START,END, not '%1'").arg(o.Blend).toStdString());
        // The path defaults to direct and the step count to DefaultBlendSteps. An explicit count
        // must lie in BlendMinSteps..BlendMaxSteps.
        const int path = o.Path.isNull() ? bpDirect : Lookup(BlendPathNames, o.Path, "path");
        const int steps = o.Steps.isNull() ? DefaultBlendSteps
                                           : ParseInt(o.Steps, QStringLiteral("--steps"), BlendMinSteps, BlendMaxSteps);
        TRichColorList list;
        // keepDuplicates is true, so the view gets exactly `steps` colours, repeats included.
        BlendColors(list, ends[0], ends[1], path, steps, true);
        in.Colors = list.Colors();
    } else if (!o.Path.isNull() || !o.Steps.isNull()) {
        throw TUsageError("--path and --steps go with --blend");
    }
    if (check(o.Formula, inFormula, "--formula")) {
        // LoadFormulas reads --file from an argument list, so a small list is built from the
        // stored value. An empty list makes LoadFormulas load the built-in set.
        QStringList fileArgs;
        if (!o.File.isNull())
            fileArgs << QStringLiteral("--file") << o.File;
        r.Formulas = LoadFormulas(fileArgs, ctx);
        in.Formula = &FindFormula(*r.Formulas, o.Formula);
    } else if (!o.File.isNull()) {
        throw TUsageError("--file goes with --formula");
    }
    return r;
}

void WritePng(const QImage& image, const QString& fileName)
{
    // Written beside the target and renamed over it once complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw TCliFailure(QStringLiteral("cannot write '%1': %2").arg(fileName, file.errorString()).toStdString());
    // Converting to RGB888 before writing makes the PNG 24 bits per pixel, with no alpha channel.
    QImageWriter writer(&file, "png");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        throw TCliFailure(QStringLiteral("cannot write '%1': %2").arg(fileName, writer.errorString()).toStdString());
    // commit is where the finished file replaces the target. If commit fails, the existing target
    // is not replaced.
    if (!file.commit())
        throw TCliFailure(QStringLiteral("cannot write '%1': %2").arg(fileName, file.errorString()).toStdString());
}

int RunRender(QStringList args, TCliContext& ctx)
{
    const QString sizeText = TakeOption(args, QStringLiteral("--size"));
    if (sizeText.isNull())
        throw TUsageError("--size WxH is required");
    const QSize size = ParseSize(sizeText);
    const QString output = TakeOption(args, QStringLiteral("--output"));
    if (output.isEmpty())
        throw TUsageError("--output FILE.png is required");
    // Settings and input options are taken before RejectOptions, so that only unknown options are
    // left for it.
    const TViewSettings settings = TakeSettings(args);
    const TInputOptions options = TakeInputOptions(args);
    RejectOptions(args);
    // After the options are removed, only the view name may remain. With more words left, args[1]
    // is the first extra one and is the one reported.
    if (args.size() != 1)
        throw TUsageError(args.isEmpty() ? "give the VIEW to render"
                                         : QStringLiteral("unexpected argument '%1'").arg(args[1]).toStdString());
    const TRenderableView& view = FindView(args[0]);
    const TRenderInputs in = ReadInputs(options, view, ctx);
    QImage image;
    try {
        // Property errors from --set and input errors raised by the view become usage errors, so
        // main prints the usage line and exits with 2.
        image = view.Render(size, settings, in.View);
    } catch (const EPropertyError& e) {
        throw TUsageError(e.what());
    } catch (const EViewInputError& e) {
        throw TUsageError(QStringLiteral("--colors: %1").arg(QString::fromStdString(e.what())).toStdString());
    }
    // The PNG is written only after rendering has succeeded.
    WritePng(image, output);
    return 0;
}

// Widgets need a QApplication; the other commands keep their lighter start.
std::unique_ptr<QCoreApplication> WidgetApplication(int& argc, char** argv)
{
    // Returned through the base pointer, so main owns it just like the QGuiApplication it creates
    // for other commands.
    return std::make_unique<QApplication>(argc, argv);
}

// The extra WidgetApplication entry is the factory that main calls in place of its default
// QGuiApplication.
const TCliRegistrar renderCmd(
    {"render",
     "wheel|selector|swatches|palette|variations|pattern|picker|blendgrid|swatchgrid --size WxH --output FILE.png "
     "[--set Property=Value]... [--base COLOR] [--colors C1,C2,...] [--wheel artistic|standard] "
     "[--formula N|TITLE [--file F.cff]] [--blend START,END [--path direct|clockwise|counterclockwise] [--steps 2..256]]",
     RunRender, WidgetApplication});

} // namespace
