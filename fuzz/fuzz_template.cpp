// libFuzzer target: the template tokenizer and the style-sheet span rewriting on any bytes.
// The tokens must cover the input exactly, each non-empty.

#include "FuzzInput.h"
#include "HtmlTokenizer.h"
#include "StyleSheet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = InputBytes(data, size);
    THtmlTokenizer tokens(input);
    THtmlToken t;
    qsizetype pos = 0;
    while (tokens.Next(t)) {
        if (t.Begin != pos || t.End <= t.Begin || t.End > input.size())
            std::abort();
        pos = t.End;
        if (t.Kind == THtmlTokenKind::StartTag)
            (void)WriteStartTag(t);
    }
    if (pos != input.size())
        std::abort();
    (void)StyleSheetFromTemplate(input, [](const QString& name) -> std::optional<TColor> {
        return name == QLatin1String("bg") ? std::optional<TColor>(0x336699) : std::nullopt;
    });
    return 0;
}
