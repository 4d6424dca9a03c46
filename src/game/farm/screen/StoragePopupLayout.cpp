/*
 * Builds the storage dialog and its rows, and fills the references that the popup and the rows
 * write to later. Both layouts must have run before the matching Init, which already sets icons
 * and counts and may place rows in the container.
 */
#include "game/common/kit/Kit.h"
#include "game/farm/screen/StoragePopup.h"

namespace game {

using namespace kit;

void LayOut(UIFarmResourceView& view, Ui ui) {
    ui.Become(Well()
                  .With(Icon({Sprite(), view._icon}, 130), Text(view._count, Theme::OnPaper(Theme::ButtonText)))
                  .Gap(0)
                  .Pad({10, 14})
                  .Size(210, 230));
}

void LayOut(StoragePopup& popup, Ui ui) {
    ui.Dialog("Storage", popup.CloseButtons,
              Column(Text(popup._capacityText, Theme::OnPaper(Theme::ButtonText)),
                     Grid(3, {220, 240}).Bind(popup._rowsContainer), Caption("Crops go to orders."))
                  .Gap(Theme::Gap));
}

} // namespace game
