/*
 * Opens on a colour sphere of the board and, when its free button is pressed, starts that sphere's
 * reward and closes. It remembers the last sphere it was set up with, and closes by itself if that
 * one is destroyed first.
 */
#include "game/board/spheres/ColorSpherePopup.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/board/spheres/ColorSphere.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {

void ColorSpherePopup::Init(CoreContainer& core, StickerSelectorController& selectorController) {
    InitItemPopup(core, selectorController);
    BlockedPanel(false);
    ShowTexts("COLOR SPHERE", "Merges every pair of stickers on the board!", Sprite::Named("icons/color-sphere"));
    _popupButtonsGroup->FreeButton->TextInButton->SetText("Use");
    _popupButtonsGroup->FreeButton->Button->OnClick.Subscribe(*this, &ColorSpherePopup::FreeCollect);
}

void ColorSpherePopup::SetupColorSphere(ColorSphere& sphere) {
    _item = sphere;
    // Opening the same sphere twice must not leave two subscriptions.
    sphere.OnDestroyColorSphere.Unsubscribe(*this);
    sphere.OnDestroyColorSphere.Subscribe(*this, &ColorSpherePopup::OnSphereBurst);
    OpenOn(sphere.Node());
}

void ColorSpherePopup::OnSphereBurst(ColorSphere& sphere) {
    // Spheres shown earlier stay subscribed, and their end must not close the popup.
    if (_item == &sphere)
        Close();
}

void ColorSpherePopup::FreeCollect() {
    if (_item) {
        YebKitTrack::TrackEvent("use_item", "ColorSphere");
        _item->StartRewardSticker();
    }
    Close();
}

} // namespace game
