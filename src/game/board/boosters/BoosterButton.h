#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class BoosterButtonsManager;
class IBoosterController;

/// How far the player has come with a booster, as the save counts it.
namespace BoosterSteps {
inline constexpr int Unknown = 0;
inline constexpr int Introduced = 1;
inline constexpr int Used = 2;
} // namespace BoosterSteps

/// A booster's button in the HUD, as something that is shown or hidden.
class BoosterButton : public Component {
public:
    explicit BoosterButton(game::ItemResourceType type) : ItemResourceType(type) {}

    virtual void Init(CoreContainer& core, BoosterButtonsManager& manager);
    virtual void SetActiveButton(bool active);
    virtual void UpdateTutorialFinger() {}
    virtual void UpdateState() {}

    bool IsActive() const { return Node().IsActiveSelf(); }
    SceneNode& ButtonTransform() const { return Node(); }
    std::string GetBoosterName() const;

    const game::ItemResourceType ItemResourceType;
    Signal<bool> OnBoosterUpdated;

protected:
    Ref<BoosterButtonsManager> _manager;
};

/// Adds nothing.
class MergeBoosterButton final : public BoosterButton {
public:
    using BoosterButton::BoosterButton;
};

/// The button of any booster: it shows how many are held, starts a run, and then shows what is left of it.
class PowerBoosterButton final : public BoosterButton {
public:
    using BoosterButton::BoosterButton;

    void Init(CoreContainer& core, BoosterButtonsManager& manager) override;
    void UpdateTutorialFinger() override;
    void UpdateState() override;
    void Update() override;

private:
    friend void LayOut(PowerBoosterButton& button, Ui ui, const char* icon);

    void PowerBoostButton();
    void UpdateCountTextAndAnimation();
    /// The count that is held.
    void UpdateCountText() const;

    Ref<Button> _boostButton;
    Ref<Image> _buttonImage;
    Sprite _greenSprite;
    Sprite _blueSprite;
    Ref<SceneNode> _countPanel;
    Ref<Label> _countText;
    Ref<SceneNode> _heldPanel;
    Ref<Label> _heldText;
    Ref<SceneNode> _plusPanel;
    Ref<SceneNode> _glow;
    Ref<ClipPlayer> _iconJump;
    Ref<SceneNode> _tutorialFinger;
    Ref<IBoosterController> _controller;
};

void LayOut(PowerBoosterButton& button, Ui ui, const char* icon);

} // namespace game
