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
    for (const HangingReward& reward : _rewardsObjects)
        reward.LockedSticker->Node().SetPosition(_rope->GetRopePosition(reward.PositionX01));
    _ropeLock->Node().SetPosition(_rope->GetRopePosition(Middle));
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
