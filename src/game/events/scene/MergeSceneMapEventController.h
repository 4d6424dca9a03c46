#pragma once

#include "game/events/BaseEventController.h"

namespace game {

class BattlePassEventController;
class EventBattlePassUI;
class EventCardPanel;
class GameManager;
class LevelSceneParametres;
class MapEventBattlePassPanel;
class PopupManager;
class SceneEventEnterButton;
struct Level;

/// The timed event with a board of its own: its card spawns the event level's stickers for event energy, and the
/// stickers stuck in its picture raise the reward track of its pass.
class MergeSceneMapEventController final : public BaseEventController {
public:
    game::EventName EventName() const override { return EventName::SceneMapEvent; }
    const EventConfig& GetEventConfig() const override { return *_eventConfig; }
    bool EventIsFullyCompleted() const override;
    void Init(CoreContainer& core, const EventConfig& eventConfig, Owned<StringActivityWrap> activity,
              EventProperty& eventProperty) override;
    void Open() override { OpenStickIt(); }
    std::string GetText() const override;
    Vec3 GetCompleteStickerPosition() const override;
    void DisableEvent() override;
    Ref<LevelCardView> TryGetLevelCardView() const override;
    int GetCompletedStickersCount() const override;
    void OnStickerStick(const StickerId& sticker) override;
    void UpdateData() override;
    void SetupDefault() override;
    void EventEnded() override;
    void OnCompleteSticker(const StickerId& sticker) override;
    void Locked(int levelsToUnlock) override;

    /// Back to the main board behind the curtain.
    void Back();
    void OpenStickIt();
    void OpenBattlePass();
    float GetProgress() const;
    bool HasStickerBookProgress() const;
    bool HasBattlePassProgress() const;
    /// Closes the pass and its panels, and shows the entry button while the run lasts.
    void LeaveBoard();
    /// Whether the run has ended; the entry button is never shown then.
    bool HasRunEnded() const;

    // The developer's. Each does nothing before the event is running.
    /// Every sticker of the event level merged.
    void CheatCompleteLevel();
    /// The current chapter merged and stuck.
    void CheatCompleteCurrentPack();

    /// None while the pass is switched off.
    Ref<BattlePassEventController> BattlePass() const;
    Ref<SceneEventEnterButton> EnterButton() const { return _enterButton; }
    Ref<LevelSceneParametres> Level() const { return _level; }

    // Set by the scene.
    Ref<SceneEventEnterButton> _enterButton;
    Ref<BattlePassEventController> _battlePass;

private:
    bool HasPass() const;
    void ShowEnterButton() const;
    void ClosePass() const;

    Ref<CoreContainer> _core;
    Ref<GameManager> _gameManager;
    Ref<EventCardPanel> _eventCardPanel;
    Ref<PopupManager> _popupManager;
    const EventConfig* _eventConfig = nullptr;
    EventProperty* _eventProperty = nullptr;
    Ref<LevelSceneParametres> _level;
};

} // namespace game
