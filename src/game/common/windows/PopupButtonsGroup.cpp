/*
 * Builds three buttons in a row, each with a hidden hand over it and a hidden line of words below,
 * and offers either the free button or the video and buy buttons together. Both Show methods set
 * all three buttons, so they may be called in any order and more than once.
 */
#include "game/common/windows/PopupButtonsGroup.h"

#include "game/common/kit/Kit.h"

namespace game {

void PopupButtonsGroup::ShowFreeButton() const {
    FreeButton->Show();
    VideoButton->Hide();
    HardButton->Hide();
}

void PopupButtonsGroup::ShowBuyButton() const {
    FreeButton->Hide();
    VideoButton->Show();
    HardButton->Show();
}

void PopupButton::Describe(std::string_view words) const {
    DescriptionText->SetText(words);
    // The line starts hidden and is hidden again by empty words, so a button shows it only while
    // it has something to say.
    DescriptionText->Node().SetActive(!words.empty());
}

void LayOut(PopupButtonsGroup& group, Ui ui) {
    using namespace kit;
    constexpr float Width = 340;
    const auto add = [&](const char* name, auto makeButton) -> PopupButton& {
        // The component is added first, since the elements built below bind to its fields.
        auto& action = ui.Node().AddChild(name).Add<PopupButton>();
        Ui(action.Node())
            .Become(Column(Stack(makeButton(action).Name(name).Stretch(),
                                 Hand().At(Anchor::Center, {Width / 4, 0}).Hidden().Bind(action.TutorialFinger))
                               .Size(Width, Theme::ButtonHeight),
                           Text(action.DescriptionText, Theme::OnPaper(Theme::SmallText, Theme::SoftInk))
                               .Size(Width, 40)
                               .Hidden())
                        .Width(Width)
                        .Gap(4));
        return action;
    };
    // Tops in line, since a button with a line below it is the taller.
    ui.Become(Row().Align(Anchor::Top));
    group.FreeButton = add("Free", [](PopupButton& it) { return PlainButton(it.Button, {"Free", it.TextInButton}); });
    group.VideoButton = add("Video", [](PopupButton& it) { return VideoButton(it.Button, {"Free", it.TextInButton}); });
    group.HardButton = add("Buy", [](PopupButton& it) { return PriceButton(it.Button, "icons/gem", it.TextInButton); });
    // Comes last, because it reaches all three buttons through the references filled just above.
    group.ShowBuyButton();
}

} // namespace game
