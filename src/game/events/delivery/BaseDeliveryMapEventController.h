#pragma once

#include <optional>

#include "engine/async/Routine.h"
#include "game/events/BaseEventController.h"

namespace game {

struct BattlePassLevel;
class DeliveryEventButton;
class DeliveryEventRewardPopup;
struct DeliveryEventProperties;
class GameManager;
class ItemResource;
class LevelSceneParametres;
class LevelWrap;

/// A delivery event, in which the board's merges drop keys, a key sends a pack, and an arrived pack pays its rewards
/// and deals the stickers of one chapter of the event level. The two kinds differ only in the switches below.
class BaseDeliveryMapEventController : public BaseEventController {
public:
    static constexpr int DefaultKeyStickerSteps = 4;

    const EventConfig& GetEventConfig() const override { return *_eventConfig; }
    void Init(CoreContainer& core, const EventConfig& eventConfig, Owned<StringActivityWrap> activity,
              EventProperty& eventProperty) override;
    void Open() override;
    std::string GetText() const override;
    Vec3 GetCompleteStickerPosition() const override;
    void OnMerge() override;
    void OnCompletedChapterOrLevel() override;
    void DisableEvent() override;
    Ref<LevelCardView> TryGetLevelCardView() const override;
    int GetCompletedStickersCount() const override;
    void OnStickerStick(const StickerId& sticker) override;
    void EventEnded() override;
    void OnCompleteSticker(const StickerId& sticker) override;
    void Locked(int levelsToUnlock) override;
    LevelCyclicId LevelToPlay(const CoreProperties& save, const EventConfig& eventConfig,
                              const EventProperty& eventProperty) const override;
    bool EndsBeforePlay(CoreProperties& save, const LevelSceneParametres& level) const override;

    // What sets the two kinds apart.
    virtual bool WaitForFullLevelBeforeOpen() const { return false; }
    virtual bool ContinueCollectingStickersAfterReward() const { return true; }
    virtual bool RemoveDeliveryActivityAfterReward() const { return false; }
    virtual bool AdvanceEventChapterAfterRewardDrop() const { return false; }
    virtual bool TrackCurrentPackCollection() const { return true; }
    virtual float NextPackPreviewStickerFraction() const { return 0; }
    virtual int KeyStickerStepsCount() const;
    /// Stickers of the current pack.
    virtual int GetCountStickers() const;
    virtual int GetRewardStickersCount() const { return GetCountStickers(); }
    virtual bool ShouldUseFreeSkipButton() const;

    /// Shows the reward popup for the pack that has arrived.
    void OpenReward();
    /// The popup has paid: the pack's stickers come.
    void GetReward();
    /// Whether the button shows the level's card.
    bool ShouldShowStickerBookState(bool sendTimerCompleted) const;
    /// A sticker of a delivery level has been completed: the button shows the card for a moment.
    void OnKeyStickerBlackVisualMerged() const;
    /// Nothing calls these.
    int CalculationCountKeyStickers() const;
    bool IsMaxCountKeyStickers() const { return CalculationCountKeyStickers() > 15; }
    void SpawnAllChapterStickers();
    void ResetMergeCounter();

    // The developer's. Each does nothing before the event is running.
    /// The whole level merged and stuck, the run ended, and the game restarted into the next one.
    void CheatCompleteLevel();
    /// The current pack merged and stuck, and the button ready to send the next.
    void CheatCompleteCurrentPack();

    /// The linked level after `previous`, from the first again after the last; None without any.
    LevelId GetNextLevelId(LevelId previous) const;
    /// The pack reward of the `sent`-th send, counted from 1.
    const BattlePassLevel* RewardOfSend(int sent) const;

    ItemResource& KeyStickerItemResource() const { return *_keySticker; }
    game::DeliveryEventProperties& DeliveryEventProperties() const { return *_deliveryEventProperties; }
    std::optional<int> KeyStickerDropStepsCount() const { return KeyStickerStepsCount(); }
    Ref<game::LevelSceneParametres> Level() const { return _levelSceneParametres; }
    bool IsFullLevelCollected() const;

    /// Set by the scene.
    Ref<game::DeliveryEventButton> DeliveryEventButton;

private:
    struct Pack {
        int First = 0;
        int Last = 0;
    };

    Pack CurrentPack() const;
    int CompletedCount() const;
    bool HasStickersToSpawn() const;
    int BaseStickersOfPackOnField() const;
    bool IsCollectionTargetReached() const;
    bool IsCurrentPackCollected() const;
    bool IsBoardFull() const;
    void NextCreateChapterSticker();
    void SpawnPackSticker() const;
    bool OnRewardPackDropped();
    void StopCollecting();
    Routine SpawnPack();
    Routine Advance();
    Routine SpawnPreview();

    Ref<CoreContainer> _core;
    Ref<GameManager> _gameManager;
    const EventConfig* _eventConfig = nullptr;
    EventProperty* _eventProperty = nullptr;
    game::DeliveryEventProperties* _deliveryEventProperties = nullptr;
    Ref<ItemResource> _keySticker;
    Ref<DeliveryEventRewardPopup> _rewardPopup;
    Ref<LevelWrap> _wrap;
    Ref<game::LevelSceneParametres> _levelSceneParametres;
    int _mergeCounter = 0;
    /// -1 while not tracking.
    int _currentPackTargetCompletedStickers = -1;
    bool _previewStickerDropInProgress = false;
};

/// Collects and sticks the level one pack at a time.
class DeliveryMapEventController final : public BaseDeliveryMapEventController {
public:
    game::EventName EventName() const override { return EventName::DeliveryMapEvent; }
};

/// Deals every pack first, and opens the book once the whole level is merged.
class DeliveryMapEventV2Controller final : public BaseDeliveryMapEventController {
public:
    game::EventName EventName() const override { return EventName::DeliveryMapEventV2; }

    bool WaitForFullLevelBeforeOpen() const override { return true; }
    bool ContinueCollectingStickersAfterReward() const override { return false; }
    bool RemoveDeliveryActivityAfterReward() const override { return true; }
    bool AdvanceEventChapterAfterRewardDrop() const override { return true; }
    bool TrackCurrentPackCollection() const override { return false; }
    float NextPackPreviewStickerFraction() const override { return 0.5f; }
    bool ShouldUseFreeSkipButton() const override;
};

} // namespace game
