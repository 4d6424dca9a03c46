/*
 * Declares an entry of the delivery tab, which ties a plate to one level's parameters.
 */
#pragma once

#include "game/board/menu/LevelPlate.h"

namespace game {

class LevelSceneParametres;
class MenuPanelUI;

/// One level of the menu's delivery tab.
class DeliveryMenuPictureLevelPanel final : public Component {
public:
    void Init(MenuPanelUI& menuPanel);
    void Setup(LevelSceneParametres& levelSceneParametres, bool isLevelLock);
    void UpdatePanel() const;
    void PlayShowPanelAnimation() const;

    const Sprite& PictureSprite() const;
    const std::string& LevelName() const;

private:
    friend void LayOut(DeliveryMenuPictureLevelPanel& panel, Ui ui);

    LevelPlate _plate;
    Ref<LevelSceneParametres> _levelSceneParametres;
    // Taken at Setup and not read again from the level, so UpdatePanel keeps showing the lock as
    // it was then.
    bool _isLevelLock = false;
};

} // namespace game
