#include "game/common/notices/TextNotification.h"

#include "game/common/kit/Kit.h"

namespace game {

void TextNotification::ActivateTextNotification(std::string text) {
    constexpr float ShownSeconds = 1;
    if (IsActive())
        return;
    _text->SetText(text);
    Node().SetActive(true);
    // A tween, since it must also end while the screen that it belongs to is hidden.
    Tween::After(ShownSeconds, {*this, [this] { Node().SetActive(false); }});
}

void LayOut(TextNotification& notice, Ui ui) {
    ui.Become(kit::Notice(notice._text).At(Anchor::Center, {0, 200}).Hidden().Add<kit::Entrance>());
}

} // namespace game
