/*
 * Plays the shop and its timed offers from the outside: which buttons and windows appear at which
 * level, what a purchase pays, and how offers start, run out and return. A test may first write a
 * changed store with WithStore, which counts from the next launch, so it comes before Start or
 * Relaunch. Start sets the number of completed levels and may edit the save; Relaunch lets time
 * pass while the game is closed. Purchases are made by tapping cards, and the result is read from
 * the resource counts of the live core.
 */
#include <gtest/gtest.h>

#include "drive/Staging.h"
#include "engine/content/ContentLibrary.h"
#include "engine/json/Json.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/counters/ResourceCounter.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/TreasureTrail.h"
#include "game/shop/window/StoreWindow.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using drive::Core;
constexpr auto Hard = ItemResourceType::Hard;
constexpr auto Energy = ItemResourceType::Energy;
// A purchase pays with flying icons, so counts are read only after this wait.
constexpr double PayoutSeconds = 2.5;
// Twelve hours, the run of the welcome offer, so its timer reads 11:59 and some seconds shortly
// after the start.
constexpr int WelcomeSeconds = 43200;
// Forty-eight hours, the run of the special offer.
constexpr int SpecialSeconds = 172800;

/// The first button of that name that carries these words.
const drive::SeenButton* Saying(const drive::View& view, std::string_view name, std::string_view words) {
    // The words must match in full, and their centre must lie inside the button on both axes: a
    // button of 200 by 100 takes texts less than 100 to the side and 50 up or down from its
    // centre. The result points into the view, which has to outlive it.
    for (const drive::SeenButton& button : view.Buttons)
        for (const drive::SeenText& text : view.Texts)
            if (button.Name == name && text.Text == words &&
                glm::all(glm::lessThan(glm::abs(text.Centre - button.Centre), button.Size / 2.0f)))
                return &button;
    return nullptr;
}

const drive::SeenText* Text(const drive::View& view, std::string_view words) {
    // Gives null when no text equals the words. Otherwise the pointer is good for as long as the
    // view is.
    const auto found = std::ranges::find(view.Texts, words, &drive::SeenText::Text);
    return found == view.Texts.end() ? nullptr : &*found;
}

// The dot put before the suffix makes it match a whole last part of the id: "noads" finds an id
// ending in ".noads" but not one ending in ".xnoads". A missing product throws, so a test cannot
// go on with a store it failed to change. Adding or erasing products may invalidate the reference.
Json& ProductOf(Json& store, std::string_view suffix) {
    for (Json& product : store.Find("products")->AsArray())
        if (product["productIdAndroid"].AsString().ends_with("." + std::string(suffix)))
            return product;
    throw std::runtime_error("no product " + std::string(suffix));
}

