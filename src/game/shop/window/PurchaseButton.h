#pragma once

#include "game/common/UiForward.h"

namespace game {

/// A button with a store price, which it hides while the price is not yet known.
class PurchaseButton final : public Component {
public:
    void SetText(std::string_view text) const;
    void SetActiveLoadingPanel(bool active) const;

    Ref<engine::Button> Button;

private:
    friend void LayOut(PurchaseButton& button, Ui ui);
    friend void LayOut(PurchaseButton& button, Ui ui, Vec2 size);

    Ref<Label> _text;
    Ref<SceneNode> _loadingPanel;
};

void LayOut(PurchaseButton& button, Ui ui);
/// At a size of its own, such as the width of a card.
void LayOut(PurchaseButton& button, Ui ui, Vec2 size);

} // namespace game
