/*
 * Builds the shop's part of a game scene: the offers with their side buttons and popups, the store
 * window, the no-ads panel and the overlay for a purchase in progress. The pieces go into the
 * scene's own layers, and references to them are kept in the holder or in the offer's controller.
 * OffersManager has to exist before the first offer is added, because each offer registers itself
 * there.
 */
#include "game/common/hud/SafeArea.h"
#include "game/common/windows/PopupManager.h"
#include "game/scenes/GameScene.h"
#include "game/shop/offers/OfferPopups.h"
#include "game/shop/offers/OffersLayout.h"
#include "game/shop/offers/OffersManager.h"
#include "game/shop/offers/OverlayOfferButton.h"
#include "game/shop/offers/TreasureTrail.h"
#include "game/shop/window/ShopLayout.h"
#include "game/shop/window/StoreWindow.h"

namespace game {
namespace {

using namespace kit;

// The controller and its popup get the same OfferType, which ties the pair together. With the name
// "TreasureTrail" the controller sits on a root child called "TreasureTrailController".
template <class Controller, class Popup>
void AddOffer(GameScene& scene, Ui column, OfferType type, const std::string& name, Art icon) {
    auto& controller = scene.Root.AddChild(name + "Controller").Add<Controller>();
    controller.OfferType = type;
    Popup& popup = scene.Popups.Place<Popup>();
    popup.OfferType = type;
    controller.OfferPopup = popup;
    column.Add(OfferHudButton(controller.OfferButton, name, std::move(icon)));
    // Controllers join the list in the order of the calls in BuildShop.
    scene.Holder.OffersManager->OfferControllers.push_back(controller);
}

Element HudButton(Ref<Button>& button, const char* name, Art icon) {
    return SideButton(button, std::move(icon), Heading(name, Theme::CaptionText)).Name(name);
}

} // namespace

void BuildShop(GameScene& scene) {
    UIHolder& holder = scene.Holder;
    holder.OffersManager = scene.AddManager<OffersManager>();
    const Ui offers = scene.RightInnerButtons;
    AddOffer<BaseOfferController, WelcomeOfferPopup>(scene, offers, OfferType::WelcomeOffer1, "WelcomeOffer",
                                                     "icons/gift");
    AddOffer<BaseOfferController, SpecialOfferPopup>(scene, offers, OfferType::SpecialOffer1, "SpecialOffer",
                                                     "icons/star");
    AddOffer<TreasureTrailOfferController, TreasureTrailOfferPopup>(scene, offers, OfferType::TreasureTrailOffer,
                                                                    "TreasureTrail", "icons/hard-loot-box");
    AddOffer<BaseOfferController, HalloweenFarmPackOfferPopup>(scene, offers, OfferType::HalloweenFarmPackOffer,
                                                               "FarmPack", "icons/pumpkin");

    holder.WindowsStore = scene.FullWindows.Place<StoreWindow>();
    holder.NoAdsOfferPanel = scene.Popups.Place<NoAdsOfferPanel>();
    scene.LeftButtons.Add(HudButton(holder.ShopButton, "Shop", "icons/shop"));
    scene.LeftInnerButtons.Add(HudButton(holder.NoAdsButton, "No ads", "icons/no-ads"));
    // Built hidden and kept in the holder, so it can be shown later without being made again.
    holder.PurchaseLoadingPopup = scene.Effects.Add(
        Stack(Dimmer(), Animated(Motif::Wiggle, Vec2(200), Icon("icons/clock", 200)).At(Anchor::Center))
            .Stretch()
            .Hidden());
}

} // namespace game
