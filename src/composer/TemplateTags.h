#pragma once
// The composer's own tags in a page template, and the standard elements it rewrites.

#include "HtmlTokenizer.h"

enum class TTemplateTag {
    None,
    Info,               // NAME, FORMULASRC, BASECOLOR: the template's description
    ColorLink,          // ID, LABEL, TITLE, DEFAULT, CSSPROPERTY, FORMULAID, ALIAS: one colour slot
    LinkAlias,          // ID, VALUE: another name for the slot VALUE
    CssLink,            // SRC (optional style-sheet template): the style-sheet link
    Spacer,             // WIDTH, HEIGHT: a transparent spacer picture
    FormulaTitle,       // DEFAULT
    FormulaDescription, // DEFAULT
    CopyFile,           // SRC: a file copied along with the page
    FlashVars,          // VALUE: the listed slots' colours as a FlashVars parameter
    FlashBg,            // VALUE: one slot's colour as a bgcolor parameter
    Copyright,          // the credit text
    Embed               // SRC: an embedded object, copied along
};

struct TTemplateTagName {
    TTemplateTag Tag;
    const char* Name;
};

inline constexpr TTemplateTagName TemplateTagNames[] = {
    {TTemplateTag::Info, "TINTORA_INFO"},
    {TTemplateTag::ColorLink, "TINTORA_COLORLINK"},
    {TTemplateTag::LinkAlias, "TINTORA_LINKALIAS"},
    {TTemplateTag::CssLink, "TINTORA_CSSLINK"},
    {TTemplateTag::Spacer, "TINTORA_SPACER"},
    {TTemplateTag::FormulaTitle, "TINTORA_FORMULATITLE"},
    {TTemplateTag::FormulaDescription, "TINTORA_FORMULADESCRIPTION"},
    {TTemplateTag::CopyFile, "TINTORA_COPYFILE"},
    {TTemplateTag::FlashVars, "TINTORA_FLASHVARS"},
    {TTemplateTag::FlashBg, "TINTORA_FLASHBG"},
    {TTemplateTag::Copyright, "TINTORA_COPYRIGHT"},
    {TTemplateTag::Embed, "EMBED"},
};

// The tag of a start or end tag token (names in any letter case); None for other tokens.
inline TTemplateTag TemplateTagOf(const THtmlToken& token)
{
    if (token.Kind != THtmlTokenKind::StartTag && token.Kind != THtmlTokenKind::EndTag)
        return TTemplateTag::None;
    for (const TTemplateTagName& t : TemplateTagNames)
        if (token.Is(t.Name))
            return t.Tag;
    return TTemplateTag::None;
}

// The texts the rewriting puts into every page.
inline const char* const ComposerPageTitle = "Tintora HTML Color Composer";
inline const char* const ComposerCredit = "Colors by Tintora";
inline const char* const SpacerFileName = "Spc.gif";
