#pragma once

namespace game {

/// The one-shot bursts of the board and, from WaterSplash on, of the farm.
enum class ParticleType {
    None,
    ColorSphereExplosion,
    BubbleExplosion,
    RopeLockedGlassExplosion,
    StoneSmokeExplosion,
    LootboxExplosion,
    WaterSplash,
    GrassSplash,
    WheatSplash,
    PlantLevelUp,
};

} // namespace game
