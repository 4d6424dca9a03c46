/*
 * Turns haptic presets, ticks and addresses into calls of the virtual Vibrate and OpenInBrowser,
 * which a host overrides.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/net/Url.h"

namespace engine {

void Device::PlayHaptic(HapticPreset preset) {
    // Indexed by the enum's value, so the rows must follow the order of HapticPreset: LightImpact
    // is 3 and takes {0.2, 0.8, 0.04}.
    constexpr Vibration Pulses[] = {{0.6f, 0.7f, 0.12f}, {0.8f, 0.5f, 0.2f},  {1.0f, 0.3f, 0.3f},
                                    {0.2f, 0.8f, 0.04f}, {0.5f, 0.6f, 0.07f}, {1.0f, 0.4f, 0.12f}};
    Vibrate(Pulses[static_cast<int>(preset)]);
}

void Device::PlayEmphasis(float amplitude, float frequency) {
    constexpr float TickSeconds = 0.03f;
    Vibrate({Clamp01(amplitude), Clamp01(frequency), TickSeconds});
}

bool Device::OpenUrl(std::string_view url) {
    if (IsWebAddress(url))
        return OpenInBrowser(std::string(url));
    Log::Warning(fmt::format("Refused to open {:?}, which is not a web address", url));
    return false;
}

} // namespace engine
