/*
 * Builds a green button that shows either its price or a wiggling clock, and switches between the
 * two. The layout comes first, since it binds the label and the panel that the setters use, and it
 * starts with the clock hidden.
 */
#include "game/shop/window/PurchaseButton.h"

#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

void PurchaseButton::SetText(std::string_view text) const {
    _text->SetText(text);
}

void PurchaseButton::SetActiveLoadingPanel(bool active) const {
    _loadingPanel->SetActive(active);
    _text->Node().SetActive(!active);
}

void LayOut(PurchaseButton& button, Ui ui) {
    LayOut(button, ui, {Theme::ButtonWidth, Theme::ButtonHeight});
}

void LayOut(PurchaseButton& button, Ui ui, Vec2 size) {
    ui.Become(
        FacedButton(
            button.Button, Theme::Green,
            {Heading(button._text, Theme::ButtonText, Theme::Green.Lip),
             Animated(Motif::Wiggle, Vec2(Theme::IconSize), Icon("icons/clock")).Hidden().Bind(button._loadingPanel)})
            .Size(size.x, size.y)
            .Name("Buy"));
}

} // namespace game