class Shop : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Player.Errors(), 0); }

    // Can be called again within a test to go on at another number of levels. The edit is given
    // the save for changes beyond the levels, such as the gem count.
    void Start(int levels, const std::function<void(CoreProperties&)>& edit = {}) {
        Player.Ready();
        drive::RelaunchWithLevelsCompleted(Player, levels, edit);
    }

    /// A fresh launch, whose offers greet the player.
    void Relaunch(double awaySeconds = 0) {
        // The clock is moved between quitting and launching, so the time passes while the game is
        // closed.
        Player.Quit();
        Player.Clock().ShiftWallClock(awaySeconds);
        Player.Relaunch();
        Player.Ready();
        Player.Wait(0.5);
    }

    /// The remote configuration's store is the packaged one as `change` leaves it.
    void WithStore(const std::function<void(Json& store)>& change) {
        // Each call starts from the packaged store, so a second call replaces the change of the
        // first instead of adding to it. A change that does nothing therefore brings the packaged
        // store back.
        Json store = Json::Parse(ContentLibrary().ReadText("config/default.json").value())["store"];
        change(store);
        Json document = Json::Parse("{}");
        // The other two sections are left empty, so the document sets nothing but the store.
        document.Set("game_settings", Json::Parse("{}")).Set("economy", Json::Parse("{}")).Set("store", store);
        Player.Options().Host.Remote = Files.Write("remote.json", document.Dump());
    }

    void OpenShop() {
        Player.Press("Shop");
        Player.Wait(1.5);
        ASSERT_TRUE(Player.See().HasWindow("StoreWindow"));
    }

    void TapSaying(std::string_view name, std::string_view words) {
        // The view is kept in a variable because the button found points into it.
        const drive::View view = Player.See();
        const drive::SeenButton* button = Saying(view, name, words);
        ASSERT_TRUE(button) << name << " " << words;
        Player.Tap(button->Centre);
        Player.Wait(PayoutSeconds);
    }

    static UIHolder& Holder() { return *Core().GameManager->UIHolder; }
    /// The plus sign on the gems' counter, which is part of the counter's button and no button of its own.
    static bool PlusShown() {
        // Searches the nodes depth first and gives the first one named "Plus", or null. The lambda
        // is held in a std::function so that it can call itself by reference, which is sound
        // because it does not leave this function.
        const std::function<const SceneNode*(const SceneNode&)> plus = [&](const SceneNode& node) -> const SceneNode* {
            if (node.Name() == "Plus")
                return &node;
            for (const SceneNode& child : node.Children())
                if (const SceneNode* found = plus(child))
                    return found;
            return nullptr;
        };
        const SceneNode* sign = plus(Holder().HardPanel->Node());
        // The sign counts as shown only if its parents are active too.
        return sign && sign->IsActiveInHierarchy();
    }
    static int Count(ItemResourceType type) { return (*Core().GameManager->ItemResourceManager)[type].ActualCount(); }
    static int TrailSteps() { return Core().Save().OfferProperties.TreasureTrailProperties.CountPurchasedProducts; }

    // Declared before Player, so that it is destroyed after it and the files outlive the driver
    // that was pointed at them.
    support::TempFolder Files;
    drive::Driver Player{{.Host = {.Remote = "none"}}};
};

// Without a completed level the shop has neither button nor plus, and the gems' counter does
// nothing. Running short of gems while buying energy still opens it, and from then on the plus is
// there. With one level completed, the button, the gems' counter and the energy purchase all lead
// to the shop.
TEST_F(Shop, TheButtonComesWithTheFirstLevelAndEveryLackOfGemsLeadsThereScrolled) {
    Start(0, [](CoreProperties& save) {
        save.GemCount = 0;
        save.EnergyCount = 0;
    });
    EXPECT_FALSE(Player.See().Button("Shop"));
    EXPECT_FALSE(PlusShown());
    Player.Press("Gems");
    Player.Wait(1);
    EXPECT_FALSE(Player.See().HasWindow("StoreWindow")) << "No plus, no shop";
    Player.Press("Energy");
    Player.Wait(1);
    Player.Press("Buy");
    Player.Wait(1.5);
    ASSERT_TRUE(Player.See().HasWindow("StoreWindow")) << "A new player short of gems";
    Player.Key("Escape");
    Player.Wait(0.5);
    EXPECT_TRUE(PlusShown()) << "The shop's closing shows the plus";
    Player.Press("Gems");
    Player.Wait(1.5);
    ASSERT_TRUE(Player.See().HasWindow("StoreWindow"));
    Player.Key("Escape");
    Player.Wait(0.5);

    Start(1, [](CoreProperties& save) {
        save.GemCount = 0;
        save.EnergyCount = 0;
    });
    OpenShop();
    drive::View view = Player.See();
    EXPECT_TRUE(view.Shows("+170") && view.Shows("$1.99") && view.Shows("Lucky pack"));
    Player.Key("Escape");
    Player.Wait(0.5);
    EXPECT_FALSE(Player.See().HasWindow("StoreWindow"));

    Player.Press("Gems");
    Player.Wait(1.5);
    view = Player.See();
    ASSERT_TRUE(view.HasWindow("StoreWindow"));
    ASSERT_TRUE(Text(view, "Gems"));
    // Positions grow downwards from the top of the screen, so a small y means that the list was
    // scrolled until this heading came near the top.
    EXPECT_LT(Text(view, "Gems")->Centre.y, 500) << "Scrolled to the gems";
    EXPECT_FALSE(Text(view, "+25")) << "The daily packs of the farm wait for the farm";
    Player.Press("Close");
    Player.Wait(0.5);

    Player.Press("Energy");
    Player.Wait(1);
    Player.Press("Buy");
    Player.Wait(1.5);
    view = Player.See();
    ASSERT_TRUE(view.HasWindow("StoreWindow")) << "Short of gems for energy";
    EXPECT_LT(Text(view, "Energy")->Centre.y, 700) << "As far as the end of the list allows";
}

