/*
 * Ties a board object's body, drawing order and registry together, and passes hard hits on to its
 * bounce feedback. OnCreate looks up the parts on the node, and the later methods do without those
 * that are missing. Update records the movement of each frame, which OnHit uses to judge and scale
 * the feedback. A destroyed object leaves its registry by itself.
 */
#include "game/board/items/FieldObject.h"

#include "engine/base/Time.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Drawable.h"
#include "game/board/BoardLayers.h"
#include "game/board/items/BaseObjectHolder.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/visuals/BaseStickerVisual.h"

namespace game {
namespace {

/// A new object falls fast enough to pass through another for about this long.
constexpr float ContinuousSeconds = 3;
constexpr float LinearDamping = 0.15f;
/// High, so that round stickers settle instead of rolling on.
constexpr float AngularDamping = 1.2f;

// What makes a hit hard enough to show.
constexpr double MIN_COLLISION_INTERVAL = 0.05;
constexpr float LeastHitMovement = 0.01f;
constexpr float LeastHitSpeed = 10;

} // namespace

FieldObject& FieldObject::AddLoose(SceneNode& node, game::ItemType type, Component& logic) {
    node.SetLayer(ItemTypeHelper::IsSticker(type) ? BoardLayer::Sticker : BoardLayer::Item);
    // The body and the sorting group go on before the FieldObject, whose OnCreate looks for them
    // on the node.
    node.Add<Rigidbody>().SetDamping(LinearDamping, AngularDamping);
    node.Add<SortingGroup>();
    return node.Add<FieldObject>(type, logic);
}

void FieldObject::OnCreate() {
    _sorting = Node().Find<SortingGroup>();
    _rigidbody2d = Node().Find<Rigidbody>();
    if (_rigidbody2d)
        _rigidbody2d->OnContactBegan.Subscribe(*this, &FieldObject::OnHit);
}

void FieldObject::Init(CoreContainer&) {
    if (_rigidbody2d) {
        _rigidbody2d->SetContinuous(true);
        Tween::After(ContinuousSeconds, {_rigidbody2d, [body = _rigidbody2d] { body->SetContinuous(false); }});
    }
    if (IsScalable)
        SetScale(StickerSize());
}

PositionProperties FieldObject::GetPositionProperties() const {
    // The comparison is exact on purpose, so the slightest move makes the current position count.
    // It works because SetPositionProperties stores the position and rotation as read back from
    // the node, after any rounding, beside the numbers given.
    if (_placement && _placement->Position == Position() && _placement->Rotation == Node().Rotation())
        return _placement->Given;
    return {Position().x, Position().y, Node().Euler().z};
}

void FieldObject::SetPositionProperties(const PositionProperties& position) {
    Node().SetPosition({position.XPosition, position.YPosition}).SetAngle(position.ZRotation);
    _placement = {position, Position(), Node().Rotation()};
}

void FieldObject::BreakStoneInteraction(Vec3 position) {
    if (_breakStone)
        _breakStone->BreakStoneInteraction(position);
}

void FieldObject::SetupSorting(int sorting) {
    if (_sorting)
        _sorting->SortingOrder = sorting;
}

void FieldObject::LinkFieldObjectHolder(BaseObjectHolder& holder) {
    // The old registry is told while the link still points to it. The new one lists the object
    // itself, in Hold.
    if (_fieldObjectHolder)
        _fieldObjectHolder->RemoveFieldObject(*this);
    _fieldObjectHolder = holder;
}

void FieldObject::OnDestroy() {
    if (_fieldObjectHolder)
        _fieldObjectHolder->RemoveFieldObject(*this);
}

void FieldObject::Update() {
    const Vec3 position = Position();
    _deltaPosition = position - std::exchange(_previousPosition, position);
}

void FieldObject::OnHit(const Contact& contact) {
    if (Time::Now() - _lastCollisionTime < MIN_COLLISION_INTERVAL)
        return;
    // The time is noted before the hit is judged, so a weak hit also starts the pause. After a hit
    // at 1.00 s, one at 1.03 s is ignored, however hard it is. The starting value of -999 lets the
    // first hit through.
    _lastCollisionTime = Time::Now();
    const float movement = glm::length(_deltaPosition);
    if (_bounceFeedbackView && contact.OtherBody && movement > LeastHitMovement &&
        contact.RelativeSpeed() >= LeastHitSpeed)
        _bounceFeedbackView->PlayBounceFeedback(movement);
}

} // namespace game
