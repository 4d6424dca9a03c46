/*
 * Lays out one seedling tile, with an open and a locked face over the same picture and a single
 * press area around both. The open face is visible at first, and BuyPlantButton::UpdateView swaps
 * the two by farm level.
 */
#include "game/common/kit/Kit.h"
#include "game/farm/screen/BuyPlantsPanel.h"

namespace game {

using namespace kit;

void LayOut(BuyPlantButton& button, Ui ui) {
    Element open = Column(Icon({Sprite(), button._plantIcon}, 120), Amount("icons/coin", button._priceText))
                       .Gap(0)
                       .Stretch({0, 8, 0, 20})
                       .Bind(button._normalView);
    // Icon size and insets match the open face, so the icon does not shift when the faces swap.
    Element locked =
        Column(Icon({Sprite(), button._lockedImage}, 120),
               // The farm level that opens it.
               Amount("icons/farm-level", button._lockedLevelText, Theme::OnPaper(Theme::CaptionText, Theme::SoftInk)))
            .Gap(0)
            .Stretch({0, 8, 0, 20})
            .Hidden()
            .Bind(button._lockView);
    ui.Become(Pressable(button._buyButton, Picture("ui/tile").With(std::move(open), std::move(locked)))
                  .Name("Seedling")
                  .Size(200, 230));
    ui.Node().SetName("Seedling");
}

} // namespace game
