#pragma once

#include "game/common/UiForward.h"
#include "game/core/roots/GameManager.h"

namespace game {

class PremiumOffer;

/// Lies over a picture that is only being looked at: its name, the way back, and its premium stickers if still to have.
class ShowLevelPicturePanel final : public Component {
public:
    void Init(CoreContainer& core, StickerBookContainerBase& book);
    void OpenPanel(LevelSceneParametres& level, GameManager::EnterSceneSettings exitState, std::string_view buttonText);

private:
    friend void LayOut(ShowLevelPicturePanel& panel, Ui ui);

    void ClosePanel();
    Routine RecieveReward();
    /// Hides the panel behind the curtain, and goes on there.
    void Leave(std::function<void()> next);

    Ref<Label> _nameText;
    Ref<Button> _exitButton;
    Ref<Label> _exitText;
    Ref<SceneNode> _premiumStickersPanel;
    Ref<Label> _text;
    Ref<PremiumOffer> _offer;

    Ref<CoreContainer> _coreContainer;
    Ref<GameManager> _gameManager;
    Ref<StickerBookContainerBase> _stickerBookContainer;
    GameManager::EnterSceneSettings _backButtonExitState;
};

} // namespace game
