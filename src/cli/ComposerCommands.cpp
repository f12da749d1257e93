// Commands of the colour composer: compose.

#include "CliCommand.h"
#include "VisionNames.h"

#include "ColorBlindness.h"
#include "ComposerModel.h"
#include "TemplateInfo.h"

#include <QDir>
#include <QFileInfo>

using namespace cli;

namespace {

// All options are validated and the output folder is checked before the template is read, so bad
// arguments fail without reading any file. The page is rendered only after the formula, base
// colour and vision have been set on the model.
int RunCompose(QStringList args, TCliContext& ctx)
{
    const QString templateFile = TakeOption(args, QStringLiteral("--template"));
    const QString output = TakeOption(args, QStringLiteral("--output"));
    const QString which = TakeOption(args, QStringLiteral("--formula"));
    const QString base = TakeOption(args, QStringLiteral("--base"));
    const QString vision = TakeOption(args, QStringLiteral("--vision"), QStringLiteral("normal"));
    RejectOptions(args);
    if (!args.isEmpty())
        throw TUsageError(QStringLiteral("unexpected argument '%1'").arg(args.first()).toStdString());
    if (templateFile.isEmpty() || output.isEmpty())
        throw TUsageError("--template and --output are required");
    const auto visionType = static_cast<TColorVisionType>(Lookup(VisionNames, vision, "vision"));
    // 0 is only a placeholder; the colour is applied below only when --base was given.
    const TColor baseColor = base.isEmpty() ? 0 : ParseColor(base);
    const QFileInfo out(output);
    if (!out.absoluteDir().exists())
        throw TCliFailure(QStringLiteral("no folder '%1'").arg(out.absolutePath()).toStdString());

    CheckReadable(templateFile);
    TTemplateInfo info;
    if (!ReadTemplateInfo(templateFile, info))
        throw TCliFailure(QStringLiteral("cannot read template '%1'").arg(templateFile).toStdString());
    TComposerModel model;
    QStringList messages;
    if (!model.LoadTemplate(info, &messages))
        throw TCliFailure(QStringLiteral("cannot read template '%1'").arg(templateFile).toStdString());
    // Loading messages go to the error stream, which leaves the output path as the only line on
    // standard output.
    for (const QString& m : messages)
        ctx.err << m << '\n';
    if (!which.isEmpty()) {
        bool isNumber = false;
        const int number = which.toInt(&isNumber);
        // A number is 1-based, so --formula 3 selects index 2. Any other text is looked up as a
        // title, and a title made only of digits is read as a number.
        const int index = isNumber ? number - 1 : model.Formulas.IndexOfTitle(which);
        if (!model.Formulas.Items(index))
            throw TUsageError(QStringLiteral("no formula '%1' (1..%2 or a title)")
                                  .arg(which)
                                  .arg(model.Formulas.Count())
                                  .toStdString());
        model.SelectFormula(index);
    }
    if (!base.isEmpty())
        model.SetBaseColor(baseColor);
    model.Vision = visionType;
    TRenderTarget target;
    target.OutputFile = out.absoluteFilePath();
    // The style sheet sits beside the page and takes the page's complete base name: DIR/p.v2.htm
    // gives DIR/p.v2.css.
    target.StyleSheetFile = out.absoluteDir().filePath(out.completeBaseName() + QStringLiteral(".css"));
    target.Save = true;
    model.RenderPage(target);
    ctx.out << QDir::toNativeSeparators(target.OutputFile) << '\n';
    return 0;
}

const TCliRegistrar composeCmd(
    {"compose",
     "--template T.tpl --output DIR/P.htm [--formula N|TITLE] [--base COLOR] [--vision TYPE as in simulate]",
     RunCompose});

} // namespace
