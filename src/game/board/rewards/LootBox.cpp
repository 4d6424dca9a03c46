/*
 * Runs a chest through the states not started, in progress and completed, which are read from its
 * timer activity and not stored in the box itself. Init settles the identity and the timer, and
 * until the timer completes a click opens the popup that starts or shortens it. After that, clicks
 * throw out rewards one at a time while the board has room. ShowState fits the sprite, the timer
 * dial and the animation to the state, so it has to run after a change of state. Discard ends the
 * box once nothing is left in it.
 */
#include "game/board/rewards/LootBox.h"

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/board/geometry/PositionHelper.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/ItemManager.h"
#include "game/board/rewards/LootboxPopup.h"
#include "game/board/visuals/BaseStickerVisual.h"
#include "game/common/Haptic.h"
#include "game/common/collections/EnumerableExtensions.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/widgets/Followers.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

using enum WaitActivityWrapState;

// Seconds.
constexpr float MaxTimeBlocked = 600;
constexpr float RvTimeSkip = 120;
constexpr float SecondsPerGem = 10;

constexpr int MinRewards = 1;
constexpr int MaxRewards = 3;
/// By the reward's step.
constexpr std::array LevelWeights = {50, 25, 15, 7, 3};

constexpr LootBox::Kind AllKinds[] = {
    {ItemType::LootBoxHard, ItemType::HardSticker, "Coins", "board/box-gems"},
    {ItemType::LootBoxEnergy, ItemType::EnergySticker, "Energy", "board/box-energy"},
    {ItemType::LootBoxWater, ItemType::WaterSticker, "Water", "board/box-water"},
    {ItemType::LootBoxSoft, ItemType::SoftSticker, "Soft", "board/box-coins"},
};

} // namespace

std::span<const LootBox::Kind> LootBox::Kinds() {
    return AllKinds;
}

void LootBox::Init(CoreContainer& core, std::optional<game::LootBoxId> lootBoxId) {
    _coreContainer = core;
    LootBoxId = lootBoxId ? *lootBoxId
                          : game::LootBoxId{Type(), Chance().Range(MinRewards, MaxRewards + 1),
                                            core.GameManager->ItemManager->FieldObjectHolder->GetLootBoxFreeIndex()};
    _totalRewards = LootBoxId.RewardsLeft;
    // The timer is looked up by box type and index, so LootBoxId must be settled before this line.
    // A restored box finds its running timer again through the same pair.
    _lootBoxTimer = MakeOwned<LootBoxReloadsActivityWrap>(core.GetLocalActivityService(),
                                                          LootboxReloadTasksActivitySubject{Type(), LootBoxId.Index});
    if (_totalRewards <= 0)
        return Discard();
    // A box that was lost may have left a timer under the same number.
    if (!lootBoxId)
        _lootBoxTimer->RemoveActivity();
    _lootBoxTimer->OnComplete.Subscribe(*this, &LootBox::UnlockCompleted);

    FieldObject->Init(core);
    FieldObject->InitBounceFeedbackView(*this);
    FieldObject->InitBreakStoneInteraction(*this);
    _stickerVisual->Init(core);
    ShowState();
}

void LootBox::ShowState() const {
    // Sprite 1 is the unlocked look, and sprite 0 serves both the untouched box and the one still
    // counting down.
    _stickerVisual->SetVisual(State() == Completed ? 1 : 0);
    _timerView->SetActive(State() == InProgress);
    _visualAnimation->PlayOnEnable = State() == NotStarted;
    _visualAnimation->Play();
    if (State() != NotStarted)
        _visualAnimation->Stop();
}

void LootBox::LateUpdate() {
    if (!_timerView->IsActiveSelf())
        return;
    _timerView->SetAngle(0);
    // The fill is the share of the full time that is left: 300 seconds of 600 give 0.5. With no
    // remaining time to report it is 0.
    _fillTimer->Fill = _lootBoxTimer->GetRemainingSeconds().value_or(0) / MaxTimeBlocked;
}

