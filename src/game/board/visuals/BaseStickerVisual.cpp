/*
 * Gives a board item's picture its shakes, bounces, drag effects and shadow. Init moves the
 * children under one animation node; shakes and waves act on that node, while picking up and
 * putting down scale and tilt the visual's own node. The handles in _effects let a new effect stop
 * the one before it or give way to it. Subclasses make a carried copy through Lift, which adds to
 * the basic dragging set-up.
 */
#include "game/board/visuals/BaseStickerVisual.h"

#include "engine/physics/Collider.h"
#include "game/board/BoardLayers.h"
#include "game/board/effects/WavePulse.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/board/visuals/ShadowOffsetCompensator.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

constexpr Color StickerColorGhost{0.75f, 0.85f, 1, 0.4f};

constexpr float CarriedGrowth = 1.25f;
constexpr float GrowSeconds = 0.15f;
constexpr Vec3 PeelTilt{50, 0, 0};
constexpr float TiltSeconds = 0.1f;

constexpr Shake MergeShake{.Seconds = 0.3f, .Strength = Vec3(0.25f), .Vibrato = 16};
/// The movement in one frame that gives the strongest bounce.
constexpr float HardestHit = 0.2f;

} // namespace

float StickerSize() {
    constexpr float Least = 0.1f, Most = 3;
    return std::clamp(YebKit::gameConfig().sticker_size, Least, Most);
}

void BaseStickerVisual::Init(CoreContainer& core) {
    // Listed before the animation node is added, or that node would be asked to become its own
    // child.
    const auto children = Node().ChildRefs();
    _visualAnimationTransform = Node().AddChild("AnimationTransform");
    for (const Ref<SceneNode>& child : children)
        child->SetParent(_visualAnimationTransform, Keep::Local);

    MainRenderer->Init(SerializedStickerId.AsModel().ParentEvent != EventName::None, Node());
    // Comes after the renderer's Init, which records the scale and base width that this
    // calculation uses.
    AdjustOutlineWidth();

    _enableShadow = core.ConfigParams().GeneralSettingsSetup.EnableShadow;
    if (MainRenderer->Shadow)
        MainRenderer->Shadow->Node().SetActive(_enableShadow);
    // Later code tests _shadow alone, which covers both the setting and a renderer that has no
    // shadow.
    _shadow = _enableShadow ? MainRenderer->Shadow : nullptr;
}

// A copy starts at rest, whatever its original was in the middle of.
void BaseStickerVisual::Relink(const Twins& twins) {
    twins.Relink(MainRenderer);
    twins.Relink(Collider2D);
    twins.Relink(IndexPointTransform);
    twins.Relink(_shadow);
    twins.Relink(_visualAnimationTransform);
    _effects = {};
    // Still empty if the original was copied before its Init.
    if (_visualAnimationTransform)
        _visualAnimationTransform->SetLocalPosition({0, 0}).SetLocalScale(1.0f);
}

void BaseStickerVisual::AdjustOutlineWidth() {
    MainRenderer->AdjustOutlineWidth(Node().LocalScale().x);
}

float BaseStickerVisual::CurrentVisualScale() const {
    return UsualVisualScale;
}

void BaseStickerVisual::SetVisual(int index) {
    _currentVisualIndex = index;
    // The id carries the step as well, so both are changed together.
    SerializedStickerId.SetSpriteIndex(index);
}

void BaseStickerVisual::SetShadowSprite(Sprite sprite) {
    if (_shadow)
        _shadow->Shadow().SetSprite(std::move(sprite));
}

Color BaseStickerVisual::GhostTint(bool isDragging) {
    return isDragging ? StickerColorGhost : Color::White();
}

void BaseStickerVisual::SetDragging(bool isDragging) {
    if (_shadow)
        _shadow->Node().SetActive(!isDragging);
}

void BaseStickerVisual::SetDraggingVisualType() {
    // Passing false does not take away an event outline set earlier. The call ties the shadow to
    // this node and reads the renderer's scale again, so the outline is worked out anew.
    MainRenderer->Init(false, Node());
    AdjustOutlineWidth();
    if (_shadow)
        _shadow->Shadow().SortingOrder = BoardOrder::Carried - 1;
}

void BaseStickerVisual::Lift(std::span<const Ref<SpriteRenderer>> renderers) {
    // The qualified name picks this class's version. An override that calls Lift would otherwise
    // be called back from here without end.
    BaseStickerVisual::SetDraggingVisualType();
    if (Collider2D)
        Collider2D->SetEnabled(false);
    // Added and not assigned, so the renderers keep their order among themselves: 0 and 1 become
    // Carried and Carried + 1, both above the shadow at Carried - 1.
    for (const Ref<SpriteRenderer>& renderer : renderers)
        renderer->SortingOrder += BoardOrder::Carried;
}

