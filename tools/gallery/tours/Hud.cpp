/*
 * Shoots the popups for running out of resources, the ad break panel, a payout of flying items and
 * the settings. Each window is opened directly through its holder and force-closed after its shot,
 * so the order among them is free.
 */
#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Kit.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/getmore/EnergyPopups.h"
#include "game/core/getmore/SupplyPopups.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/placements/AdBreakPanel.h"

namespace gallery {
namespace {

using namespace game;

void ShootWindow(Gallery& gallery, OverlayWindow& window) {
    window.Open();
    // The image is named after the type of the object behind the reference, so renaming a popup
    // class renames its picture.
    gallery.Shoot(TypeName(typeid(window)));
    window.ForceClose();
}

/// For a popup that is not in the scene from the start.
template <class Popup>
Popup& Beside(const OverlayWindow& other) {
    // Places the new popup under the same parent as `other` and initialises it before it is
    // returned, ready to open.
    auto& popup = Ui(*other.Node().Parent()).Place<Popup>();
    popup.Init(drive::Core());
    return popup;
}

const Tour Hud("Hud", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play("none");
    const UIHolder& holder = *drive::Core().GameManager->UIHolder;
    const PopupManager& popups = *holder.PopupManager;
    ShootWindow(gallery, *popups.GetMoreEnergyPanel);
    ShootWindow(gallery, *popups.GetMoreEventEnergyPanel);
    ShootWindow(gallery, *popups.NewGetMoreEnergyPanel);
    ShootWindow(gallery, *popups.GetMoreSoftPopup);
    ShootWindow(gallery, Beside<GetMoreHardPanel>(*popups.GetMoreSoftPopup));
    ShootWindow(gallery, Beside<WaterMessagePopup>(*popups.GetMoreSoftPopup));
    ShootWindow(gallery, *holder.AdBreakPanel);
    holder.ItemVisualSpawner->CreateItemsVisual(ItemResourceType::Hard, 40, {540, 900}, {});
    gallery.Shoot("Payout");
    driver.Wait(2);
    driver.Press("Settings");
    gallery.Shoot("SettingsPanel");
});

} // namespace
} // namespace gallery