TEST_F(Shop, CardsPayWithFlyingIconsWhatTheRemoteConfigurationSays) {
    WithStore([](Json& store) {
        ProductOf(store, "hardpack1").Find("contents")->AsArray()[0].Set("value", "999");
        // The first of the two contents grants nothing, so the payment must go past it to reach
        // the 350 energy.
        ProductOf(store, "luckypack")
            .Set("contents", Json::Parse(R"([{"type": "noAds"}, {"type": "energy", "value": "350"}])"));
        // This pack is now priced at 50 gems instead of money.
        ProductOf(store, "hardpack2").Set("requirements", Json::Parse(R"([{"type": "HardValue", "value": "50"}])"));
    });
    // 40 gems are 10 short of the repriced pack, so the first tap on it must fail. The pack for
    // money then brings 40 + 999 = 1039, and the second tap succeeds.
    Start(1, [](CoreProperties& save) { save.GemCount = 40; });
    OpenShop();
    EXPECT_TRUE(Player.See().Shows("+999"));

    TapSaying("Buy", "50");
    EXPECT_EQ(Count(Hard), 40) << "Too few gems for the gem-priced pack: nothing is paid";
    TapSaying("Buy", "$1.99");
    EXPECT_EQ(Count(Hard), 1039);
    TapSaying("Buy", "50");
    // The price goes off and the contents come on: 1039 - 50 + 550 = 1539.
    EXPECT_EQ(Count(Hard), 1039 - 50 + 550);
    Holder().WindowsStore->ScrollToAnchor(StoreWindow::Anchor::Start, 0, 0);
    Player.Wait(0.5);
    const int energy = Count(Energy);
    TapSaying("Buy", "$4.99");
    EXPECT_EQ(Count(Energy), energy + 350) << "The lucky pack passes over its content that grants nothing";

    Holder().WindowsStore->ScrollToAnchor(StoreWindow::Anchor::Daily, 0, 0);
    Player.Wait(0.5);
    const int gems = Count(Hard);
    TapSaying("Video", "Free");
    // The reward comes only after the video, so the wait goes on well beyond that for a payout.
    Player.Wait(8);
    EXPECT_EQ(Count(Hard), gems + 35);
    EXPECT_FALSE(Player.Events("iap_offer").empty());
}

TEST_F(Shop, TheNoAdsButtonComesWithTheFirstLevelAndItsPackPaysGemsAndEnergy) {
    Start(0);
    EXPECT_FALSE(Player.See().Button("No ads"));
    Start(1);
    Player.Press("No ads");
    Player.Wait(0.5);
    ASSERT_TRUE(Player.See().HasWindow("NoAdsOfferPanel"));
    EXPECT_TRUE(Player.See().Shows("100") && Player.See().Shows("200"));
    const int gems = Count(Hard);
    const int energy = Count(Energy);
    Player.Press("Buy");
    Player.Wait(PayoutSeconds);
    EXPECT_EQ(Count(Hard), gems + 100);
    EXPECT_EQ(Count(Energy), energy + 200);
    const drive::View view = Player.See();
    EXPECT_FALSE(view.HasWindow("NoAdsOfferPanel"));
    // Buying the pack closes its panel but leaves the button in place.
    EXPECT_TRUE(view.Button("No ads")) << "The pack can be bought again, and ads still show";
}

