/*
 * Builds the node trees of the level popup and the header bar and binds their private fields to
 * the nodes made here, so both classes can use those fields only after their layout has run.
 */
#include "engine/motion/ClipPlayer.h"
#include "game/common/kit/Kit.h"
#include "game/farm/levels/ExpierenceBar.h"
#include "game/farm/levels/FarmLevelUpPopup.h"

namespace game {

using namespace kit;

void LayOut(FarmLevelUpPopup& popup, Ui ui) {
    ui.Dialog(popup._title, Column(Stack(Rays(600), Icon("icons/farm-level", 300)).Size(380),
                                   Body("New plants and a reward!"), Row().Gap(Theme::SmallGap).Bind(popup._cellParent),
                                   PlainButton(popup._claimButton, "Claim").Name("Claim"))
                                .Gap(Theme::Gap));
}

void LayOut(ExpierenceBar& bar, Ui ui) {
    ui.Become(Stack(ProgressBar(bar._slider, {}, "ui/bar-fill-green").Stretch({50, 18, 0, 18}),
                    Icon("icons/farm-level", 96).Pin(Anchor::Left).Bind(bar._icon),
                    Heading(bar._levelText, Theme::CaptionText).At(Anchor::Center, {24, 0}))
                  .Size(260, Theme::CounterHeight)
                  .Add<ClipPlayer>(bar._iconAnimation)
                  .Then([&bar](SceneNode&) {
                      // The icon grows to 1.2 times its size at 0.12 seconds and is back at 1 by
                      // 0.3, so a finished pulse leaves its size unchanged.
                      bar._iconAnimation->Add("Pulse", 0.3f).Scale(*bar._icon, {{0, 1}, {0.12f, 1.2f}, {0.3f, 1}});
                  }));
}

} // namespace game
