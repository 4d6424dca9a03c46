/*
 * Answers the engine's questions about the device through SDL and the system's list of network
 * interfaces. The methods share no state; the one thing kept between calls is the motor, which
 * stays the same for the whole process.
 */
#include "host/DesktopDevice.h"

#include <memory>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace host {
namespace {

SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1)
        return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

} // namespace

std::string DesktopDevice::Clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// Any running interface other than loopback counts as a connection. When the list cannot be had
// the answer is a network, not none.
engine::Reachability DesktopDevice::InternetReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return engine::Reachability::LocalNetwork;
    bool connected = false;
    for (const ifaddrs* network = first; network; network = network->ifa_next)
        connected |= (network->ifa_flags & IFF_RUNNING) && !(network->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(first);
    return connected ? engine::Reachability::LocalNetwork : engine::Reachability::None;
}

void DesktopDevice::Vibrate(engine::Vibration pulse) {
    // Looked for on first use, because the search is too slow for start-up. SDL closes it when the window goes.
    static SDL_Haptic* const motor = OpenMotor();
    // A search that found no motor is remembered as well, so later pulses do nothing. SDL takes
    // milliseconds: 0.05 seconds become 50.
    if (motor)
        SDL_HapticRumblePlay(motor, pulse.Amplitude, static_cast<Uint32>(pulse.Seconds * 1000));
}

bool DesktopDevice::OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace host
