/*
 * Starts the booster buttons, keeps their shared background on while at least one of them is
 * active, and shows a timed notice. Each button reports a change through OnBoosterUpdated, which
 * makes the manager look at all of them again.
 */
#include "game/board/boosters/BoosterButtonsManager.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "game/board/boosters/BoosterButton.h"

namespace game {

void BoosterNotificationPanel::ShowNotification(std::string_view notificationText) {
    _text->SetText(notificationText);
    Node().SetActive(true);
    _animation->Play(ShowAnimationName);
    // Not at the clip's end, which never comes when the player leaves the board meanwhile.
    _hiding.Kill();
    // Replaces the timer of an earlier notice, which would otherwise hide this one too soon.
    _hiding = Tween::After(_animation->Length(ShowAnimationName), {*this, [this] { Node().SetActive(false); }});
}

void BoosterButtonsManager::Init(CoreContainer& core) {
    for (const Ref<BoosterButton>& button : _boosterButtons) {
        button->Init(core, *this);
        button->OnBoosterUpdated.Subscribe(*this, &BoosterButtonsManager::BoosterUpdateState);
    }
    // The buttons set their visibility in Init, before they are subscribed to, so the background
    // is worked out once here.
    BoosterUpdateState();
}

void BoosterButtonsManager::BoosterUpdateState() {
    BackgroundImage->SetActive(
        std::ranges::any_of(_boosterButtons, [](const auto& button) { return button->IsActive(); }));
}

Ref<BoosterButton> BoosterButtonsManager::GetBoosterButton(ItemResourceType type) const {
    const auto found = std::ranges::find(_boosterButtons, type, &BoosterButton::ItemResourceType);
    return found == _boosterButtons.end() ? nullptr : *found;
}

} // namespace game
