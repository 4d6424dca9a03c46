/*
 * Shows one delivery level on a plate and opens its event sticker book on a click. Setup stores
 * the level's parameters, from which UpdatePanel fills the plate, so it has to come first. After
 * that UpdatePanel alone is enough to refresh the progress and the picture.
 */
#include "game/board/menu/DeliveryMenuPictureLevelPanel.h"

#include "engine/motion/ClipPlayer.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/kit/Kit.h"

namespace game {

void DeliveryMenuPictureLevelPanel::Init(MenuPanelUI& menuPanel) {
    // The parameters are read at the click, which is why Init may subscribe before Setup has set
    // them.
    _plate.Button->OnClick.Subscribe(menuPanel, [this, &menuPanel] {
        menuPanel.OpenEventStickerBook(_levelSceneParametres, BookStateType::ShowIncompleteSticking);
    });
}

void DeliveryMenuPictureLevelPanel::Setup(LevelSceneParametres& levelSceneParametres, bool isLevelLock) {
    _levelSceneParametres = levelSceneParametres;
    _isLevelLock = isLevelLock;
    Node().SetName(fmt::format("Level {}", levelSceneParametres.Id().Id));
    UpdatePanel();
}

const Sprite& DeliveryMenuPictureLevelPanel::PictureSprite() const {
    return _plate.FinalImage->GetSprite();
}

const std::string& DeliveryMenuPictureLevelPanel::LevelName() const {
    return _plate.NameText->Text();
}

void DeliveryMenuPictureLevelPanel::UpdatePanel() const {
    constexpr Vec2 Room{480, 420};
    const Level& level = *_levelSceneParametres->Level;
    const bool completed = _levelSceneParametres->LevelProperties.CompletedPicture;
    const Vec2 size = level.StickerBookPicture.Size;
    _plate.Show(level.LevelName, _isLevelLock, completed);
    _plate.ShowProgress(_levelSceneParametres->CompletedStickersCount(), level.StickersCount());
    // The smaller factor fits the picture into the room and keeps its proportions: 600 by 600
    // gives min(0.8, 0.7), so 420 by 420.
    _plate.ShowPicture(completed ? level.CompletedPictureSprite : level.UnCompletePictureSprite,
                       size * std::min(Room.x / size.x, Room.y / size.y), Node().SiblingIndex());
}

void DeliveryMenuPictureLevelPanel::PlayShowPanelAnimation() const {
    _plate.ShowAnimation->Play();
}

void LayOut(DeliveryMenuPictureLevelPanel& panel, Ui ui) {
    LayOut(panel._plate, ui);
}

} // namespace game
