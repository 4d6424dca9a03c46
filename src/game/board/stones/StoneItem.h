#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "game/board/items/FieldObject.h"
#include "game/board/items/ItemIds.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

/// One piece of a stone, with the part of the hidden sticker's picture that is carved on it.
struct PartWithMask {
    Ref<SceneNode> Piece;
    Ref<SpriteRenderer> Renderer;
    /// From the stone's centre to the piece's, in the stone's own space.
    Vec2 Outwards;
};

/// Hides a sticker until the waves of merges have broken all its pieces off.
class StoneItem final : public Component,
                        public ILogic,
                        public IClickable,
                        public ISetupableLogic,
                        public IBreakStoneInteraction {
public:
    static constexpr int MaxStep = 4;

    void SetupFromFactory(CoreContainer& core, int, std::optional<SerializedStickerId>) override { Init(core); }
    void Init(CoreContainer& core);
    /// `startStep` pieces are missing, but never the last.
    void SetSticker(const Sprite& sprite, ItemType itemType, const StickerId& stickerId, float size, int startStep);

    const StoneItemId& Id() const { return _id; }
    ItemType ContentType() const { return _id.ContentType; }
    bool Completed() const { return _completed; }
    PositionProperties Position() const { return FieldObject->GetPositionProperties(); }
    game::CollectableInitiatorId CollectableInitiatorId() const override { return CollectableInitiatorType::Bubble; }

    void OnClick() override {}
    void BreakStoneInteraction(Vec3 center) override;
    /// All at once.
    void Break();
    void Complete() { _completed = true; }
    void DestroySelf() const;

    Ref<game::FieldObject> FieldObject;

private:
    friend void LayOut(StoneItem& stone);

    void Upgrade(Vec3 center);
    void UpdateMasks(Vec3 center) const;
    void PlayDestroyParticle() const;

    Ref<SceneNode> _parent;
    Ref<SceneNode> _view;
    Ref<SpriteRenderer> _sprite;
    /// In the order of breaking.
    std::array<PartWithMask, MaxStep> _parts;
    Ref<CoreContainer> _coreContainer;
    StoneItemId _id;
    bool _completed = false;
    Tween _pulse;
};

} // namespace game
