#pragma once

#include "engine/async/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/board/items/SerializedStickerId.h"

namespace engine {
class Collider;
class SpriteRenderer;
} // namespace engine

namespace game {

class CoreContainer;
class CustomSpriteRenderer;
class ShadowOffsetCompensator;

/// The configured scale of a sticker at rest, within what the board can hold.
float StickerSize();

/// What an item needs of its visual.
class IStickerVisual {
public:
    virtual ~IStickerVisual() = default;

    /// How many steps it can show.
    virtual int CountStickerSprites() const = 0;
    virtual CustomSpriteRenderer& GetCustomSpriteRenderer() const = 0;
    /// The artwork in colour, with its distance field, for showing it elsewhere.
    virtual Sprite GetLastSDFSpritePair() const = 0;
    virtual void Init(CoreContainer& core) = 0;
    virtual void SetVisual(int index) = 0;
    virtual void PlayMergeFeedback() = 0;
    /// On the item that stays behind while its copy is carried.
    virtual void SetDragging(bool isDragging) = 0;
};

/// The drawn part of a board item, or of a copy of it, showing one merge step at a time. Init comes before all but
/// SetStickerId and SetStepsCount. Effects move its animation node, never the node that physics moves.
class BaseStickerVisual : public Component, public IStickerVisual {
public:
    static constexpr float UsualVisualScale = 0.2f;

    void Init(CoreContainer& core) override;
    void SetStickerId(const game::SerializedStickerId& id) { SerializedStickerId = id; }
    void SetScale(float scale) { Node().SetLocalScale(scale); }
    void AdjustOutlineWidth();

    CustomSpriteRenderer& GetCustomSpriteRenderer() const final { return *MainRenderer; }
    Sprite GetLastSDFSpritePair() const override { return _lastSdfSpritePair; }
    /// The scale at which its artwork is drawn.
    virtual float CurrentVisualScale() const;
    SceneNode& VisualAnimationTransform() const { return *_visualAnimationTransform; }

    int CurrentVisualIndex() const { return _currentVisualIndex; }
    void SetVisual(int index) override;
    virtual void SetStepsCount(int /*count*/) {}
    virtual void SetShadowSprite(Sprite sprite);

    void SetDragging(bool isDragging) override;
    // On the carried copy.
    virtual void SetDraggingVisualType();
    virtual void StartDragging();
    virtual void StopDragging();

    // In the sticker book.
    virtual void SetBookStickerVisual() {}
    /// An empty slot: 0 is white with an outline, and anything else a dark silhouette.
    virtual void SetBookStickerVisual(int /*indexVisual*/) {}
    virtual void SetBookCompletedVisual(bool /*isOutline*/) {}
    virtual void SetHintVisual(bool /*state*/) {}

    void PlayMergeFeedback() override {}
    void SpriteScaleBounce();
    void PlayBounceFeedback(float rigidbodyMagnitude);
    void PlayStoneFeedback();
    /// Trembles in spells of `interval` seconds until the condition holds.
    void PlayShakeUntilCompleted(std::function<bool()> isCompleted, float scaleStrength, float posStrength,
                                 float interval);

    void Relink(const Twins& twins) override;

    game::SerializedStickerId SerializedStickerId;
    // Set by its template.
    Ref<CustomSpriteRenderer> MainRenderer;
    Ref<Collider> Collider2D;
    /// Where the book puts its number; may be empty.
    Ref<SceneNode> IndexPointTransform;

protected:
    static Color GhostTint(bool isDragging);
    /// For SetDraggingVisualType: the copy touches nothing, and these are drawn over the pile.
    void Lift(std::span<const Ref<SpriteRenderer>> renderers);
    void LiftMainRenderer();

    Sprite _lastSdfSpritePair;

private:
    Tween ShakeScale(const Shake& shake);
    Routine ShakeUntil(std::function<bool()> isCompleted, Shake scale, Shake position);

    struct Effects {
        Tween Bounce;
        Tween Merge;
        Tween BreakStone;
        Tween Lift;
        RoutineHandle Shake;
    };

    int _currentVisualIndex = 0;
    Ref<SceneNode> _visualAnimationTransform;
    /// Empty while shadows are off.
    Ref<ShadowOffsetCompensator> _shadow;
    bool _enableShadow = false;
    Effects _effects;
};

} // namespace game
