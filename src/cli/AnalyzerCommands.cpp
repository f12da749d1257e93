// The colour scheme analyzer's command: analyze (the recommended base colour).

#include "CliCommand.h"

#include "HSLUtils.h"
#include "SchemeRecommendation.h"

using namespace cli;

namespace {

// For each colour: its hex, "inside" or "outside" the artistic wheel's range, and the
// recommended base colour's hex.
int RunAnalyze(QStringList args, TCliContext& ctx)
{
    RejectOptions(args);
    const TColorTransfer transfer;
    for (TColor c : NeedColors(args, ctx)) {
        const THSB hsb = ColorToHSB(c);
        const TSchemeRecommendation r = RecommendBaseColor(transfer, hsb.H, hsb.S, hsb.B);
        ctx.out << Hex(c) << ' ' << (r.Outside ? "outside" : "inside") << ' ' << Hex(HSBToColor(r.H, r.S, r.B))
                << '\n';
    }
    return 0;
}

const TCliRegistrar analyzeCmd({"analyze", "COLOR...", RunAnalyze});

} // namespace
