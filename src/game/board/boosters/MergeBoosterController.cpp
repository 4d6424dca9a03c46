/*
 * Finds a twin for a sticker during a run and merges the two without the player. AddCounter starts
 * a routine for each pair, which waits for the partner to rest, shows sparkles, flies a copy
 * across and then merges and counts. Several routines can run at once and share _claimed, so that
 * a search passes over stickers already chosen. Either sticker may change or vanish during a wait,
 * so the match is tested again afterwards.
 */
#include "game/board/boosters/MergeBoosterController.h"

#include <numbers>

#include "engine/base/Time.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"

namespace game {
namespace {

// A sticker whose y lies above this is not chosen as a partner.
constexpr float HighestPartner = 18;
/// World units in a frame.
constexpr float RestingMovement = 0.025f;
// How long the sparkles play on the sticker before it takes off.
constexpr float WindUpSeconds = 0.7f;

constexpr float FlightSeconds = 0.35f;
constexpr float FlightSwell = 1.3f;
constexpr Vec3 FlightArc{0, 1.5f, 0};

bool AreEqual(const Ref<Sticker>& a, const Ref<Sticker>& b) {
    return a && b && a->CheckingConnection(*b);
}

} // namespace

void MergeBoosterController::Init(CoreContainer& core) {
    InitBooster(core, core.ConfigParams().BoostersSetup.AutoMergeBoosterSetup, core.Save().AutoMergeBoosterProperties);
}

// The effect hangs on GameContainer and not on its target, so it stays when FlyTo switches the
// sticker's node off.
BoosterSceneNodeParticle& MergeBoosterController::SpawnParticleInSticker(SceneNode& target) {
    BoosterSceneNodeParticle& effect = Effects.Take(*_core->GameManager->GameContainer);
    effect.SetupParticle(target);
    return effect;
}

void MergeBoosterController::AddCounter(Sticker& sticker) {
    if (const Ref<Sticker> partner = IsBoosting() ? FindMergedStickers(sticker) : nullptr)
        Start(*this, AutoMerge(sticker, partner));
}

Ref<Sticker> MergeBoosterController::FindMergedStickers(const Sticker& spawned) const {
    // With A and B already claimed by one routine, a new twin C passes over both and can only pair
    // with a free D.
    for (const Ref<Sticker>& other : _core->GameManager->ItemManager->FieldObjectHolder->GetAllStickers())
        if (other != &spawned && other->Position().y <= HighestPartner && other->CheckingConnection(spawned) &&
            std::find(_claimed.begin(), _claimed.end(), other) == _claimed.end())
            return other;
    return nullptr;
}

Routine MergeBoosterController::AutoMerge(Ref<Sticker> spawned, Ref<Sticker> partner) {
    _claimed.push_back(spawned);
    _claimed.push_back(partner);
    // A partner that moved 0.03 in the last frame is waited for, one that moved 0.02 is not. The
    // loop also ends when the pair no longer matches, and the flight is then skipped.
    while (AreEqual(spawned, partner) && glm::length(partner->FieldObject->DeltaPosition()) >= RestingMovement)
        co_await NextFrame();

    if (AreEqual(spawned, partner)) {
        const Ref<BoosterSceneNodeParticle> effect = SpawnParticleInSticker(spawned->Node());
        co_await Seconds(WindUpSeconds);
        // The flight needs the copy that the finger is carrying.
        while (spawned && spawned->IsDragging())
            co_await NextFrame();
        if (AreEqual(spawned, partner))
            co_await FlyTo(spawned, partner, effect);
        effect->DisableParticle();
    }

    // Released whether or not the merge happens, so that a sticker left over can be found again.
    std::erase_if(_claimed, [&](const Ref<Sticker>& each) { return each == spawned || each == partner; });
    if (AreEqual(spawned, partner)) {
        _core->DragGameHandler->MergeStickers(*partner, *spawned);
        // Counted only after a merge, so a pair that was called off costs nothing. A pair still
        // under way when the run ends merges too, and CountAction ignores it.
        CountAction();
    }
}

// It leaves both stickers as it found them, since the merge may yet be called off.
Routine MergeBoosterController::FlyTo(Ref<Sticker> spawned, Ref<Sticker> partner,
                                      Ref<BoosterSceneNodeParticle> effect) {
    const Ref<BaseStickerVisual> copy = spawned->CreateDragStickerVisual();
    spawned->SetStickerDragging(true);
    spawned->Node().SetActive(false);
    spawned->IsBlocked = partner->IsBlocked = true;
    // The sticker's own node is now off, and the copy is what moves.
    effect->SetNewTarget(copy->Node());

    co_await MoveLocalSticker(copy, partner);

    // The flight ends early if the copy or the partner is gone, so each sticker is tested by
    // itself before it is restored.
    if (partner)
        partner->IsBlocked = false;
    if (spawned) {
        spawned->IsBlocked = false;
        spawned->Node().SetActive(true);
        spawned->SetStickerDragging(false);
        spawned->DestroyDragStickerVisual();
    }
}

Routine MergeBoosterController::MoveLocalSticker(Ref<BaseStickerVisual> copy, Ref<Sticker> partner) {
    const Vec3 start = copy->Node().Position();
    const Quat startRotation = copy->Node().Rotation();
    const Vec3 scale = copy->Node().LocalScale();
    // The middle point of a curve, raised by 1.5. From y 2 to y 4 it lies at 4.5, and the curve
    // passes halfway at 3.75, which is 0.75 above the straight line.
    const Vec3 control = (start + partner->Position()) / 2.0f + FlightArc;
    for (float elapsed = 0; elapsed < FlightSeconds && copy && partner;) {
        // Advanced before the copy is placed, so the last step reaches 0.35 or more, where
        // smoothstep gives exactly 1 and the copy lands on the partner.
        elapsed += Time::Delta();
        const float t = glm::smoothstep(0.0f, FlightSeconds, elapsed);
        // The end point is read afresh in each frame, so the copy follows a partner that still
        // moves. The sine makes the scale 1 at both ends and 1.3 halfway.
        copy->Node()
            .SetPosition(Lerp(Lerp(start, control, t), Lerp(control, partner->Position(), t), t))
            .SetRotation(glm::slerp(startRotation, partner->Node().Rotation(), t))
            .SetLocalScale(scale * Lerp(1.0f, FlightSwell, std::sin(std::numbers::pi_v<float> * t)));
        co_await NextFrame();
    }
}

} // namespace game
