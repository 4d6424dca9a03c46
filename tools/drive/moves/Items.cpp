/*
 * Answers the popups that items and boosters open, and taps items and boosters that can be used.
 * Both moves read the View they are given, act through the Driver and return true only when they
 * acted. UseItems also counts turns between calls, while AnswerItemPopup keeps nothing.
 */
#include "drive/moves/Moves.h"

namespace drive::moves {
namespace {

/// An item that cannot be used now must not keep the bot from its cards.
constexpr int TurnsBetweenUses = 3;
constexpr double UnlockSeconds = 600;
constexpr double PauseSeconds = 0.5;

bool HasUse(const SeenItem& item) {
    const std::string_view type = item.Type;
    // Sticker types are settled here, so the list below matters only for the other types.
    if (type.ends_with("Sticker"))
        return type != "RegularSticker" && type != "KeySticker";
    return type.starts_with("LootBox") || type == "Bubble" || type == "ColorSphere" || type == "RewardVideoItem";
}

/// With none in stock, the button wears a plus.
bool IsBoosterInStock(const SeenButton& button, const View& view) {
    return button.Enabled && button.Name.ends_with(" Booster") &&
           std::ranges::none_of(view.Texts, [&](const SeenText& text) {
               // The distance scales with the button: for one 100 wide, a plus counts when nearer
               // than 75 to its centre.
               return text.Text == "+" && glm::distance(text.Centre, button.Centre) < 0.75f * button.Size.x;
           });
}

} // namespace

bool AnswerItemPopup(Driver& driver, const View& view) {
    // Rows are tried in order, and one whose button is not in view is passed over, so the first
    // complete pair wins.
    constexpr std::pair<std::string_view, std::string_view> Answers[] = {{"BoosterInfoPopup", "Got it"},
                                                                         {"StoneStickerInfoPopup", "Got it"},
                                                                         {"StickerResourcePopup", "Free"},
                                                                         {"ColorSpherePopup", "Free"},
                                                                         {"LootboxPopup", "Free"},
                                                                         {"BlockedBubblePopup", "Video"},
                                                                         {"ResourceRewardVideoPopup", "Video"}};
    for (const auto& [window, button] : Answers) {
        if (view.HasWindow(window) && view.Button(button)) {
            driver.Press(button);
            driver.Wait(PauseSeconds);
            return true;
        }
    }
    // Reached with a loot box popup only when it shows no "Free" button; time away is then spent
    // instead.
    if (!view.HasWindow("LootboxPopup"))
        return false;
    driver.Away(UnlockSeconds);
    driver.Wait(PauseSeconds);
    return true;
}

Move UseItems() {
    return [turn = 0](Driver& driver, const View& view) mutable {
        std::vector<engine::Vec2> targets;
        for (const SeenItem& item : view.Items)
            if (HasUse(item))
                targets.push_back(item.Centre);
        for (const SeenButton& button : view.Buttons)
            if (IsBoosterInStock(button, view))
                targets.push_back(button.Centre);
        // A video item runs out, so while there is one it is the one to use.
        if (const auto video = std::ranges::find(view.Items, "RewardVideoItem", &SeenItem::Type);
            video != view.Items.end())
            targets = {video->Centre};
        // The empty check comes first, so turns without targets do not advance the count.
        if (targets.empty() || ++turn % TurnsBetweenUses != 0)
            return false;
        // The quotient steps through the current list: with four targets, turns 3, 6, 9 and 12 tap
        // indices 1, 2, 3 and 0.
        driver.Tap(targets[turn / TurnsBetweenUses % targets.size()]);
        driver.Wait(PauseSeconds);
        return true;
    };
}

} // namespace drive::moves
