#pragma once

#include "engine/async/Routine.h"
#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
class SpriteRenderer;
} // namespace engine

namespace game {

/// One crop of a harvest: it bounces on the ground with a height of its own, drawn as a lift along the screen's up and
/// a shadow that shrinks as it rises, then flies in an arc to the storage.
class IsoBouncer2D final : public Component {
public:
    void Init();
    void SetSprite(Sprite sprite, float scale);
    /// Impulses in world units a second; `uiWorldPos` is where it flies to.
    RoutineHandle Jump(Vec2 planarImpulse, float heightImpulse, Vec3 uiWorldPos, Action onComplete);
    void SetUiTargetWorld(Vec3 position) { _uiWorldPos = position; }
    /// Where the camera sees the rectangle on the ground.
    void SetUiTarget(const RectTransform& target, const Camera& camera);
    void SetIsoUp(Vec2 isoUp);
    void AnimateHide();

    // Tuning; units a second, and per second for the damping.
    float HeightToPixels = 1;
    float GravityH = -25;
    float Bounciness = 0.35f;
    float MinBounceSpeed = 3;
    float GroundFriction = 4;
    float SpinOnThrow = 360;
    float AirDrag = 0.1f;
    float ShadowMinScale = 0.5f;
    float ShadowMaxScale = 1;
    bool CatchToUiAfterFirstGround = true;
    float UiArcHeight = 2;
    float UiArcHeightMultiplier = 1;

    // Set by the template.
    Ref<SpriteRenderer> Picture;
    Ref<SpriteRenderer> Shadow;

    Signal<> OnJumpFinished;

private:
    static constexpr float UiCatchDelay = 0.075f;
    static constexpr float UiFlyDuration = 0.45f;

    Routine Bounce(Action onComplete);
    Routine FlyToUi(Action onComplete);
    void PlaceShadow(float height);
    void Spin(float seconds);

    Vec2 _isoUp{-0.5f, 0.5f};
    Vec2 _velocity{};
    float _h = 0;
    float _vH = 0;
    float _spinSign = 1;
    float _startScale = 1;
    Vec3 _uiWorldPos{};
    RoutineHandle _routine;
};

} // namespace game
