/*
 * Counts how far a stone is broken and throws off a piece for each step. A wave's hit or Break
 * leads to Upgrade, which raises CurrentProgress, sets the completed flag at MaxStep and sends the
 * matching piece flying. Completion is only a flag here: the holder of the stone has to look at it
 * and call DestroySelf.
 */
#include "game/board/stones/StoneItem.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardLayers.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/board/effects/WavePulse.h"
#include "game/core/roots/CoreContainer.h"

namespace game {
namespace {

// World units and degrees, by the second.
constexpr float BlastSpeed = 4;
constexpr float SplitSpeed = 3;
constexpr Vec2 Toss{0, 7};
constexpr float SpinPerSpeed = -70;
/// Long enough to have left the screen.
constexpr float FallSeconds = 2.5f;

Routine Fall(Ref<SceneNode> piece, Vec2 velocity) {
    // Moving right at 2 units a second turns the piece by -140 degrees a second.
    const float spin = velocity.x * SpinPerSpeed;
    while (true) {
        co_await NextFrame();
        velocity += Physics::Gravity() * Time::Delta();
        piece->SetPosition(Vec2(piece->Position()) + velocity * Time::Delta());
        piece->SetAngle(piece->Euler().z + spin * Time::Delta());
    }
}

} // namespace

void StoneItem::Init(CoreContainer& core) {
    _coreContainer = core;
    FieldObject->Init(core);
    FieldObject->InitBreakStoneInteraction(*this);
}

void StoneItem::SetSticker(const Sprite& sprite, ItemType itemType, const StickerId& stickerId, float size,
                           int startStep) {
    // With MaxStep at 4 the start is held to 0..3, so a saved 4 comes back as 3 and one piece is
    // still there to break.
    _id = {itemType, stickerId, std::clamp(startStep, 0, MaxStep - 1)};
    _sprite->SetSprite(sprite);
    for (int i = 0; i < MaxStep; ++i) {
        _parts[i].Renderer->SetSprite(sprite);
        _parts[i].Piece->SetActive(i >= _id.CurrentProgress);
    }
    _parent->SetLocalScale(size);
}

void StoneItem::BreakStoneInteraction(Vec3 center) {
    Upgrade(center);
    _pulse.Kill();
    if (!_completed)
        _pulse = WavePulse(*_view, 1.25f, 0.1f);
}

void StoneItem::Upgrade(Vec3 center) {
    if (_id.CurrentProgress >= MaxStep)
        return;
    if (++_id.CurrentProgress == MaxStep)
        Complete();
    UpdateMasks(center);
}

void StoneItem::Break() {
    // One step short of the end, so a single Upgrade completes the stone.
    _id.CurrentProgress = MaxStep - 1;
    Upgrade({});
}

void StoneItem::UpdateMasks(Vec3 center) const {
    PlayDestroyParticle();
    // Progress has already been raised: the step from 0 to 1 throws piece 0.
    const PartWithMask& part = _parts[_id.CurrentProgress - 1];
    const Vec2 away = Node().Position() - center;
    // Dividing by at least 1 avoids a division by zero at the centre: half a unit away the push is
    // 2, and from one unit on it is the full 4.
    const Vec2 blast = away / std::max(glm::length(away), 1.0f) * BlastSpeed;
    const Vec2 split = Node().Rotation() * Vec3(part.Outwards * SplitSpeed, 0);

    // Moved out of the stone's node, the piece can go on falling after the stone is destroyed.
    part.Piece->SetParent(Node().Parent()).Add<SortingGroup>().SortingOrder = BoardOrder::Flying;
    part.Piece->DestroyAfter(FallSeconds);
    Start(part.Piece, Fall(part.Piece, blast + split + Toss));
}

void StoneItem::PlayDestroyParticle() const {
    _coreContainer->ParticlesHolder->EmitParticleByType(ParticleType::StoneSmokeExplosion, Node().Position());
}

void StoneItem::DestroySelf() const {
    PlayDestroyParticle();
    FieldObject->DestroyFieldObject();
}

} // namespace game
