/*
 * Builds the two windows' contents and fills the members their code works with: _stages and
 * _maskTransform.
 */
#include "engine/ui/Canvas.h"
#include "game/common/kit/Kit.h"
#include "game/farm/tutorial/FarmTutorialPopup.h"

namespace game {

using namespace kit;

void LayOut(FarmTutorialPopup& popup, Ui ui) {
    const auto stage = [&popup](Art icon, const char* words) {
        return Well()
            .With(Row(Icon(std::move(icon), 110), Body(words).Width(560)).Gap(Theme::Gap))
            .Add<CanvasGroup>(popup._stages);
    };
    ui.Dialog("Your farm", popup.CloseButtons,
              Column(stage("icons/farm", "Grow crops on your own farm."),
                     stage("icons/hook", "Harvest them with the hook."),
                     stage("icons/watering-can", "Water the plants and fill orders."),
                     PlainButton(popup.CloseButtons, "Let's go").Name("LetsGo"))
                  .Gap(Theme::Gap));
}

void LayOut(FirstFarmClickTutorialController& controller, Ui ui) {
    // Ring and hand sit under the one node bound here, so ShowMask moves both together.
    ui.Become(Stack(Dimmer(), Stack(Picture("ui/ring").Size(260), Hand().At(Anchor::BottomRight, {-30, 30}))
                                  .Size(0)
                                  .Bind(controller._maskTransform))
                  .Stretch());
}

} // namespace game
