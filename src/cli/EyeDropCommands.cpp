// Commands of the eyedropper: sample a colour from a picture as if it were the screen, and
// draw the preview box for a point of it.

#include "CliCommand.h"

#include "DesktopGrab.h"
#include "PickerPreview.h"

#include <QImageReader>
#include <QImageWriter>

using namespace cli;

namespace {

// Holds the parsed inputs shared by eyedrop-sample and eyedrop-preview: the picture wrapped as a
// grab, the point, the sample width and the status mode.
struct TEyeDropArgs {
    TDesktopGrab Grab;
    QPoint Point;
    int Width = 1;
    int Mode = 0;
};

// [--width 1|3|5] [--mode 0..3] IMAGE X Y, then `extra` more arguments left in `args`.
TEyeDropArgs ParseEyeDropArgs(QStringList& args, int extra)
{
    TEyeDropArgs a;
    a.Width = ParseInt(TakeOption(args, QStringLiteral("--width"), QStringLiteral("1")), QStringLiteral("--width"), 1, 5);
    // Together with the 1..5 range above, this leaves 1, 3 or 5.
    if (a.Width % 2 == 0)
        throw TUsageError("--width must be 1, 3 or 5");
    a.Mode = ParseInt(TakeOption(args, QStringLiteral("--mode"), QStringLiteral("0")), QStringLiteral("--mode"), 0, 3);
    RejectOptions(args);
    // extra is 1 for preview, whose output path follows Y.
    if (args.size() != 3 + extra)
        throw TUsageError("give IMAGE X Y");
    QImageReader reader(args[0]);
    const QImage image = reader.read();
    if (image.isNull())
        throw TCliFailure(QStringLiteral("cannot read image '%1': %2").arg(args[0], reader.errorString()).toStdString());
    // The picture becomes the whole grab, placed at (0,0) with the image's size, so X and Y are
    // image pixel coordinates.
    a.Grab = TDesktopGrab({TMonitorGrab{QRect(QPoint(0, 0), image.size()), image, 1}});
    // Points well outside the image are accepted, and sampling there may find no pixel.
    a.Point = QPoint(ParseInt(args[1], QStringLiteral("X"), -100000, 100000), ParseInt(args[2], QStringLiteral("Y"), -100000, 100000));
    // Drops IMAGE X Y so that any extra argument sits at args[0].
    args = args.mid(3);
    return a;
}

int RunSample(QStringList args, TCliContext& ctx)
{
    const TEyeDropArgs a = ParseEyeDropArgs(args, 0);
    // A colour no picture can hold marks "nothing sampled".
    constexpr TColor none = 0xFF000000u;
    const TColor c = a.Grab.Sample(a.Point, a.Width, none);
    if (c == none)
        throw TCliFailure("no pixel of the image lies under the sample");
    ctx.out << Hex(c) << '\n';
    return 0;
}

int RunPreview(QStringList args, TCliContext& ctx)
{
    TEyeDropArgs a = ParseEyeDropArgs(args, 1);
    TPreviewInput in;
    in.Grab = &a.Grab;
    in.Cursor = a.Point;
    in.WindowPos = a.Point;
    // Here the fallback is clBlack and no error is raised when nothing is sampled.
    in.Current = a.Grab.Sample(a.Point, a.Width, clBlack);
    in.SampleWidth = a.Width;
    in.StatusMode = a.Mode;
    QImage image;
    DrawPickerPreview(image, in);
    // QImageWriter picks the image format from the file name's suffix.
    QImageWriter writer(args[0]);
    if (!writer.write(image))
        throw TCliFailure(QStringLiteral("cannot write '%1': %2").arg(args[0], writer.errorString()).toStdString());
    ctx.out << PreviewStatusLine(in.Current, a.Width, a.Mode) << '\n';
    return 0;
}

const TCliRegistrar sampleCmd({"eyedrop-sample", "[--width 1|3|5] IMAGE X Y", RunSample});
const TCliRegistrar previewCmd({"eyedrop-preview", "[--width 1|3|5] [--mode 0..3] IMAGE X Y OUT.png", RunPreview});

} // namespace
