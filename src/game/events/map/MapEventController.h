#pragma once

#include "game/events/BaseEventController.h"

namespace game {

class GameManager;
class LevelSceneParametres;
class OverlayEventButton;

/// An event that drops stickers of its level onto the main board every few merges; its button opens the level's
/// book once a chapter is merged. The packaged configuration has no such event, so the scene lists it only when the
/// configuration does.
class MapEventController final : public BaseEventController {
public:
    game::EventName EventName() const override { return EventName::MapEvent; }
    const EventConfig& GetEventConfig() const override { return *_eventConfig; }
    void Init(CoreContainer& core, const EventConfig& eventConfig, Owned<StringActivityWrap> activity,
              EventProperty& eventProperty) override;
    void Open() override;
    std::string GetText() const override;
    Vec3 GetCompleteStickerPosition() const override;
    void OnMerge() override;
    void DisableEvent() override;
    int GetCompletedStickersCount() const override;
    void EventEnded() override { DisableEvent(); }
    bool IsAlwaysConfigured() const override { return false; }

    /// Nothing calls it.
    void ResetMergeCounter();

    /// Set by the scene.
    Ref<OverlayEventButton> EventButton;

private:
    Ref<CoreContainer> _core;
    Ref<GameManager> _gameManager;
    const EventConfig* _eventConfig = nullptr;
    EventProperty* _eventProperty = nullptr;
    Ref<LevelSceneParametres> _level;
    int _mergeCounter = 0;
};

/// The map event's tile on the merge screen, with its progress.
class OverlayEventButton final : public Component {
public:
    void Init(BaseEventController& controller);
    void Open();
    void Close();
    bool IsShowed() const { return _isShowed; }

    void Update() override;

private:
    friend void LayOut(OverlayEventButton& button, Ui ui);

    Ref<Button> _button;
    Ref<Label> _timerText;
    Ref<BaseEventController> _controller;
    bool _isShowed = false;
};

} // namespace game