// The owner's earlier callback is dropped first, so a popup opened several times on one box is
// called once on completion. The owner must not be the box itself, or its own UnlockCompleted
// would go too.
void LootBox::SubscribeOnComplete(Action callback) const {
    _lootBoxTimer->OnComplete.Unsubscribe(callback.GetOwner());
    _lootBoxTimer->OnComplete.Subscribe(callback.GetOwner(), callback);
}

void LootBox::Track(const std::string& eventName) const {
    YebKitTrack::TrackLootBoxEvent(eventName, FieldObject->Index, Type());
}

void LootBox::StartUnlockLootBox() {
    _lootBoxTimer->StartActivity(MaxTimeBlocked);
    ShowState();
}

void LootBox::UnlockCompleted() {
    ShowState();
    Track("timer_completed_loot_box");
}

// The state is checked when the reward arrives, so a video that ends after the timer has completed
// changes nothing.
void LootBox::RvSkipTimerTime() const {
    if (State() == InProgress)
        _lootBoxTimer->SkipSeconds(RvTimeSkip);
}

void LootBox::SkipTimer() const {
    if (State() == InProgress)
        _lootBoxTimer->Complete();
}

// One gem buys ten seconds: a full 600 seconds cost 60 gems and 95 more than 9. With 4 seconds
// left the division rounds to 0, and the lower bound makes it 1.
int LootBox::GetPrice() const {
    return std::max(RoundToInt(_lootBoxTimer->GetRemainingSeconds().value_or(0) / SecondsPerGem), 1);
}

std::string LootBox::GetTime() const {
    return TimeFormatter::FormatTimeMedium(_lootBoxTimer->GetRemainingSeconds().value_or(0));
}

std::string LootBox::GetRWTimeSkip() const {
    return TimeFormatter::FormatStaticTime(RvTimeSkip);
}

// The weights add up to 100, so they read as percentages: step 0 comes up in 50 draws of 100, step
// 4 in 3. LevelWeights is indexed by the step, so both arrays must keep the same length.
int LootBox::GetRandomLevel() {
    constexpr std::array Steps = {0, 1, 2, 3, 4};
    return EnumerableExtensions::RandomElementByWeight(Steps, [](int step) { return LevelWeights[step]; });
}

void LootBox::OnClick() {
    const GameManager& game = *_coreContainer->GameManager;
    if (State() != Completed)
        return game.UIHolder->ItemsPopupManager->LootboxPopup->SetupLootBoxInfo(*this);
    Haptic::ImpactLight();
    _stickerVisual->PlayMergeFeedback();
    // A full board stops the tap before anything is spawned or counted, so the reward stays in the
    // box for a later tap.
    if (game.ItemManager->FieldObjectHolder->IsMaxStickersInField())
        return game.UIHolder->GamePanel->CreateNotification("Max count stickers in field");
    if (LootBoxId.RewardsLeft == _totalRewards)
        Track("first_tap_loot_box");
    ThrowOutReward();
}

void LootBox::ThrowOutReward() {
    const GameManager& game = *_coreContainer->GameManager;
    const Ref<game::FieldObject> reward =
        game.ItemManager->SpawnItem({.Type = _kind.Pays, .VisualIndex = GetRandomLevel()});
    // Without a spawned item the count is left alone, so a failed spawn does not use up a reward.
    if (!reward)
        return;
    game.PositionHelper->MoveItem(*reward, Node().Position());
    // A box of 3 goes to 2 and 1 and returns here; the third reward brings it to 0 and falls
    // through to the explosion and Discard.
    if (--LootBoxId.RewardsLeft > 0)
        return;
    Track("end_tap_loot_box");
    _coreContainer->ParticlesHolder->EmitParticleByType(ParticleType::LootboxExplosion, Node().Position());
    Discard();
}

void LootBox::Discard() const {
    // The activity is removed along with the object, so that no timer stays behind under an index
    // that a later box may get.
    _lootBoxTimer->RemoveActivity();
    FieldObject->DestroyFieldObject();
}

void LootBox::PlayBounceFeedback(float deltaPositionMagnitude) {
    _stickerVisual->PlayBounceFeedback(deltaPositionMagnitude);
}

void LootBox::BreakStoneInteraction(Vec3) {
    _stickerVisual->PlayStoneFeedback();
}

} // namespace game
