#pragma once

#include "game/common/UiForward.h"

namespace game {

class FarmLevelController;
class ItemResource;

/// The farm's level and its experience towards the next, in the header while the farm is shown.
class ExpierenceBar final : public Component {
public:
    void Init(CoreContainer& core);
    SceneNode& IconTransform() const { return *_icon; }
    void StoreOpen(bool) {}
    void OpenGetMoreHardPanel() {}

private:
    friend void LayOut(ExpierenceBar& bar, Ui ui);
    void ShowLevel();
    void ShowExperience();

    Ref<Label> _levelText;
    Ref<Slider> _slider;
    Ref<SceneNode> _icon;
    Ref<ClipPlayer> _iconAnimation;
    Ref<ItemResource> _level;
    Ref<ItemResource> _experience;
    Ref<FarmLevelController> _controller;
};

} // namespace game
