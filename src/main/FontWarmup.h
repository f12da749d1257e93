#pragma once
// Reading the system's font configuration takes several milliseconds. A thread reads it
// while the application connects to the display, so that the window's first text does not
// wait for it.

#include <thread>

class TFontWarmup {
public:
    TFontWarmup();
    ~TFontWarmup();
    TFontWarmup(const TFontWarmup&) = delete;
    TFontWarmup& operator=(const TFontWarmup&) = delete;

    // Waits until the configuration is read (at once when it already is).
    void Wait();

private:
    std::thread FThread;
};
