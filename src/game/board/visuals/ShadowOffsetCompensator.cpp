/*
 * Holds the shadow's offset in world space while the target turns. SetWorldOffset tweens or snaps
 * the stored offset, and LateUpdate converts it into the node's local position and scale.
 */
#include "game/board/visuals/ShadowOffsetCompensator.h"

#include "engine/scene/Template.h"

namespace game {
namespace {

constexpr float MinScaleMultiplier = 1;
constexpr float MaxScaleMultiplier = 1.06f;
/// The offset at which the shadow stops growing.
constexpr float MaxOffsetDistance = 0.5f;
constexpr float LeastChange = 0.001f;

} // namespace

ShadowOffsetCompensator::ShadowOffsetCompensator(SpriteRenderer& shadow)
    : _shadow(shadow), _baseShadowLocalScale(shadow.Node().LocalScale()) {}

void ShadowOffsetCompensator::SetWorldOffset(Vec3 worldOffset, float duration, const Curve& curve) {
    if (glm::distance(worldOffset, _worldOffset) < LeastChange)
        return;
    if (duration <= 0)
        return SnapWorldOffset(worldOffset);
    StopOffsetRoutine();
    const auto apply = [this](Vec3 offset) { _worldOffset = offset; };
    _offsetRoutine =
        Tween::Value(*this, _worldOffset, worldOffset, duration, apply).Ease(curve.IsEmpty() ? Curve::Linear() : curve);
}

void ShadowOffsetCompensator::SnapWorldOffset(Vec3 worldOffset) {
    // A tween left running would overwrite the snapped value at its next step.
    StopOffsetRoutine();
    _worldOffset = worldOffset;
}

void ShadowOffsetCompensator::LateUpdate() {
    if (!_target || !_shadow)
        return;
    // The conjugate of a unit rotation undoes it. With the target turned by 90 degrees, a world
    // offset of (0, -1) becomes (-1, 0) locally.
    const Vec3 position = glm::conjugate(_target->Rotation()) * _worldOffset;
    if (position == Node().LocalPosition())
        return;
    // The default offset is about 0.103 long, which gives a growth of about 1.012.
    const float growth = Lerp(MinScaleMultiplier, MaxScaleMultiplier, glm::length(_worldOffset) / MaxOffsetDistance);
    Node().SetLocalPosition(position).SetLocalScale(_baseShadowLocalScale * growth);
}

std::unique_ptr<Component> ShadowOffsetCompensator::Clone() const {
    auto copy = std::make_unique<ShadowOffsetCompensator>(*this);
    // The source's tween writes to the source, so the copy must not hold its handle.
    copy->_offsetRoutine = {};
    return copy;
}

void ShadowOffsetCompensator::Relink(const Twins& twins) {
    twins.Relink(_shadow);
    twins.Relink(_target);
}

} // namespace game
