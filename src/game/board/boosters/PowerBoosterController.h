#pragma once

#include "game/board/boosters/BoosterController.h"
#include "game/board/boosters/BoosterParticles.h"

namespace game {

/// While it runs, cards give stickers a step higher for more energy.
class PowerBoosterController final : public IBoosterController {
public:
    PowerBoosterController() : IBoosterController("PowerBooster", game::ItemResourceType::PowerBooster) {}

    void Init(CoreContainer& core) override;
    /// The price of a spawn during a run.
    int EnergyDecreaseAmount() const;
    void AddCounter() { CountAction(); }
    void SpawnParticleInSticker(Sticker& sticker);

    /// Glitters along the top of the screen during a run.
    Ref<ParticleSystem> Portal;
    BoosterParticlePool<BoosterStickerParticle> StickerEffects;

private:
    void UpdateState() override;
    void SetParticlePositions() const;
};

} // namespace game
