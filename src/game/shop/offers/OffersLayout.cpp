/*
 * Builds the widgets of the offer popups, of the trail's panel with its open button, and of the
 * HUD's offer button. A LayOut function puts an element tree into the Ui that it gets and, on the
 * way, fills the public fields of its popup, such as the timer label, the cards and the buttons.
 * The popups' Init and Update work on those fields, so the layout has to come before them. Cards
 * are made inside Do callbacks and append themselves to the popup's list, whose order decides
 * which product or step a card receives.
 */
#include "game/shop/offers/OffersLayout.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/RewardViews.h"
#include "game/shop/offers/OfferPopups.h"
#include "game/shop/offers/OverlayOfferButton.h"
#include "game/shop/offers/TreasureTrail.h"
#include "game/shop/window/PurchaseButton.h"
#include "game/shop/window/ShopCards.h"
#include "game/shop/window/ShopLayout.h"
#include "game/shop/window/ShopPacks.h"

namespace game {

using namespace kit;

namespace {

constexpr float OfferCardWidth = 780;
constexpr float OfferCardHeight = 250;
constexpr float TrailCardHeight = 330;
constexpr int TrailCards = 3;
// Scales both a place of the trail's grid and the full-size reward inside it, so the two have to
// change together.
constexpr float TrailCellScale = 0.62f;
constexpr float PopupWidth = 880;
constexpr Vec2 OfferButtonSize{250, 124};

/// A card of an offer, lying across its window: what it gives, and its button.
Element WideCard(std::vector<Ref<BaseShopCard>>& cards, const char* art) {
    // The list is captured by reference and filled when the callback runs on its node, so it must
    // still exist by then. The card component needs that node, which is why it is not made
    // earlier.
    return Element("MultiPackShopCard").Do([&cards, art](SceneNode& node) {
        RectOf(node);
        auto& card = node.Add<MultiPackShopCard>();
        card.LoadResourceIcons = true;
        Ui(node).Become(
            Well()
                .Size(OfferCardWidth, OfferCardHeight)
                .Pad({20, 16, 20, 16})
                .With(Row(Stack(Rays(190), Icon(art, 140)).Size(150), ResourceSlots(card._slots, 2, 0.72f).FillWidth(),
                          CardButtons(card, OfferButtonSize))
                          .Align(Anchor::Center)));
        cards.push_back(card);
    });
}

// The number of cards limits what the popup can show: RefreshCards gives one product to a card and
// passes over the rest. A popup built with two cards therefore shows at most two products of its
// kind.
Element CardPopup(CardOfferPopup& popup, const char* title, const char* art, int cards) {
    Element body = Column(TimerTag(popup.TimerText)).Gap(Theme::Gap).Align(Anchor::Center);
    for (int index = 0; index < cards; ++index)
        body.With(WideCard(popup.Cards, art));
    return Window(title, popup.CloseButtons, body, PopupWidth);
}

Element RewardCells(TrailOfferButton& card) {
    constexpr float Cell = Theme::CellSize * TrailCellScale;
    // Keeps the layout component in the card, because UpdateVisual later sets its columns and cell
    // size to suit the number of rewards.
    Element grid = Grid(4, {Cell, Cell}).Gap(8).Align(Anchor::Center).Set<GridLayout>([&card](GridLayout& grid) {
        card.Grid = grid;
    });
    // Each reward gets a Stack of its own as its place. The cell is laid out at the full
    // Theme::CellSize and scaled down there, and UpdateVisual switches the place off together with
    // the cell when there is no reward for it.
    for (int index = 0; index < 4; ++index)
        grid.With(
            Stack(Part<ResourceData>(card.RewardCells).At(Anchor::Center)).Size(Theme::CellSize).Scale(TrailCellScale));
    // One row high, which is enough because the settings in LayOutTrailCard give four rewards four
    // columns.
    return grid.Height(Cell);
}

void LayOutTrailCard(TrailOfferButton& card, Ui ui) {
    card.LoadResourceIcons = true;
    card.DefaultBackground = Sprite::Named("ui/card-yellow");
    card.BlackBackground = Sprite::Named("ui/card-grey");
    card.PaidBackground = Sprite::Named("ui/card-green");
    // The same size as in RewardCells, since UpdateVisual writes it back to the grid. The table
    // below is indexed by the number of rewards less one, so its four entries must match the four
    // cells made there.
    constexpr float Cell = Theme::CellSize * TrailCellScale;
    // The cells keep their size, and the grid is as wide as the rewards that it holds.
    card.Cells = {{Vec2(Cell), 1, 1}, {Vec2(Cell), 2, 1}, {Vec2(Cell), 3, 1}, {Vec2(Cell), 4, 1}};
    Element body = Column(RewardCells(card), CardButtons(card, {360, 116}))
                       .Gap(Theme::SmallGap)
                       .Align(Anchor::Center)
                       .Stretch({24, 24, 24, 30});
    // The blocked card keeps its steps in sight, faded so that its button does not look ready, and no touch through.
    Element locked = Stack(Picture("ui/card-grey").Stretch().Tint(Color::White().WithAlpha(0.55f)).Solid(),
                           Icon("icons/lock", 110).At(Anchor::TopRight, {-70, -70}))
                         .Stretch()
                         .Hidden();
    // Starts hidden, like the locked layer; SetLook decides later which of the layers are seen.
    Element empty = Stack(Caption("More treasure on the way")).Stretch().Hidden();
    // The order of the layers matters: the background button lies at the bottom, and the locked
    // layer comes after the body so that it covers the card's own buttons. The binds give SetLook
    // the nodes that it switches.
    ui.Become(
        Stack(Pressable(card._panelButton, Picture("ui/card-yellow").Bind(card.Background)).Name("Step").Stretch(),
              Stack(body).Stretch().Bind(card.DefaultPanel), locked.Bind(card.Blocked), empty.Bind(card.Empty))
            .Size(OfferCardWidth, TrailCardHeight));
}

Element TrailCard(std::vector<Ref<TrailOfferButton>>& cards) {
    return Element("TrailOfferButton").Do([&cards](SceneNode& node) {
        RectOf(node);
        auto& card = node.Add<TrailOfferButton>();
        LayOutTrailCard(card, Ui(node));
        cards.push_back(card);
    });
}

} // namespace

Element OfferHudButton(Ref<OverlayOfferButton>& slot, const std::string& name, Art icon) {
    // The name and the icon are copied into the callback, while the slot is a reference that
    // receives the button, so its owner must outlive the element.
    return Element(name).Size(Theme::SideButtonSize).Do([&slot, name, icon](SceneNode& node) {
        auto& button = node.Add<OverlayOfferButton>();
        slot = button;
        Ui(node).Add(SideButton(button.Button, icon, TimerTag(button.TimerText)).Name(name).Stretch());
        // The whole node is what OnArrivalComplete makes jump, not just the inner button.
        button.Animation = node;
    });
}

void LayOut(WelcomeOfferPopup& popup, Ui ui) {
    ui.Modal(CardPopup(popup, "Welcome offer", "icons/gift", 3));
}

void LayOut(SpecialOfferPopup& popup, Ui ui) {
    ui.Modal(CardPopup(popup, "Special offer", "icons/star", 2));
}

void LayOut(HalloweenFarmPackOfferPopup& popup, Ui ui) {
    // Built by hand and not through CardPopup, because its single card is of another type and is
    // dressed by its own function. With one card, the popup shows the first farm pack product of
    // the catalogue.
    ui.Modal(
        Window("Farm pack", popup.CloseButtons,
               Column(TimerTag(popup.TimerText), Element("HalloweenMultiPackShopCard").Do([&popup](SceneNode& node) {
                   popup.Cards.push_back(Dress<HalloweenMultiPackShopCard>(node));
               }))
                   .Gap(Theme::Gap)
                   .Align(Anchor::Center),
               PopupWidth));
}

void LayOut(NoAdsOfferPanel& panel, Ui ui) {
    Element cells = Row().Gap(Theme::Gap).Align(Anchor::Center);
    // The cells start at "0" and are registered with their resource type; NoAdsOfferPanel::Init
    // hands the list to FillCells with the product's contents.
    for (const auto& [type, icon] :
         {std::pair{ItemResourceType::Hard, "icons/gem"}, {ItemResourceType::Energy, "icons/energy"}}) {
        cells.With(ResourceCell(Amount(icon, "0", Theme::OnPaper(Theme::TitleText)), panel.Cells, type));
    }
    Element buy = Element("Buy").Do([&panel](SceneNode& node) {
        RectOf(node);
        panel.BuyButton = node.Add<PurchaseButton>();
        LayOut(*panel.BuyButton, Ui(node));
    });
    ui.Dialog(
        "No-ads pack", panel.CloseButtons,
        Column(Showcase("icons/no-ads"), cells, Caption("A thank-you pack of gems and energy. Ads still show."), buy)
            .Gap(Theme::Gap)
            .Align(Anchor::Center));
}

void LayOut(TreasureTrailOfferPopup& popup, Ui ui) {
    Element path = Column(TimerTag(popup.TimerText)).Gap(Theme::SmallGap).Align(Anchor::Center);
    // The trail may have more steps than cards. RefreshSteps puts the next steps on these three,
    // so a longer trail needs no more of them.
    for (int index = 0; index < TrailCards; ++index)
        path.With(TrailCard(popup.Cards));
    ui.Modal(Window("Treasure trail", popup.CloseButtons, path, PopupWidth));
}

void LayOut(TreasureTrailOfferShop& panel, Ui ui) {
    panel.OfferType = OfferType::TreasureTrailOffer;
    Ref<Button> open;
    ui.Become(
        Card(Theme::Blue)
            .Width(984)
            .Height(280)
            .Pad({30, 24, 30, 30})
            .With(Row(Stack(Rays(260), Icon("icons/hard-loot-box", 200)).Size(230),
                      Column(Heading("Treasure trail", Theme::TitleText, Theme::Blue.Lip), TimerTag(panel.TimerText))
                          .Gap(10)
                          .FillWidth(),
                      PlainButton(open, "Open", Theme::Yellow).Size(260, Theme::ButtonHeight))
                      .Align(Anchor::Center)));
    // Comes after the tree is built, as the local reference is empty until then. InitRelay
    // subscribes to whatever this list holds.
    panel.Buttons.push_back(open);
}

} // namespace game
