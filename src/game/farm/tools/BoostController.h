#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/core/timers/WaitActivityWrap.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

class CoreContainer;
class FarmUIHolder;
class RewardedMessagePopup;

/// A five-minute boost that a video buys, on a saved timer, so that it keeps running while the game is closed.
class BoostController : public Component {
public:
    static constexpr float BoostSeconds = 300;

    void LateUpdate() override;

    // Set by the scene.
    Ref<Button> BoostButton;
    Ref<SceneNode> BoostTimerPanel;
    Ref<Label> TimerText;

protected:
    void InitBoost(CoreContainer& core, RewardedMessagePopup& popup, std::string timerName, std::string placement);
    bool IsBoosted() const;
    virtual void ShowState();

private:
    void Reward();
    void TimerCompleted();

    Ref<CoreContainer> _core;
    Ref<RewardedMessagePopup> _popup;
    Owned<StringActivityWrap> _timer;
    std::string _placement;
};

/// Doubles every harvest.
class HookController final : public BoostController {
public:
    void Init(CoreContainer& core, FarmUIHolder& holder);
    bool IsBoostedHook() const { return IsBoosted(); }

    Ref<Image> HookDragImage;
    Sprite DefaultHookImage;
    Sprite BoostHookImage;

private:
    void ShowState() override;
};

/// Seedlings from the plant shop arrive a level higher.
class BoostPlantController final : public BoostController {
public:
    void Init(CoreContainer& core, FarmUIHolder& holder);
    bool IsBoostedPlant() const { return IsBoosted(); }
};

} // namespace game
