#pragma once

#include <string_view>

#include "game/common/UiForward.h"

namespace game {

/// One action of a board item's popup, with a line about it below.
class PopupButton final : public Component {
public:
    void Show() const { Node().SetActive(true); }
    void Hide() const { Node().SetActive(false); }
    /// The line below the button, which takes room only while it has words.
    void Describe(std::string_view words) const;

    Ref<engine::Button> Button;
    Ref<Label> DescriptionText;
    Ref<Label> TextInButton;
    /// Starts hidden.
    Ref<SceneNode> TutorialFinger;
};

/// The row of buttons of a board item's popup: "Free", "Video" and "Buy".
class PopupButtonsGroup final : public Component {
public:
    void ShowFreeButton() const;
    void ShowBuyButton() const;

    Ref<PopupButton> FreeButton;
    Ref<PopupButton> VideoButton;
    Ref<PopupButton> HardButton;
};

void LayOut(PopupButtonsGroup& group, Ui ui);

} // namespace game