TEST_F(Shop, AStoreWithoutAUsableNoAdsProductLeavesItsPanelAndButtonOff) {
    struct Case {
        const char* Name;
        std::function<void(Json&)> Change;
        bool HasLuckyPack;
    };
    // The first two stores lose the lucky pack along with everything else. The other three spoil
    // only the no-ads product, so the lucky pack must still be there, which shows that one bad
    // product does not take the rest with it.
    const Case stores[] = {
        {"an empty store", [](Json& store) { store = Json::Parse("{}"); }, false},
        {"no products", [](Json& store) { store.Set("products", Json::Parse("[]")); }, false},
        {"no tags", [](Json& store) { ProductOf(store, "noads").Set("tags", Json::Parse("[]")); }, true},
        {"a mistyped member", [](Json& store) { ProductOf(store, "noads").Set("contents", Json("x")); }, true},
        {"no contents", [](Json& store) { ProductOf(store, "noads").Set("contents", Json::Parse("[]")); }, true},
    };
    for (const auto& [name, change, hasLuckyPack] : stores) {
        // The store is written before Start, whose relaunch then reads it.
        WithStore(change);
        Start(1);
        const drive::View view = Player.See();
        EXPECT_FALSE(view.Shows("No-ads pack")) << name;
        EXPECT_FALSE(view.Button("No ads")) << name;
        EXPECT_TRUE(view.Button("Shop")) << name << ": nothing covers the game";

        // Nor does the shop show a pack of nothing, at no price, whose button waits for ever.
        OpenShop();
        EXPECT_FALSE(Player.See().HasWindow("ShopNoAdsPack")) << name;
        EXPECT_EQ(Player.See().HasWindow("ShopLuckyPack"), hasLuckyPack) << name;
    }
}

// A store without the products of an offer's kind had it open a panel of only its title and timer, and spend its time.
TEST_F(Shop, AnOfferWithoutItsProductsWaitsForThemInsteadOfShowingABarePanel) {
    WithStore([](Json& store) {
        // Every product with the welcome offer's tag is taken out, and the rest of the store stays
        // as packaged.
        std::erase_if(store.Find("products")->AsArray(), [](const Json& product) {
            return std::ranges::count(product["tags"].AsArray(), Json("WelcomeOfferType")) > 0;
        });
    });
    Start(1);
    Relaunch();
    drive::View view = Player.See();
    EXPECT_FALSE(view.Button("WelcomeOffer"));
    EXPECT_FALSE(view.HasWindow("WelcomeOfferPopup"));
    EXPECT_TRUE(view.Button("Shop")) << "nothing covers the game";

    WithStore([](Json&) {});
    // The time away is as long as the whole run of the offer. Had the run begun at the launches
    // without products, it would be over by now; a timer just under twelve hours shows that it
    // began only here.
    Relaunch(WelcomeSeconds);
    view = Player.See();
    EXPECT_TRUE(view.HasWindow("WelcomeOfferPopup"));
    EXPECT_TRUE(view.Shows("11:59:5")) << "its run starts once its products are there";
}

TEST_F(Shop, OffersStartByLevelAndPrerequisiteCountDownAndRunOutWhileTheGameIsClosed) {
    Start(1);
    drive::View view = Player.See();
    EXPECT_TRUE(view.Button("WelcomeOffer"));
    // The last digit is left off because the seconds run on: anything from 11:59:50 to 11:59:59
    // fits.
    EXPECT_TRUE(view.Shows("11:59:5"));
    EXPECT_FALSE(view.Button("SpecialOffer")) << "It follows the welcome offer";
    EXPECT_FALSE(view.Button("TreasureTrail")) << "It waits for eight levels";

    // A minute more than the welcome offer's run, 43260 seconds in all, so it ends while the game
    // is closed and the special offer takes over at the launch.
    Relaunch(WelcomeSeconds + 60);
    view = Player.See();
    EXPECT_FALSE(view.Button("WelcomeOffer"));
    EXPECT_TRUE(view.HasWindow("SpecialOfferPopup"));
    EXPECT_TRUE(view.Shows("$2.99") && view.Shows("$4.99"));
    Player.Press("Close");
    Player.Wait(0.5);
    EXPECT_TRUE(Player.See().Button("SpecialOffer"));
}

TEST_F(Shop, OfferPopupsComeOneAtATime) {
    // Nine levels are enough for the trail, which waits for eight, so both it and the welcome
    // offer have a popup to show.
    Start(9);
    Relaunch();
    drive::View view = Player.See();
    ASSERT_TRUE(view.HasWindow("WelcomeOfferPopup"));
    EXPECT_FALSE(view.HasWindow("TreasureTrailOfferPopup"));
    Player.Press("Close");
    Player.Wait(0.5);
    view = Player.See();
    EXPECT_TRUE(view.HasWindow("TreasureTrailOfferPopup"));
    EXPECT_FALSE(view.HasWindow("WelcomeOfferPopup"));
}

