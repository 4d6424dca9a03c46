#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Keeps a sticker's shadow falling the same way however the sticker turns. The farther it falls, the larger it is.
class ShadowOffsetCompensator final : public Component {
public:
    /// It goes on the shadow's node, whose scale is taken as that of a shadow with no offset.
    explicit ShadowOffsetCompensator(SpriteRenderer& shadow);

    void Init(SceneNode& target) { _target = target; }
    SpriteRenderer& Shadow() const { return *_shadow; }

    Vec3 WorldOffset() const { return _worldOffset; }
    /// An empty curve is linear.
    void SetWorldOffset(Vec3 worldOffset, float duration = DefaultDuration, const Curve& curve = Curve::EaseInOut());
    void SnapWorldOffset(Vec3 worldOffset);
    void SetDefaultWoeldOffset() { SetWorldOffset(DefaultWorldOffset); }
    void SetDragWorldOffset() { SetWorldOffset(DraggedWorldOffset); }
    void StopOffsetRoutine() { _offsetRoutine.Kill(); }

    void LateUpdate() override;
    void OnDisable() override { StopOffsetRoutine(); }
    std::unique_ptr<Component> Clone() const override;
    void Relink(const Twins& twins) override;

private:
    static constexpr float DefaultDuration = 0.15f;
    static constexpr Vec3 DefaultWorldOffset{-0.05f, -0.09f, 0};
    static constexpr Vec3 DraggedWorldOffset{-0.28f, -0.42f, 0};

    Ref<SpriteRenderer> _shadow;
    Ref<SceneNode> _target;
    Vec3 _worldOffset = DefaultWorldOffset;
    Vec3 _baseShadowLocalScale;
    Tween _offsetRoutine;
};

} // namespace game
