/*
 * Sends each vibration preset to the device, provided the shared switch is on. Presets with a
 * device counterpart go to PlayHaptic, and the tender and average ones are played as an emphasis
 * with two numbers of their own.
 */
#include "game/common/Haptic.h"

#include "engine/base/Global.h"
#include "engine/platform/Device.h"
#include "game/Prelude.h"

namespace game {
namespace {

struct HapticSwitch {
    bool Active = false;
};

} // namespace

// Returns a reference, so callers both read and set the one shared switch through it.
bool& Haptic::Active() {
    return Global<HapticSwitch>().Active;
}

void Haptic::PlayHapticEffect(HapticPresetType preset) {
    // Checked first, so the device service is not even requested while vibration is off.
    if (!Active())
        return;
    Device& device = Service<Device>();
    switch (preset) {
    case HapticPresetType::Success: return device.PlayHaptic(HapticPreset::Success);
    case HapticPresetType::Warning: return device.PlayHaptic(HapticPreset::Warning);
    case HapticPresetType::Failure: return device.PlayHaptic(HapticPreset::Failure);
    case HapticPresetType::LightImpact: return device.PlayHaptic(HapticPreset::LightImpact);
    case HapticPresetType::MediumImpact: return device.PlayHaptic(HapticPreset::MediumImpact);
    case HapticPresetType::HeavyImpact: return device.PlayHaptic(HapticPreset::HeavyImpact);
    case HapticPresetType::LightTenderImpact: return device.PlayEmphasis(0.08f, 0.25f);
    case HapticPresetType::MediumTenderImpact: return device.PlayEmphasis(0.1f, 0.1f);
    case HapticPresetType::HeavyTenderImpact: return device.PlayEmphasis(0.3f, 0.0f);
    case HapticPresetType::LightAverageImpact: return device.PlayEmphasis(0.25f, 0.2f);
    }
}

} // namespace game
