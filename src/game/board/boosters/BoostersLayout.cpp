/*
 * Builds the booster row, its buttons, the notice and the introduction popups from one table. The
 * LayOut functions fill the references that the components use later without testing them, so they
 * must run before the components' Init. They also define the clips that the components play, whose
 * lengths and names the code elsewhere depends on.
 */
#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "game/board/boosters/BoosterButton.h"
#include "game/board/boosters/BoosterButtonsManager.h"
#include "game/board/boosters/BoosterInfoPopup.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

namespace {

// The icon serves both the button and the popup. Name and Promise appear in the popup only, as the
// button is named by GetBoosterName.
struct Booster {
    ItemResourceType Type;
    const char* Icon;
    const char* Name;
    const char* Promise;
};

// The order is that of the buttons in the row and of the popups. A type listed here also needs a
// controller in BoostersManager, or its button logs an error in Init and stays without a function.
constexpr Booster Boosters[] = {
    {ItemResourceType::PowerBooster, "icons/power-booster", "Power Booster",
     "Cards give stickers that are one step higher, for a little more energy."},
    {ItemResourceType::AutoMergeBooster, "icons/auto-merge-booster", "Auto Merge",
     "New stickers fly to their twins and merge all by themselves."},
    {ItemResourceType::TimeSkipBooster, "icons/time-skip-booster", "Time Skip",
     "No more waiting: for a while your cards never need to reload."},
};

/// As small as a touch allows, so that the row and its badges keep clear of the side columns.
constexpr float ButtonSize = Control::MinTouchSize;
// Leaves 12 units free on the left and on the right of the centred icon.
constexpr float IconSize = ButtonSize - 24;

} // namespace

void LayOut(PowerBoosterButton& button, Ui ui, const char* icon) {
    button._greenSprite = Sprite::Named("ui/round-green");
    button._blueSprite = Sprite::Named("ui/round-blue");
    Ref<SceneNode> jumper;
    // The icon gets a wrapper of its own, so that the jump scales it and not the round face behind
    // it.
    Element face = Picture({button._greenSprite, button._buttonImage})
                       .With(Stack(Icon(icon, IconSize).Bind(jumper)).Size(IconSize).At(Anchor::Center, {0, 6}));
    ui.Become(Stack(Rays(240).Bind(button._glow),
                    Pressable(button._boostButton, face).Name(button.GetBoosterName()).Stretch(),
                    Badge(button._heldText, Theme::Purple).Bind(button._heldPanel),
                    Badge("+", Theme::Red).Bind(button._plusPanel),
                    Tag(button._countText).At(Anchor::Bottom, {0, -4}).Bind(button._countPanel),
                    Hand().At(Anchor::Center, {20, -24}).Hidden().Bind(button._tutorialFinger))
                  .Size(ButtonSize)
                  .Add<ClipPlayer>(button._iconJump));
    // UpdateState locks the button during a run and marks that with the blue sprite, so it is not
    // greyed as well.
    button._boostButton->GreyWhenLocked = false;
    // The icon grows to 1.25 within 0.1 seconds and is back at 1 when the clip ends at 0.3.
    button._iconJump->Add("Jump", 0.3f).Scale(jumper, {{0, 1}, {0.1f, 1.25f, Ease::OutQuad}, {0.3f, 1, Ease::OutBack}});
}

void LayOut(BoosterNotificationPanel& panel, Ui ui) {
    Ref<SceneNode> words;
    ui.Become(Stack(Heading(panel._text, 76).Stretch().Bind(words))
                  .Size(1000, 120)
                  .At(Anchor::Center, {0, 380})
                  .Hidden()
                  .Add<ClipPlayer>(panel._animation));
    // The words grow for 0.3 seconds, stay until 1.4 and are gone at 1.6, the length after which
    // ShowNotification hides the panel.
    panel._animation->Add(BoosterNotificationPanel::ShowAnimationName, 1.6f)
        .Scale(words, {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.4f, 1}, {1.6f, 0, Ease::InBack}});
}

// BackgroundImage is bound to the whole row, so switching it off takes the buttons with it. That
// works because BoosterButton::IsActive asks for the button's own flag, which does not depend on
// the row.
void LayOut(BoosterButtonsManager& manager, Ui ui) {
    constexpr float BelowHeader = 226;
    // Narrow enough to fit between the inner side columns.
    Element row = Row().Gap(8).Pad({8, 16, 8, 16}).Pin(Anchor::Top, {0, -BelowHeader}).Bind(manager.BackgroundImage);
    row.With(Picture("ui/pill").Tint(Theme::Shadow).Stretch());
    for (const Booster& booster : Boosters) {
        row.With(Element("BoosterButton").Do([&](SceneNode& node) {
            auto& button = node.Add<PowerBoosterButton>(booster.Type);
            LayOut(button, node, booster.Icon);
            manager._boosterButtons.push_back(button);
        }));
    }
    // The notice is placed beside the row and not in it, so it can show whatever the state of the
    // row.
    ui.Become(Stack(row, Part(Slot(manager.BoosterNotificationPanel))).Stretch().Add<SafeArea>());
}

std::vector<Ref<BoosterInfoPopup>> BoosterInfoPopup::PlaceAll(Ui ui) {
    std::vector<Ref<BoosterInfoPopup>> popups;
    for (const Booster& booster : Boosters) {
        SceneNode& node = ui.Add(Element("BoosterInfoPopup"));
        auto& popup = node.Add<BoosterInfoPopup>(booster.Type);
        // The "+1" matches the single item that ClickedButton sends to the HUD.
        Ui(node).Dialog(
            booster.Name, popup.CloseButtons,
            Column(Showcase(booster.Icon, "+1"), Body(booster.Promise), PlainButton(popup._buttonNext, "Got it")));
        popups.push_back(popup);
    }
    return popups;
}

} // namespace game
