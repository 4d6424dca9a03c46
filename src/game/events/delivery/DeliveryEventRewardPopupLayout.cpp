/*
 * Lays out the delivery reward window and two tutorial windows as dialogs made of shared kit
 * parts. The layouts fill the lists and fields that the popups use afterwards, so the order and
 * number of the parts built here matter to that code.
 */
#include "game/common/kit/Kit.h"
#include "game/events/delivery/DeliveryEventRewardPopup.h"

namespace game {

using namespace kit;

namespace {

// Sets how many cells are built, and with it how many rewards ShowCells() can display.
constexpr int RewardCells = 3;
constexpr float HalfButton = 360;

// The line's CanvasGroup is collected in the given list, which lets the popup handle every line of
// the tutorial as a stage of its own.
Element Stage(std::vector<Ref<CanvasGroup>>& stages, Art icon, std::string words) {
    return Row(Icon(std::move(icon), 120), Body(std::move(words))).Gap(Theme::Gap).Add<CanvasGroup>(stages);
}

} // namespace

void LayOut(DeliveryEventRewardPopup& popup, Ui ui) {
    std::vector<Element> cells;
    for (int i = 0; i < RewardCells; ++i)
        cells.push_back(
            RewardCell({"icons/energy", popup._resourceIcons}, {"", popup._resourceCounts}).Bind(popup._resources));
    // "Collect" joins the window's close buttons and has no handler of its own: the single reward
    // is paid by the popup's Close(). The video button is bound apart, since it leads to the
    // doubled reward.
    ui.Dialog("Delivery!", popup.CloseButtons,
              Column(Body("Your pack has arrived. Open it for these rewards:"), Row(cells).Gap(Theme::SmallGap),
                     Row(RewardCell("icons/stickleback", popup._stickersData).Name("Stickers"),
                         Body("Stickers of the picture come to the board."))
                         .Gap(Theme::Gap),
                     Row(VideoButton(popup._doubleRvButton, "x2").Width(HalfButton),
                         PlainButton(popup.CloseButtons, "Collect").Width(HalfButton))
                         .Gap(Theme::Gap)));
}

void LayOut(DeliveryTutorialPopup& popup, Ui ui) {
    ui.Dialog("Delivery", popup.CloseButtons,
              Column(Stage(popup.Stages, "icons/key-sticker", "Merging stickers drops keys. Merge the keys too."),
                     Stage(popup.Stages, "icons/delivery-truck", "Send a key, and a pack of stickers is on its way."),
                     Stage(popup.Stages, "icons/delivery", "Open the pack, merge its stickers and stick them."),
                     PlainButton(popup.CloseButtons, "Got it")));
}

void LayOut(SceneEventTutorialPopup& popup, Ui ui) {
    ui.Dialog("Underwater event", popup.CloseButtons,
              Column(Stage(popup.Stages, "icons/event-energy", "Event energy buys the stickers of this board."),
                     Stage(popup.Stages, "icons/scene-event", "Merge them, and stick them into the event picture."),
                     Stage(popup.Stages, "icons/battle-pass", "Every sticker stuck brings the next rewards closer."),
                     PlainButton(popup.CloseButtons, "Got it")));
}

} // namespace game