TEST_F(Shop, TheFarmPackOpensFromItsButtonWithItsCardAndClosesOnceBought) {
    WithStore([](Json& store) {
        // Switches the offer on in the store's parameters before the launch that reads them.
        store.Find("offers")->Find("halloweenFarmPackOffer")->Find("defaultParams")->Set("active", true);
    });
    Start(5);
    drive::DismissGreetingOffers(Player);
    Player.Press("FarmPack");
    Player.Wait(0.5);
    ASSERT_TRUE(Player.See().HasWindow("HalloweenFarmPackOfferPopup"));
    EXPECT_TRUE(Player.See().Shows("+500"));
    const int gems = Count(Hard);
    Player.Press("Buy");
    Player.Wait(PayoutSeconds);
    EXPECT_EQ(Count(Hard), gems + 550);
    EXPECT_FALSE(Player.See().HasWindow("HalloweenFarmPackOfferPopup"));
}

TEST_F(Shop, OnTheTrailOnlyTheFirstCardCanBeTakenAndItsProgressIsKept) {
    Start(9);
    Player.Press("TreasureTrail");
    Player.Wait(0.5);
    ASSERT_TRUE(Player.See().HasWindow("TreasureTrailOfferPopup"));
    EXPECT_EQ(std::ranges::count(Player.See().Buttons, "Buy", &drive::SeenButton::Name), 1)
        << "The locked steps cover their buttons";
    const int gems = Count(Hard);
    TapSaying("Buy", "Free");
    EXPECT_EQ(Count(Hard), gems + 10);
    EXPECT_EQ(TrailSteps(), 1);

    // The step must come back from the save, not from the memory of the running game.
    Relaunch();
    drive::DismissGreetingOffers(Player);
    EXPECT_EQ(TrailSteps(), 1);
    Player.Press("TreasureTrail");
    Player.Wait(0.5);
    const int energy = Count(Energy);
    // The card's body is a button too, and takes the step as well as its Free button does.
    Player.Press("Step");
    Player.Wait(PayoutSeconds);
    EXPECT_EQ(Count(Energy), energy + 10);
    EXPECT_EQ(TrailSteps(), 2);
}

TEST_F(Shop, TheSpecialOfferComesBackAtATenthLevelOnceItHasRunOut) {
    Start(1);
    // The special offer follows the welcome offer, so the latter has to run out first.
    Relaunch(WelcomeSeconds + 60);
    drive::DismissGreetingOffers(Player);
    EXPECT_TRUE(Player.See().Button("SpecialOffer"));
    // 172860 seconds away outlast the special offer, and with one level completed nothing brings
    // it back.
    Relaunch(SpecialSeconds + 60);
    drive::DismissGreetingOffers(Player);
    EXPECT_FALSE(Player.See().Button("SpecialOffer")) << "It ran out at one level, which is no tenth";
    drive::RelaunchWithLevelsCompleted(Player, 10);
    EXPECT_TRUE(Player.See().Button("SpecialOffer"));
    // A second launch at the same ten levels must neither end the new run nor hide its button.
    drive::RelaunchWithLevelsCompleted(Player, 10);
    EXPECT_TRUE(Player.See().Button("SpecialOffer")) << "The new run goes on";
}

TEST_F(Shop, TheShopShowsTheTrailPanelOnlyWhileTheTrailRunsAndItLeadsToTheTrail) {
    Start(1);
    // A hidden panel is not found by looking at the screen, so it is fetched from the window's
    // nodes. at(0) throws if there is none.
    const Ref<TreasureTrailOfferShop> panel =
        Holder().WindowsStore->Node().FindAllInChildren<TreasureTrailOfferShop>().at(0);
    OpenShop();
    EXPECT_EQ(panel->GetPopUpState(), PopUpState::Closed) << "The trail waits for eight levels";
    Player.Key("Escape");
    Player.Wait(0.5);
    // A panel that no offer drives stays shut as well, and reads no products it was never given.
    const Ref<BaseOfferController> trail = panel->BaseOfferController;
    panel->BaseOfferController = nullptr;
    OpenShop();
    EXPECT_EQ(panel->GetPopUpState(), PopUpState::Closed);
    Player.Key("Escape");
    Player.Wait(0.5);
    panel->BaseOfferController = trail;

    Start(9);
    drive::DismissGreetingOffers(Player);
    OpenShop();
    // Start has relaunched the game, so the panel is looked up again in the window of the new
    // launch.
    const Ref<TreasureTrailOfferShop> running =
        Holder().WindowsStore->Node().FindAllInChildren<TreasureTrailOfferShop>().at(0);
    EXPECT_NE(running->GetPopUpState(), PopUpState::Closed);
    Player.Press("Open");
    Player.Wait(1);
    const drive::View view = Player.See();
    EXPECT_FALSE(view.HasWindow("StoreWindow"));
    EXPECT_TRUE(view.HasWindow("TreasureTrailOfferPopup"));
}

