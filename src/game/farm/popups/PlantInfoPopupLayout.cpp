/*
 * Builds the widget trees of the plant window and the upgrade window from kit elements. Each
 * LayOut binds the popup's private references as it goes, so that the popup can later fill in
 * sprites, texts and slider values; an empty sprite marks a picture whose image is decided then.
 * The larger groups are put together as local values first, and ui.Dialog receives them last with
 * the title and the close buttons.
 */
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/farm/popups/PlantInfoPopup.h"

namespace game {

using namespace kit;

namespace {

// The reference is passed through to the picture, so the popup's own member ends up naming it.
Element LevelPicture(Ref<Image>& image, float size) {
    return Well().With(Picture({Sprite(), image}).Size(size)).Pad(8);
}

// The bar asks for no width of its own and then fills, so the row's spare width goes to it and not
// to the icon.
Element Bar(Art icon, Ref<Slider>& slider, Ref<Label>& text) {
    return Row(Icon(std::move(icon), 80), ProgressBar(slider, text).Width(0).FillWidth()).Gap(Theme::SmallGap);
}

} // namespace

void LayOut(PlantInfoPopup& popup, Ui ui) {
    // The current level stands out at 230 against 150 for its neighbours. It has no panel to hide
    // it by, while the neighbours do.
    Element levels = Row(LevelPicture(popup._previousLevel, 150).Bind(popup._previousPanel),
                         Picture("ui/next").Size(60), LevelPicture(popup._currentLevel, 230),
                         Picture("ui/next").Size(60), LevelPicture(popup._nextLevel, 150).Bind(popup._nextPanel))
                         .Gap(Theme::SmallGap);
    // The question and its two answers are hidden and shown as one node. The sale button has no
    // fixed caption, only the label bound to _sellCount, so that text must be set before the
    // window appears.
    Element sell =
        Well()
            .With(Body("Sell this plant?"), Row(PlainButton(popup._back, "Keep", Theme::Blue),
                                                FacedButton(popup._sellButton, Theme::Green,
                                                            {Text(popup._sellCount, Theme::OnColor(Theme::ButtonText))})
                                                    .Name("Sell")))
            .Hidden()
            .Bind(popup._sellWindow);
    // The finger is a child of the free skip button, so it disappears whenever that button does.
    Element skips =
        Row(VideoButton(popup._accelerateButton, popup._accelerateButtonText).Name("SkipVideo"),
            PriceButton(popup._skipHardButton, "icons/gem", popup._skipPrice).Name("SkipGems"),
            PlainButton(popup._tutorialSpeedUp, "Free skip", Theme::Yellow)
                .Name("FreeSkip")
                .With(Part<TutorialFinger>(popup._speedUpTutorialFinger).At(Anchor::BottomRight, {-40, 40}).Hidden()))
            .Gap(Theme::SmallGap);
    // The time row and the water row are bound whole, so that an icon never stays behind without
    // its value. The harvest bar has no such node.
    ui.Dialog(popup._nameText, popup.CloseButtons,
              Column(levels, Text(popup._stateText, Theme::OnPaper(Theme::ButtonText)),
                     Row(Icon("icons/time-skip-booster", 70), Text(popup._timerText, Theme::OnPaper(Theme::ButtonText)))
                         .Gap(Theme::SmallGap)
                         .Bind(popup._timerPanel),
                     Bar("icons/water", popup._waterSlider, popup._waterSliderText).Bind(popup._waterRow),
                     Bar({Sprite(), popup._harvestIcon}, popup._harvestSlider, popup._harvestSliderText), skips,
                     Row(IconButton(popup._trashCanButton, "icons/trash", Theme::Red).Name("Remove"),
                         Part<TutorialFinger>(popup._closeTutorialFinger).Hidden()),
                     sell)
                  .Gap(Theme::Gap));
}

void LayOut(UpgradePlantPopup& popup, Ui ui) {
    const auto compare = [](Art icon, Ref<Label>& before, Ref<Label>& after) {
        return Well().With(Row(Icon(std::move(icon), 80),
                               Text(before, Theme::OnPaper(Theme::ButtonText, Theme::SoftInk)),
                               Picture("ui/next").Size(56), Text(after, Theme::OnPaper(Theme::ButtonText)))
                               .Gap(Theme::Gap));
    };
    // The rays are 520 across in a stack of 420, so they reach past the space that the column
    // reserves, while the 360 picture fits inside it.
    ui.Dialog("Plant upgraded!", popup.CloseButtons,
              Column(Stack(Rays(520), Picture({Sprite(), popup._image}).Size(360)).Size(420),
                     Text(popup._label, Theme::OnPaper(Theme::TitleText)),
                     compare("icons/time-skip-booster", popup._prevText, popup._currentText),
                     compare({Sprite(), popup._capacityIcon}, popup._prevCapacityText, popup._currentCapacityText))
                  .Gap(Theme::Gap));
}

} // namespace game