void BaseStickerVisual::LiftMainRenderer() {
    Lift(std::array{Ref(MainRenderer->Renderer())});
}

void BaseStickerVisual::StartDragging() {
    // With shadows off, the growth and the tilt are left out too.
    if (!_enableShadow)
        return;
    _effects.Lift.Kill();
    // Growth takes 0.15 seconds. The tilt goes out in the first 0.1 and back in the next 0.1, so
    // the whole lasts 0.2; a size of 1 ends at 1.25.
    _effects.Lift = Sequence(*this)
                        .Append(Tween::Scale(*this, StickerSize() * CarriedGrowth, GrowSeconds).Ease(Ease::InQuad))
                        .Insert(0, Tween::Turn(*this, PeelTilt, TiltSeconds).Ease(Ease::OutQuad))
                        .Insert(TiltSeconds, Tween::Turn(*this, -PeelTilt, TiltSeconds).Ease(Ease::InQuad));
    if (_shadow)
        _shadow->SetDragWorldOffset();
}

void BaseStickerVisual::StopDragging() {
    if (!_enableShadow)
        return;
    // Completed and not killed, since a drop within those 0.2 seconds would otherwise leave the
    // sticker tilted.
    _effects.Lift.Complete();
    _effects.Lift = Tween::Scale(*this, StickerSize(), GrowSeconds).Ease(Ease::InQuad);
    if (_shadow)
        _shadow->SetDefaultWoeldOffset();
}

Tween BaseStickerVisual::ShakeScale(const Shake& shake) {
    // The scale is set to exactly 1 at the end, so that nothing left over from one shake is
    // carried into the next.
    return Tween::ShakeScale(_visualAnimationTransform, shake).OnComplete({*this, [this] {
                                                                               _visualAnimationTransform->SetLocalScale(
                                                                                   1.0f);
                                                                           }});
}

void BaseStickerVisual::SpriteScaleBounce() {
    // A merge shake is not restarted while it runs, but it does replace a bounce, as both scale
    // the same node.
    if (_effects.Merge.IsActive())
        return;
    _effects.Bounce.Kill();
    _effects.Merge = ShakeScale(MergeShake);
}

void BaseStickerVisual::PlayBounceFeedback(float rigidbodyMagnitude) {
    // A bounce gives way to whatever bounce or merge shake is running, so a run of small knocks
    // does not keep restarting it.
    if (_effects.Bounce.IsActive() || _effects.Merge.IsActive())
        return;
    // A movement of 0.1 gives a force of 0.5, hence a shake of 0.25 seconds with a strength of
    // 0.155.
    const float force = rigidbodyMagnitude / HardestHit;
    const Shake shake{.Seconds = Lerp(0.05f, 0.45f, force), .Strength = Vec3(Lerp(0.01f, 0.3f, force)), .Vibrato = 11};
    _effects.Bounce = ShakeScale(shake).Ease(Ease::InOutBack);
}

void BaseStickerVisual::PlayStoneFeedback() {
    // Here the newest hit wins: the wave starts over each time.
    _effects.BreakStone.Kill();
    _effects.BreakStone = WavePulse(*_visualAnimationTransform);
}

void BaseStickerVisual::PlayShakeUntilCompleted(std::function<bool()> isCompleted, float scaleStrength,
                                                float posStrength, float interval) {
    const Shake scale{.Seconds = interval, .Strength = Vec3(scaleStrength), .FadeOut = false};
    const Shake position{.Seconds = interval, .Strength = {posStrength, posStrength, 0}};
    _effects.Shake.Stop();
    _effects.Shake = StartRoutine(ShakeUntil(std::move(isCompleted), scale, position));
}

Routine BaseStickerVisual::ShakeUntil(std::function<bool()> isCompleted, Shake scale, Shake position) {
    SceneNode& node = VisualAnimationTransform();
    const Vec3 restScale = node.LocalScale();
    const Vec3 restPosition = node.LocalPosition();
    // The condition is tested only between spells, so with an interval of 0.5 the trembling can
    // outlast it by up to half a second. If it holds from the start, nothing shakes.
    while (!isCompleted()) {
        const Tween spell =
            Sequence(*this).Append(Tween::ShakeScale(node, scale)).Join(Tween::ShakePosition(node, position));
        co_await spell;
    }
    // The scale shake does not fade out, so a spell can end away from rest; the values read at the
    // start are put back.
    node.SetLocalScale(restScale).SetLocalPosition(restPosition);
}

} // namespace game
