/*
 * Two tours of the shop, both relaunched with nine levels completed before any shot. The first
 * goes from the HUD through the store's sections, then a list of offers and the no-ads panel; the
 * second opens the store straight at the boosters. Both reach the game's windows through one
 * shared lookup.
 */
#include "drive/Staging.h"
#include "engine/base/TypeName.h"
#include "gallery/Gallery.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/shop/catalogue/PurchaseService.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/BaseOfferPopup.h"
#include "game/shop/offers/OfferPopups.h"
#include "game/shop/offers/OffersManager.h"
#include "game/shop/offers/OverlayOfferButton.h"
#include "game/shop/window/StoreWindow.h"

namespace gallery {
namespace {

using namespace game;

// Looked up on each call and not kept, so a relaunch leaves no stale reference here. The
// GameManager must already exist.
UIHolder& Holder() {
    return *drive::Core().GameManager->UIHolder;
}

/// Runs an offer for an hour, whatever its own rules say, and shows its popup.
void ShootOffer(Gallery& gallery, OfferType type) {
    const Ref<BaseOfferController> offer = Holder().OffersManager->GetOverlayOfferController(type);
    offer->CurrentActivity->StartActivity(3600);
    // The popup gets its products before it opens, and the activity is started first.
    offer->OfferPopup->UpdateOffer(drive::Core().PurchaseService->AllRecognizedProducts());
    offer->OfferButton->Open();
    offer->OfferPopup->Open();
    // The shot takes its name from the popup's class, so offers sharing a class would ask for the
    // same name.
    gallery.Shoot(TypeName(typeid(*offer->OfferPopup)));
    offer->OfferPopup->ForceClose();
}

const Tour Shop("Shop", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play("none");
    drive::RelaunchWithLevelsCompleted(driver, 9);
    driver.Wait(2);
    gallery.Shoot("ShopHud");
    driver.Press("Shop");
    gallery.Shoot("StoreWindow", 1.5);
    Holder().WindowsStore->ScrollToAnchor(StoreWindow::Anchor::Energy, 0, 0);
    gallery.Shoot("StoreWindowEnergy");
    Holder().WindowsStore->ScrollToAnchor(StoreWindow::Anchor::Daily, 0, 0);
    gallery.Shoot("StoreWindowDaily");
    // The store closes before the offers open their own popups.
    Holder().WindowsStore->Close();
    for (const OfferType type : {OfferType::WelcomeOffer1, OfferType::SpecialOffer1, OfferType::TreasureTrailOffer,
                                 OfferType::HalloweenFarmPackOffer})
        ShootOffer(gallery, type);
    driver.Press("No ads");
    gallery.Shoot("NoAdsOfferPanel");
});

const Tour Boosters("ShopBoosters", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithLevelsCompleted(driver, 9);
    Holder().WindowsStore->Show(StoreWindow::Anchor::Boosters, {}, 1);
    gallery.Shoot("StoreWindowBoosters", 1.5);
});

} // namespace
} // namespace gallery