TEST_F(Shop, APaidStepWithoutAProductIsPassedOverAndNotOfferedAgain) {
    WithStore([](Json& store) {
        auto& products = store.Find("products")->AsArray();
        // This takes away the product of the trail's fourth step, the first paid one met from here
        // on.
        std::erase_if(products, [](const Json& product) {
            return product["productIdAndroid"].AsString().ends_with(".progressive1");
        });
        // A product without tags goes before the rest, and the search for the later paid steps passes over it.
        products.insert(products.begin(), Json::Parse(R"({"productIdAndroid": "odd.untagged", "contents": []})"));
    });
    // Set up before Start, so that messages from the launch are counted too.
    support::LogCapture log;
    // Three steps are already taken, so the trail stands at the fourth, which has no product.
    Start(9, [](CoreProperties& save) { save.OfferProperties.TreasureTrailProperties.CountPurchasedProducts = 3; });
    Player.Press("TreasureTrail");
    Player.Wait(0.5);
    const int energy = Count(Energy);
    TapSaying("Buy", "Free");
    EXPECT_EQ(Count(Energy), energy + 20) << "The fifth step, as the fourth has no product";
    // From 3 the count goes to 5: one for the step passed over and one for the step just taken.
    EXPECT_EQ(TrailSteps(), 5);
    EXPECT_EQ(log.Count("Product not found: Progressive2"), 0);
}

TEST_F(Shop, AProductThatCannotBeReadIsLoggedAndSkippedAndTheShopStillOpens) {
    // Spoils the store in four ways: a tag that does not exist, a price and a content value that
    // are no numbers, and contents that are null. The products around them must still be read.
    WithStore([](Json& store) {
        auto& products = store.Find("products")->AsArray();
        products.push_back(Json::Parse(R"({"productIdAndroid": "odd.tag", "tags": ["NoSuchTag"]})"));
        products.push_back(Json::Parse(
            R"({"productIdAndroid": "odd.price", "tags": ["HardPackType"], "requirements": [{"type": "HardValue", "value": "lots"}]})"));
        ProductOf(store, "hardpack1").Find("contents")->AsArray()[0].Set("value", "lots");
        ProductOf(store, "energypack1").Set("contents", Json());
    });
    support::LogCapture log;
    Start(1);
    OpenShop();
    const drive::View view = Player.See();
    // An intact gem pack is still on sale, while the pack with the unreadable value shows no such
    // text.
    EXPECT_TRUE(view.Shows("+550"));
    EXPECT_FALSE(view.Shows("+lots"));
    EXPECT_GE(log.Count("is left out"), 2);
    EXPECT_GE(log.Count("no whole number"), 1);
}

TEST_F(Shop, WhileTheStoreIsNotReadyTheShopStaysShut) {
    // The native settings name a second file for the prices, and that file says the store is not
    // ready. Both are written before Start.
    const std::string prices = Files.Write("prices.json", R"({"ready": false})");
    Player.Options().Host.NativeFile = Files.Write("native.json", R"({"priceList": ")" + prices + R"("})");
    Start(1);
    EXPECT_FALSE(Player.See().Button("Shop"));
    // There is no button to press, so the window is asked to open directly, and it must refuse by
    // itself.
    Holder().WindowsStore->Show(StoreWindow::Anchor::Hard, {}, 1);
    Player.Wait(1);
    EXPECT_FALSE(Player.See().HasWindow("StoreWindow"));
}

} // namespace
} // namespace game
