#pragma once

#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Template.h"
#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

class ColorSphere;
class CoreContainer;
class Sticker;

/// Runs a colour sphere: trails fly to every pair, the sphere bursts, and pairs merge until there are none.
/// The board takes no drags and no taps meanwhile.
class ColorSphereController final : public Component {
public:
    using Pair = std::pair<Ref<Sticker>, Ref<Sticker>>;

    void Init(CoreContainer& core);
    void ActivateSphere(ColorSphere& colorSphere);
    /// Equal level stickers, each in at most one pair.
    std::vector<Pair> GetUpgradablePairs() const;
    /// Up to `count` different level stickers.
    std::vector<Ref<Sticker>> GetRandomStickersFromField(int count) const;

    Template<ParticleSystem> GlowStickersParticle;

private:
    struct TrailStickerTask;
    class BoardLock;

    Routine DoActivate(Ref<ColorSphere> sphere);
    Routine SendTrails(Ref<ColorSphere> sphere);
    Routine DoTrail(std::shared_ptr<TrailStickerTask> task, Ref<ParticleSystem> trail);
    Routine MergeAllPairs();
    std::vector<Pair> FindAndLogPairs() const;
    Ref<ParticleSystem> TakeTrail(const ColorSphere& sphere);
    void CountActivation(int change);

    Ref<CoreContainer> _coreContainer;
    std::vector<Ref<ParticleSystem>> _trails;
    int _activations = 0;
};

} // namespace game
