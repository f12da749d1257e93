/*
 * Starts FcInit on a thread at construction and joins it in Wait or the destructor.
 */
#include "FontWarmup.h"

#include <fontconfig/fontconfig.h>

TFontWarmup::TFontWarmup()
    : FThread([] { FcInit(); })
{
}

TFontWarmup::~TFontWarmup()
{
    Wait();
}

void TFontWarmup::Wait()
{
    if (FThread.joinable())
        FThread.join();
}
