#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/common/UiForward.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class BoosterButton;

/// Announces for a moment that a booster has started.
class BoosterNotificationPanel final : public Component {
public:
    static constexpr const char* ShowAnimationName = "ShowPowerBoostText";

    void ShowNotification(std::string_view notificationText);

private:
    friend void LayOut(BoosterNotificationPanel& panel, Ui ui);

    Ref<Label> _text;
    Ref<ClipPlayer> _animation;
    Tween _hiding;
};

/// The row of booster buttons, on a background that is there while any of them is.
class BoosterButtonsManager final : public Component {
public:
    void Init(CoreContainer& core);
    /// Empty when the type has none.
    Ref<BoosterButton> GetBoosterButton(ItemResourceType type) const;

    Ref<game::BoosterNotificationPanel> BoosterNotificationPanel;
    Ref<SceneNode> BackgroundImage;

private:
    friend void LayOut(BoosterButtonsManager& manager, Ui ui);

    void BoosterUpdateState();

    std::vector<Ref<BoosterButton>> _boosterButtons;
};

} // namespace game
