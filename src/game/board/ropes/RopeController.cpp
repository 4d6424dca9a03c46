#include "game/board/ropes/RopeController.h"

#include "engine/motion/Tween.h"
#include "game/board/geometry/BordersController.h"
#include "game/board/ropes/LockedSticker.h"
#include "game/board/ropes/Rope2D.h"
#include "game/board/ropes/RopeLock.h"
#include "game/core/config/LevelsSetup.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

/// How far past each edge of the screen it is tied, as a share of the width.
constexpr float Overhang = 0.03f;
constexpr float Middle = 0.5f;
constexpr float LockPopSeconds = 0.6f;
constexpr float FallSeconds = 1;
/// World units between a reward's glass and a column of side buttons, for the rope's curve, which the shift along it
/// follows only nearly.
constexpr float GlassClearance = 0.12f;

} // namespace

void RopeController::Init(CoreContainer& core) {
    _coreContainer = core;
    FieldObject->Init(core);
}

void RopeController::Setup(const RopeProperties& properties, const RopeConfig& config) {
    _properties = properties;
    MaxStickersOnField = config.MaxStickers;
    SetPosition(config.Height01);
    _rope->InitializeRope();
    for (const RewardData& reward : config.Rewards) {
        LockedSticker& locked = _coreContainer->GameManager->LockedStickerManager->SpawnLockedSticker(
            reward.Type, PositionProperties(), reward.Step);
        locked.Node().SetParent(Node());
        _rewardsObjects.push_back({locked, reward.PositionX01});
    }
    UpdateText(std::to_string(MergesNeed()));
    LateUpdate();
}

void RopeController::SetPosition(float height01) const {
    const BordersController& borders = *_coreContainer->GameManager->BordersController;
    const float height = Clamp01(height01);
    const float prevLong = _rope->GetRopeLong();
    Node().SetPosition(borders.GetFieldPositionFromNormalized(Middle, height));
    _rope->SetStartPosition(borders.GetFieldPositionFromNormalized(-Overhang, height));
    _rope->SetEndPosition(borders.GetFieldPositionFromNormalized(1 + Overhang, height));
    _rope->Compensation(prevLong);
}

void RopeController::LateUpdate() {
    _ropeLock->Node().SetPosition(_rope->GetRopePosition(Middle));
    for (const HangingReward& reward : _rewardsObjects)
        Hang(*reward.LockedSticker, reward.PositionX01);
}

// A rope that is hung high passes behind the columns of side buttons, and what hangs on it there would be hidden, so it
// hangs as far along toward the middle as it takes to be seen: past the padlock, when there is no room for it before
// the padlock, which would hide it as well. Its reward falls from there when the rope breaks.
void RopeController::Hang(LockedSticker& locked, float along) const {
    locked.Node().SetPosition(_rope->GetRopePosition(along));
    const Rect glass = locked.Glass();
    const Vec3 centre = Point(glass.Center());
    const float reach = glass.Width() / 2 + GlassClearance;
    const BordersController& borders = *_coreContainer->GameManager->BordersController;
    float x = borders.ClearOfColumns(centre, reach).x;
    const Rect lock = _ropeLock->Extent();
    if (x != centre.x && x + reach > lock.Min.x && x - reach < lock.Max.x && glass.Min.y < lock.Max.y &&
        glass.Max.y > lock.Min.y) {
        const float past = x < centre.x ? lock.Min.x - reach : lock.Max.x + reach;
        if (borders.ClearOfColumns({past, centre.y, centre.z}, reach).x == past)
            x = past;
    }
    if (const float length = _rope->GetRopeLong(); x != centre.x && length > 0)
        locked.Node().SetPosition(_rope->GetRopePosition(along + (x - centre.x) / length));
}

void RopeController::Activate(bool value) const {
    Tween::KillPlacement(_ropeLock);
    _ropeLock->Node().SetLocalScale(0.0f).SetActive(value);
    Tween::Scale(_ropeLock, 1.0f, LockPopSeconds).Ease(Ease::InBounce);
}

void RopeController::OnMerge() {
    UpdateText(std::to_string(--_properties.Durability));
}

void RopeController::OnMerge(Vec3 position) {
    _rope->ApplyImpulse(position);
}

void RopeController::UpdateText(std::string_view text) const {
    _ropeLock->SetCounterText(text);
}

void RopeController::Unlock() {
    for (const HangingReward& reward : std::exchange(_rewardsObjects, {}))
        reward.LockedSticker->Unlock();
    _rope->Break();
    _ropeLock->Break();
    Node().DestroyAfter(FallSeconds);
}

} // namespace game
