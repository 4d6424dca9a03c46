/*
 * Moves an icon by a small simulation of its own. The node itself slides over the ground, while
 * the height is kept apart in _h and shown only by lifting Picture and changing Shadow. Jump
 * resets the state and starts Bounce, which steps the motion each frame until the icon has landed
 * or come to rest, then hands over to FlyToUi. That flight ends by raising the signal, running the
 * callback and deactivating the node. Init has to come before the first Jump, which relies on the
 * recorded scale.
 */
#include "game/farm/harvest/IsoBouncer2D.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr float TinyLength = 1e-5f;
constexpr float ShadowFullHeight = 10;
constexpr float ShadowAlpha = 0.2f;
constexpr float RestHeight = 0.001f;
// The square of 0.05 units a second, as it is compared with a squared speed.
constexpr float RestSpeedSquared = 0.0025f;

Vec2 NormalisedOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > TinyLength ? v / length : Vec2(0);
}

} // namespace

void IsoBouncer2D::Init() {
    _isoUp = NormalisedOrZero(_isoUp);
    _startScale = Node().LocalScale().x;
}

void IsoBouncer2D::SetUiTarget(const RectTransform& target, const Camera& camera) {
    const Vec3 screen(target.ScreenPoint(), 0);
    // Jump overwrites this target with its own, and FlyToUi reads it once at the start, so a
    // change counts only while the icon still bounces.
    _uiWorldPos = camera.ScreenPointToRay(screen).Hit(Vec3(0)).value_or(camera.ScreenToWorld(screen));
}

void IsoBouncer2D::SetIsoUp(Vec2 isoUp) {
    _isoUp = NormalisedOrZero(isoUp);
}

void IsoBouncer2D::SetSprite(Sprite sprite, float scale) {
    Picture->SetSprite(std::move(sprite));
    Picture->Node().SetLocalScale(Vec3(scale, scale, 1));
}

RoutineHandle IsoBouncer2D::Jump(Vec2 planarImpulse, float heightImpulse, Vec3 uiWorldPos, Action onComplete) {
    // AnimateHide leaves the scale at zero, so a reused icon would stay invisible without this.
    Node().SetLocalScale(Vec3(_startScale, _startScale, 1));
    _routine.Stop();
    _velocity = planarImpulse;
    // An icon thrown again in the air goes on from its present height.
    _h = std::max(_h, 0.0f);
    _vH = heightImpulse;
    _spinSign = Chance().Range(0, 2) == 0 ? -1.0f : 1.0f;
    if (SpinOnThrow > 0)
        Picture->Node().SetLocalAngle(Chance().Range(0.0f, 360.0f));
    _uiWorldPos = uiWorldPos;
    _routine = StartRoutine(Bounce(std::move(onComplete)));
    return _routine;
}

void IsoBouncer2D::PlaceShadow(float height) {
    if (!Shadow)
        return;
    // With the default scales, height 5 gives t 0.5, a scale of 0.75 and an alpha of 0.105; from
    // height 10 up nothing changes any more.
    const float t = std::clamp(std::max(height, 0.0f) / ShadowFullHeight, 0.0f, 1.0f);
    const float s = ShadowMaxScale + (ShadowMinScale - ShadowMaxScale) * t;
    Shadow->Node().SetLocalPosition(Vec3(0)).SetLocalScale(Vec3(s, s, 1));
    Shadow->SetColor(Shadow->GetColor().WithAlpha(ShadowAlpha - 0.19f * t));
}

void IsoBouncer2D::Spin(float seconds) {
    if (SpinOnThrow > 0)
        Picture->Node().SetLocalAngle(Picture->Node().LocalEuler().z + seconds * _spinSign * SpinOnThrow);
}

Routine IsoBouncer2D::Bounce(Action onComplete) {
    for (;;) {
        co_await NextFrame();
        const float dt = Time::Delta();
        _vH += GravityH * dt;
        _h += _vH * dt;
        bool grounded = false;
        if (_h <= 0) {
            _h = 0;
            if (std::abs(_vH) > MinBounceSpeed) {
                // At the default tuning a landing at 8 rebounds at 2.8, and the next one, being
                // below MinBounceSpeed, ends the bouncing.
                _vH = -_vH * Bounciness;
            } else {
                _vH = 0;
                // The lower limit matters in a long frame: 0.3 seconds at friction 4 would give
                // -0.2 and send the icon backwards.
                _velocity *= std::max(0.0f, 1 - dt * GroundFriction);
            }
            grounded = true;
        } else {
            _velocity *= std::max(0.0f, 1 - dt * AirDrag);
        }
        Node().SetLocalPosition(Node().LocalPosition() + Vec3(_velocity * dt, 0));
        Picture->Node().SetLocalPosition(Vec3(_isoUp * (_h * HeightToPixels), 0));
        if (_h > 0)
            Spin(dt);
        PlaceShadow(_h);

        const bool resting =
            _h <= RestHeight && std::abs(_vH) < RestHeight && glm::dot(_velocity, _velocity) <= RestSpeedSquared;
        // Either the first touch of the ground or full rest starts the flight, and the routine
        // ends after it, so onComplete is moved from only once.
        if ((CatchToUiAfterFirstGround && grounded) || (!CatchToUiAfterFirstGround && resting)) {
            if (CatchToUiAfterFirstGround)
                co_await Seconds(UiCatchDelay);
            co_await StartRoutine(FlyToUi(std::move(onComplete)));
            co_return;
        }
    }
}

Routine IsoBouncer2D::FlyToUi(Action onComplete) {
    _velocity = {};
    const Vec3 start = Node().Position();
    const Vec3 end = _uiWorldPos;
    const float duration = std::max(UiFlyDuration, 0.05f);
    _h = _vH = 0;
    float t = 0;
    while (t < 1) {
        co_await NextFrame();
        const float dt = Time::Delta();
        t += dt / duration;
        // The limit makes the last frame end exactly on the target, however long that frame was.
        const float u = std::clamp(t, 0.0f, 1.0f);
        Node().SetPosition(start + (end - start) * u);
        // The arc is zero at both ends and highest halfway: with height 2 and both multipliers 1
        // it is 1.5 at u = 0.25 and 2 at u = 0.5.
        const float arc = 4 * UiArcHeight * u * (1 - u) * HeightToPixels * UiArcHeightMultiplier;
        Picture->Node().SetLocalPosition(Vec3(_isoUp * arc, 0));
        Spin(dt);
        PlaceShadow(0);
    }
    Picture->Node().SetLocalPosition(Vec3(0));
    PlaceShadow(0);
    OnJumpFinished.Raise();
    // The node is still active here, so a new burst started by the callback cannot take this icon
    // from the pool.
    onComplete();
    Node().SetActive(false);
}

void IsoBouncer2D::AnimateHide() {
    // The icon counts as in use until the shrinking is over, since only then is it deactivated.
    Tween::Scale(Node(), Vec3(0), 0.5f).Ease(Ease::InOutQuad).OnComplete({*this, [this] { Node().SetActive(false); }});
}

} // namespace game
