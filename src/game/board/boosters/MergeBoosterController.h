#pragma once

#include "game/board/boosters/BoosterController.h"
#include "game/board/boosters/BoosterParticles.h"

namespace game {

class BaseStickerVisual;

/// While it runs, each sticker from a card flies to an equal one and merges with it.
class MergeBoosterController final : public IBoosterController {
public:
    MergeBoosterController() : IBoosterController("MergeBooster", game::ItemResourceType::AutoMergeBooster) {}

    void Init(CoreContainer& core) override;
    /// Sends a new sticker to a partner, if it has one.
    void AddCounter(Sticker& sticker);
    BoosterSceneNodeParticle& SpawnParticleInSticker(SceneNode& target);

    BoosterParticlePool<BoosterSceneNodeParticle> Effects;

private:
    Ref<Sticker> FindMergedStickers(const Sticker& spawned) const;
    Routine AutoMerge(Ref<Sticker> spawned, Ref<Sticker> partner);
    Routine FlyTo(Ref<Sticker> spawned, Ref<Sticker> partner, Ref<BoosterSceneNodeParticle> effect);
    static Routine MoveLocalSticker(Ref<BaseStickerVisual> copy, Ref<Sticker> partner);

    /// Both stickers of every flight.
    std::vector<Ref<Sticker>> _claimed;
};

} // namespace game
