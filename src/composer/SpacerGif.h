#pragma once
// The transparent 1 x 1 GIF written as "Spc.gif" where a page needs a spacer.

#include <QByteArray>

QByteArray SpacerGif();
