#pragma once
// The web colour sources of the copy/export dialog.

#include "RichColor.h"

// Appends the colours of web source `param`: 1 the 216 web-safe colours RGB(51r, 51g, 51b),
// captioned "Web Safe Color #RRGGBB"; 2 the 4096 web-smart colours RGB(17r, 17g, 17b),
// captioned "Web Smart Color #RRGGBB"; 3 the 256 greys without captions. Red varies slowest,
// blue fastest. Other values append nothing.
void FillWebColors(int param, TRichColorList& colors);
