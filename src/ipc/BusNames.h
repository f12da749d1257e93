#pragma once
// The names the three programs share on the message bus: endpoints, registered messages,
// the single-instance guards and the window locks.

#include <QLatin1StringView>

#include <array>

// Endpoint names; a message's sender ("window of the sender") is one of these.
inline constexpr QLatin1StringView EndpointTintora{"Tintora"};
inline constexpr QLatin1StringView EndpointRibbonet{"Ribbonet"};
inline constexpr QLatin1StringView EndpointNookling{"Nookling"};
inline constexpr std::array<QLatin1StringView, 3> BusEndpoints = {EndpointTintora, EndpointRibbonet, EndpointNookling};

// Registered messages (posted, no payload).
inline constexpr QLatin1StringView WM_TINTORA_PAL_GHG{"WM_TINTORA_PAL_GHG"};
inline constexpr QLatin1StringView WM_TINTORA_REQ_PAL{"WM_TINTORA_REQ_PAL"};
inline constexpr QLatin1StringView WM_TINTORA_EXIT_MAIN{"WM_TINTORA_EXIT_MAIN"};
inline constexpr QLatin1StringView WM_TINTORA_EXIT_BAR{"WM_TINTORA_EXIT_BAR"};
inline constexpr QLatin1StringView WM_TINTORA_EXIT_TRAY{"WM_TINTORA_EXIT_TRAY"};
inline constexpr QLatin1StringView WM_TINTORA_ENABLE_TRAY{"WM_TINTORA_ENABLE_TRAY"};
inline constexpr QLatin1StringView WM_TINTORA_DISABLE_TRAY{"WM_TINTORA_DISABLE_TRAY"};
// The palette record (sent, acknowledged).
inline constexpr QLatin1StringView WM_COPYDATA{"WM_COPYDATA"};

// One program's single-instance names: the message a second copy posts, the guard lock
// and the lock held while the program's window exists (empty: none).
struct TInstanceNames {
    QLatin1StringView Endpoint;
    QLatin1StringView Message;
    QLatin1StringView GuardMutex;
    QLatin1StringView WindowMutex;
};

inline constexpr TInstanceNames TintoraInstance{EndpointTintora, QLatin1StringView("TintoraOneInst"),
    QLatin1StringView("TintoraOneInstMutex"), QLatin1StringView("TintoraMutex")};
inline constexpr TInstanceNames RibbonetInstance{EndpointRibbonet, QLatin1StringView("RibbonetOneInst"),
    QLatin1StringView("RibbonetOneInst"), QLatin1StringView("RibbonetMutex")};
inline constexpr TInstanceNames NooklingInstance{EndpointNookling, QLatin1StringView("NooklingOneInst"),
    QLatin1StringView("NooklingOneInst"), QLatin1StringView()};

// True for one of the three endpoint names.
bool IsBusEndpoint(QLatin1StringView name);
