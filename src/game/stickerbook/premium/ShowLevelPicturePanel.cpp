/*
 * Shows a finished or visited picture with its name and a way back, and puts the premium offer on
 * it when the level qualifies. The back button and a granted offer both end in Leave, which hides
 * the panel behind the loading curtain and then runs the step it was given: back to the game, a
 * restart, or the sticker book again. Init must come first, as it wires both of these paths.
 */
#include "game/stickerbook/premium/ShowLevelPicturePanel.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/premium/PremiumOffer.h"

namespace game {

void ShowLevelPicturePanel::Init(CoreContainer& core, StickerBookContainerBase& book) {
    _coreContainer = core;
    _gameManager = core.GameManager;
    _stickerBookContainer = book;
    _exitButton->OnClick.Subscribe(*this, &ShowLevelPicturePanel::ClosePanel);
    _offer->Init(core);
    _offer->OnGranted.Subscribe(*this, [this] { StartRoutine(RecieveReward()); });
}

void ShowLevelPicturePanel::OpenPanel(LevelSceneParametres& level, GameManager::EnterSceneSettings exitState,
                                      std::string_view buttonText) {
    _nameText->SetText(level.Level->LevelName);
    _exitText->SetText(buttonText);
    _backButtonExitState = exitState;
    Node().SetActive(true);

    // Four conditions hold together: the level has additional stickers, none of them is in the
    // picture, they have not been granted, and the regular ones are all in. With 12 unique
    // stickers, 11 in the picture hide the offer and 12 show it.
    const bool offers = level.Level->IsHaveAdditionalStickers() && level.AdditionalStickerInPicture.empty() &&
                        !level.LevelProperties.ActiveAdditionalStickers &&
                        std::ssize(level.StickerInPicture) >= level.UniqueStickersOnLevelCount;
    _premiumStickersPanel->SetActive(offers);
    // The call also sets up the offer's buttons, so it is needed for more than the text. Passing
    // false rules out the free form, which leaves just two texts.
    if (offers)
        _text->SetText(_offer->Offer(level, false) == PremiumOffer::Form::Purchase
                           ? "Buy more stickers for your collection!"
                           : "Watch an ad to get more stickers for your collection!");
}

void ShowLevelPicturePanel::ClosePanel() {
    // The panel stays until the answer is in, because Settle raises OnGranted only while the offer
    // is active on the screen.
    if (_offer->IsPending())
        return;
    // The picture of a run that has ended, whose book was left before its end restarted the game: only a restart
    // begins the next run, and the board would otherwise lead back here.
    const LevelSceneParametres& level = _stickerBookContainer->CurrentLevel();
    const EventName event = level.Level->ParentEvent;
    // A picture from loop 2 has ended once the current iteration is 3, while at iteration 2 its
    // run still goes on. Levels without an event never count as ended.
    const bool runEnded =
        event != EventName::None && _coreContainer->Save().EventsProperties.CurrentIteration(event) > level.Id().Loop;
    Leave([this, runEnded] {
        runEnded ? _gameManager->RestartGame(_backButtonExitState) : _gameManager->BackToGame(_backButtonExitState);
    });
}

Routine ShowLevelPicturePanel::RecieveReward() {
    // A loading that is already under way is waited out before Leave starts its own.
    while (_gameManager->UIHolder->LoadingController->IsLoading())
        co_await NextFrame();
    Leave([this] {
        StickerBookContainerBase& book = *_stickerBookContainer;
        book.OpenStickerBook(BookStateType::StickingAdditionalStickers, book.CurrentLevel());
        // Set after the book is opened, so it ends up false whatever the opening does to it.
        book.IsEnableReward = false;
    });
}

void ShowLevelPicturePanel::Leave(std::function<void()> next) {
    // Holds its own copy of next, since it may run after Leave has returned. The check for an
    // active node makes a second run do nothing, so two quick exits carry out only the first step.
    const auto whileCovered = [this, next] {
        if (!Node().IsActiveInHierarchy())
            return;
        Node().SetActive(false);
        next();
        _gameManager->UIHolder->MenuPanel->SetActiveMenuPanel(true);
    };
    _gameManager->UIHolder->LoadingController->StartLoading({*this, whileCovered});
}

} // namespace game
