/*
 * Builds a strip tab and switches its look: the active one shows its background and wears the text
 * style for coloured ground. Build must come first, as it fills the refs.
 */
#include "game/common/tabs/TabButton.h"

#include "game/common/kit/Kit.h"

namespace game {

TabButton& TabButton::Build(Ui ui, const std::string& title) {
    auto& tab = ui.Node().Add<TabButton>();
    ui.Become(kit::Tab(tab.Button, {title, tab._text}, tab._imageBackground));
    return tab;
}

void TabButton::SetActiveButton(bool state) const {
    _imageBackground->SetActive(state);
    const TextStyle style =
        state ? Theme::OnColor(Theme::BodyText, Theme::Blue.Lip) : Theme::OnPaper(Theme::BodyText, Theme::SoftInk);
    _text->SetStyle(style);
    _text->SetColor(style.Color);
}

} // namespace game
