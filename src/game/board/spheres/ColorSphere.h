/*
 * Declares the colour sphere, a board object that can be tapped and used once. It holds the
 * effects that the controller plays for it, while the search for pairs and the merging happen in
 * the controller.
 */
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Template.h"
#include "game/board/items/FieldObject.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
} // namespace engine

namespace game {

class BaseStickerVisual;

/// Merges every pair of equal level stickers on the board when it is used.
class ColorSphere final : public Component, public ILogic, public IClickable, public ISetupableLogic {
public:
    // The sphere has no level or saved state to restore, so the other arguments are ignored.
    void SetupFromFactory(CoreContainer& core, int, std::optional<SerializedStickerId>) override { Init(core); }
    void Init(CoreContainer& core);
    game::CollectableInitiatorId CollectableInitiatorId() const override {
        return CollectableInitiatorType::ColorSphere;
    }

    void OnClick() override;
    /// Uses it, once.
    void StartRewardSticker();
    void DestroyColorSphere();

    Signal<ColorSphere&> OnDestroyColorSphere;
    Ref<game::FieldObject> FieldObject;
    Ref<ParticleSystem> ParticleColorBomb;
    // The controller makes trails from this when it has no idle one, and keeps them for later
    // spheres.
    Template<ParticleSystem> ParticleTrail;
    Ref<ClipPlayer> SphereAnimation;

private:
    friend void LayOut(ColorSphere& sphere, const Template<BaseStickerVisual>& view);

    Ref<BaseStickerVisual> _visual;
    Ref<CoreContainer> _coreContainer;
    // Set on first use and not cleared again.
    bool _isStartReward = false;
};

} // namespace game
