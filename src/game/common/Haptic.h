/*
 * Names the vibration presets and offers a short call for nearly every one. The shortcuts all end
 * in PlayHapticEffect, so the switch behind Active is tested in one place.
 */
#pragma once

namespace game {

// Values run from 1 to 6 and then from 20 to 23, so 0 and 7 to 19 name no preset.
enum class HapticPresetType {
    Success = 1,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    LightTenderImpact = 20,
    MediumTenderImpact,
    HeavyTenderImpact,
    LightAverageImpact,
};

/// The game's vibration. It is silent until the player's setting has switched it on.
namespace Haptic {

bool& Active();
void PlayHapticEffect(HapticPresetType preset);

// clang-format off
inline void ImpactLight() { PlayHapticEffect(HapticPresetType::LightImpact); }
inline void ImpactMedium() { PlayHapticEffect(HapticPresetType::MediumImpact); }
inline void ImpactHeavy() { PlayHapticEffect(HapticPresetType::HeavyImpact); }
inline void LightTenderImpact() { PlayHapticEffect(HapticPresetType::LightTenderImpact); }
inline void MediumTenderImpact() { PlayHapticEffect(HapticPresetType::MediumTenderImpact); }
inline void HeavyTenderImpact() { PlayHapticEffect(HapticPresetType::HeavyTenderImpact); }
// Plays the tender preset, not the stronger-sounding LightImpact that ImpactLight uses.
inline void ImpactLightButton() { LightTenderImpact(); }
inline void Success() { PlayHapticEffect(HapticPresetType::Success); }
inline void Warning() { PlayHapticEffect(HapticPresetType::Warning); }
inline void Failure() { PlayHapticEffect(HapticPresetType::Failure); }
// clang-format on

} // namespace Haptic
} // namespace game
