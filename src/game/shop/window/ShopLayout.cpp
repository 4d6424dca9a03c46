/*
 * Builds the shop's node trees from kit elements and, as it does so, stores references to the
 * nodes in the window, cards and panels that will drive them. The LayOut of the window composes
 * the whole list, while each card and pack panel has an overload of its own that turns a Ui into
 * the finished tree. Groups of cards, pack cells and pop clips are vectors filled as the nodes are
 * built, and StoreWindow relies on their order when it matches products and pops the cards in. The
 * build steps hold these fields by reference, so the owners must outlive the build.
 */
#include "game/shop/window/ShopLayout.h"
#include "engine/motion/ClipPlayer.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/RewardViews.h"
#include "game/shop/offers/TreasureTrail.h"
#include "game/shop/window/PackArt.h"
#include "game/shop/window/PurchaseButton.h"
#include "game/shop/window/ShopCards.h"
#include "game/shop/window/ShopPacks.h"
#include "game/shop/window/StoreWindow.h"

namespace game {

using namespace kit;

namespace {

constexpr int Columns = 3;
constexpr float CardWidth = 312;
constexpr float CardHeight = 480;
constexpr float MultiPackHeight = 600;
// Three cards and the two gaps between them, 936 plus two gaps. The grids and pack panels share
// this width, so their edges line up.
constexpr float ListWidth = Columns * CardWidth + (Columns - 1) * Theme::Gap;
/// Below the counters of the header, which lie over the window, and the energy timer that hangs below them.
constexpr float HeaderRoom = 204;
/// Two cells of a booster pack side by side fill its card.
constexpr float SlotScale = 0.66f;

// Starts hidden and is bound to the card, which can then show it through `_attentionMark`.
Element AttentionMark(BaseShopCard& card) {
    return Badge("!").Hidden().Bind(card._attentionMark);
}

/// The card's pop as the shop opens: it grows from nothing, a little past its size and back.
ClipPlayer& AddShowing(SceneNode& card) {
    ClipPlayer& player = card.Add<ClipPlayer>();
    // Each key is a time and a scale: 0 at the start, 1.08 at 70% of the clip, 1 at its end.
    // Ending at 1 matters, because StoreWindow::Show sets the node's scale to zero and a played
    // clip is what restores it.
    player.Add(StoreWindow::ShowingClip, Theme::PopSeconds)
        .Scale(card,
               {{0, 0}, {Theme::PopSeconds * 0.7f, 1.08f, Ease::OutQuad}, {Theme::PopSeconds, 1, Ease::InOutQuad}});
    return player;
}

// Adds a card to a group of several. The position in `group` counts: StoreWindow::RecognizeCard
// hands out the first card still free, so products fill a group in this order.
template <class Card>
Element CardIn(std::vector<Ref<BaseShopCard>>& group, std::vector<Ref<ClipPlayer>>& popping) {
    return Element(TypeName(typeid(Card))).Do([&group, &popping](SceneNode& node) {
        group.push_back(Dress<Card>(node));
        popping.push_back(AddShowing(node));
    });
}

// The same for a card that has a field to itself. It assigns instead of appending, so each field
// should be used for one element only.
template <class Card>
Element CardAs(Ref<BaseShopCard>& card, std::vector<Ref<ClipPlayer>>& popping) {
    return Element(TypeName(typeid(Card))).Do([&card, &popping](SceneNode& node) {
        card = Dress<Card>(node);
        popping.push_back(AddShowing(node));
    });
}

/// A heading that the list can scroll to.
Element GroupHeading(const char* title, std::vector<StoreWindow::AnchorScrollAmount>& anchors,
                     std::initializer_list<StoreAnchor> anchorsHere) {
    // Several anchors may share a heading: Daily, Soft and Water give three entries with the same
    // node. The list is copied into a vector because the array behind an initializer_list dies
    // with the calling expression, while this step may run later. The 1 is the scroll position,
    // the top of the list, that is used when the heading is not active.
    return Ribbon(title).Width(640).Then([&anchors, leadingTo = std::vector(anchorsHere)](SceneNode& node) {
        for (const StoreAnchor anchor : leadingTo)
            anchors.push_back({anchor, 1, node});
    });
}

template <class Card>
Element CardGrid(int count, std::vector<Ref<BaseShopCard>>& group, std::vector<Ref<ClipPlayer>>& popping,
                 float height = CardHeight) {
    // Rows follow from the count: six gem cards make two rows of three. Multi-packs pass their own
    // height, since they are taller than the other cards.
    Element grid = Grid(Columns, {CardWidth, height}).Gap(Theme::Gap).Align(Anchor::Top).Width(ListWidth);
    for (int index = 0; index < count; ++index)
        grid.With(CardIn<Card>(group, popping));
    return grid;
}

Element PackPanel(ShopPackPanel& panel, Theme::Tone tone, Art art, const char* title,
                  std::initializer_list<ItemResourceType> cells, std::vector<Element> extra = {}) {
    // Amounts start at "0"; FillCells writes the real numbers once the product is known. It finds
    // a cell by its resource type and uses the first match, so a type should be listed once.
    Element amounts = Row().Gap(Theme::SmallGap).Align(Anchor::Center);
    for (const ItemResourceType type : cells) {
        // Whatever is not Hard gets the energy icon, so another resource would need its own choice
        // here.
        const char* icon = type == ItemResourceType::Hard ? "icons/gem" : "icons/energy";
        amounts.With(ResourceCell(Amount(icon, "0", Theme::OnColor(Theme::ButtonText, tone.Lip)), panel.Cells, type));
    }
    // ShopPackPanel::Init subscribes to this button without checking it, so the panel has to be
    // laid out before it is initialised.
    Element buy = Element("Buy").Do([&panel](SceneNode& node) {
        RectOf(node);
        panel.BuyButton = node.Add<PurchaseButton>();
        LayOut(*panel.BuyButton, Ui(node), {300, Theme::ButtonHeight});
    });
    Element words = Column(Heading(title, Theme::TitleText, tone.Lip), amounts).Gap(4).FillWidth();
    for (Element& more : extra)
        words.With(std::move(more));
    return Card(tone)
        .Width(ListWidth)
        .Height(300)
        .Pad({30, 24, 30, 30})
        .With(Row(Stack(Rays(280), Icon(std::move(art), 210)).Size(210), words, buy)
                  .Gap(Theme::SmallGap)
                  .Align(Anchor::Center));
}

} // namespace

Element ResourceCell(Element amount, std::vector<Ref<CellResource>>& cells, ItemResourceType type) {
    // Done in two steps because the label and image are looked up among the node's children, which
    // have to exist by then. `cells.back()` is this very cell only as long as no other cell is
    // added to the vector between the two steps.
    return std::move(amount)
        .Do([&cells, type](SceneNode& node) {
            auto& cell = node.Add<CellResource>();
            cell.ResourceType = type;
            cells.push_back(cell);
        })
        .Then([&cells](SceneNode& node) {
            CellResource& cell = *cells.back();
            cell.Text = *node.FindInChildren<Label>();
            cell.Image = *node.FindInChildren<Image>();
        });
}

// The purchase button is the one visible at first. All three have the same size, so swapping them
// does not move the rest of the card.
Element CardButtons(BaseShopCard& card, Vec2 size) {
    Element buy = Element("Buy").Do([&card, size](SceneNode& node) {
        RectOf(node);
        card._buyButton = node.Add<PurchaseButton>();
        LayOut(*card._buyButton, Ui(node), size);
    });
    return Stack(buy.At(Anchor::Center), VideoButton(card._getForRvButton, "Free").Size(size.x, size.y).Hidden(),
                 PriceButton(card._getForCoinsButton, "icons/gem", card._coinsPrice).Size(size.x, size.y).Hidden())
        .Size(size.x, size.y);
}

Element ResourceSlots(std::vector<Ref<ResourceData>>& slots, int count, float scale) {
    const float cell = Theme::CellSize * scale;
    // A count shrunk with its cell would be too small to read: it keeps the size of a caption on the screen.
    const auto readable = [scale](SceneNode& node) {
        Label& count = *node.Get<ResourceData>().ResourceText;
        TextStyle style = count.Style();
        // Dividing by the scale cancels the shrinking: at 0.66 the style gets at least 1.52 times
        // the caption size, which the slot's scale brings back to one caption. A style that is
        // already larger keeps its size.
        style.Size = std::max(style.Size, Theme::CaptionText / scale);
        count.SetStyle(style);
    };
    Element row = Row().Gap(6).Align(Anchor::Center).Height(cell);
    // The inner stack keeps the full cell size and is scaled as a whole, while the outer one
    // claims only the shrunk size in the row. Without the outer size the row would be spaced for
    // unscaled cells.
    for (int index = 0; index < count; ++index)
        row.With(Stack(Stack(Part<ResourceData>(slots).Then(readable).At(Anchor::Center))
                           .Size(Theme::CellSize)
                           .Scale(scale)
                           .At(Anchor::Center))
                     .Size(cell));
    return row;
}

// The spacer takes the height left over, which keeps the buttons at the lower edge whatever the
// art and count above them need.
void LayOut(CurrencyShopCard& card, Ui ui) {
    ui.Become(Well()
                  .Size(CardWidth, CardHeight)
                  .Pad({12, 16, 12, 16})
                  .Gap(6)
                  .With(Part<PackArt>(), Heading(card._countText, Theme::TitleText).Height(76), Spacer(),
                        CardButtons(card, {CardWidth - 28, 124}), AttentionMark(card)));
}

void LayOut(DynamicShopCard& card, Ui ui) {
    // The cast picks the overload of the base card; without it the call would resolve to this same
    // function and recurse without end.
    LayOut(static_cast<CurrencyShopCard&>(card), ui);
}

void LayOut(AlbumPackShopCard& card, Ui ui) {
    const Vec2 button{CardWidth - 28, 124};
    // The purchase buttons and the "Open" panel fill the same box, and the card swaps them through
    // `_purchasePanel` and `_openPack`. The box is 174 high: 124 for the button and 50 for the
    // line of remaining packs that goes with "Open".
    ui.Become(Well()
                  .Size(CardWidth, CardHeight)
                  .Pad({12, 16, 12, 16})
                  .Gap(6)
                  .With(Part<PackArt>(), Heading(card._countText, Theme::TitleText).Height(76), Spacer(),
                        Stack(Stack(CardButtons(card, button)).Stretch().Bind(card._purchasePanel),
                              Column(Text(card._remainText, Theme::OnPaper(Theme::CaptionText)),
                                     PlainButton(card._openButton, "Open").Size(button.x, button.y))
                                  .Stretch()
                                  .Hidden()
                                  .Bind(card._openPack))
                            .Size(button.x, button.y + 50),
                        AttentionMark(card)));
}

// Its cells are wells, so it lies on paper, not in a well as the other cards do: a well would leave only their rims.
void LayOut(MultiPackShopCard& card, Ui ui) {
    card.LoadResourceIcons = true;
    // Both rows add to the same `_slots`, so the card sees its four reward cells as one list.
    ui.Become(
        Picture("ui/paper")
            .Name("Paper")
            .Size(CardWidth, MultiPackHeight)
            .With(Column(
                      Icon("icons/gift", 120),
                      Column(ResourceSlots(card._slots, 2, SlotScale), ResourceSlots(card._slots, 2, SlotScale)).Gap(6),
                      Spacer(), CardButtons(card, {CardWidth - 28, 124}))
                      .Stretch({12, 16, 12, 12 + Theme::Lip})
                      .Gap(10),
                  AttentionMark(card)));
}

// Its cells are wells, so it lies on the window's paper as it is: a well behind them would leave only their rims.
void LayOut(HalloweenMultiPackShopCard& card, Ui ui) {
    card.LoadResourceIcons = true;
    // This layout builds no attention mark, so it leaves the card's `_attentionMark` unset.
    ui.Become(Column()
                  .Size(720, 520)
                  .Pad({20, 20, 20, 20})
                  .Gap(12)
                  .With(Row(Icon("icons/pumpkin", 170), Icon("icons/watering-can", 130)).Align(Anchor::Center),
                        ResourceSlots(card._slots, 4, 0.7f), Spacer(), CardButtons(card, {420, 130})));
}

void LayOut(ShopLuckyPack& panel, Ui ui) {
    // The order of the types sets only how the amounts are lined up, as FillCells matches them by
    // type.
    ui.Become(PackPanel(panel, Theme::Yellow, "icons/gift", "Lucky pack",
                        {ItemResourceType::Energy, ItemResourceType::Hard}));
}

void LayOut(ShopNoAdsPack& panel, Ui ui) {
    // The panel's own node is bound so that OnPaidOut can mark it for a new layout.
    ui.Become(PackPanel(panel, Theme::Purple, "icons/no-ads", "No-ads pack",
                        {ItemResourceType::Hard, ItemResourceType::Energy},
                        {Text("A thank-you: ads still show", Theme::OnColor(Theme::SmallText, Theme::Purple.Lip))})
                  .Bind(panel.RebuildableLayout));
}

void LayOut(StoreWindow& window, Ui ui) {
    // Fills the window's private fields, which it may do as a friend. It has to run before
    // StoreWindow::Init, which gathers the card groups and measures the content.
    auto& anchors = window._anchorScrollAmounts;
    auto& popping = window._showingAnimationPanels;
    using enum StoreAnchor;
    Element offers = Column().Gap(Theme::Gap).Width(ListWidth);
    offers.With(Part<TreasureTrailOfferShop>().Then(
        [&window](SceneNode& node) { window._offerPopups.push_back(node.Get<TreasureTrailOfferShop>()); }));
    // Holds two alternative sets: the free power booster with single boosters, or packs with free
    // boosters. Both are built, and StoreWindow::HideUnavailable takes one out at each showing.
    // The heading lies in the same column, so hiding `_boosterDivider` hides the group as a whole.
    Element boosters = Column(GroupHeading("Boosters", anchors, {Boosters}),
                              Grid(Columns, {CardWidth, CardHeight})
                                  .Gap(Theme::Gap)
                                  .Width(ListWidth)
                                  .With(CardAs<CurrencyShopCard>(window._freePowerBoosterCard, popping),
                                        CardIn<CurrencyShopCard>(window._boostersCards, popping),
                                        CardIn<CurrencyShopCard>(window._boostersCards, popping)),
                              CardGrid<MultiPackShopCard>(3, window._packBoostersCards, popping, MultiPackHeight),
                              CardGrid<CurrencyShopCard>(3, window._freeBoostersCards, popping))
                           .Gap(Theme::Gap)
                           .Bind(window._boosterDivider);
    // The order is relied on: HideUnavailable hides the cards at index 1 and 2 of `_dailyCards`,
    // the two dynamic ones, while the farm is locked. The puzzle card is kept out of that vector.
    Element daily = Grid(Columns, {CardWidth, CardHeight})
                        .Gap(Theme::Gap)
                        .Width(ListWidth)
                        .With(CardIn<CurrencyShopCard>(window._dailyCards, popping),
                              CardIn<DynamicShopCard>(window._dailyCards, popping),
                              CardIn<DynamicShopCard>(window._dailyCards, popping),
                              CardAs<CurrencyShopCard>(window._puzzleCard, popping));
    // A plain ribbon, because no anchor leads to the album. Heading and card share one node, which
    // StoreWindow::Show switches on or off.
    Element album = Column(Ribbon("Album").Width(640), CardGrid<AlbumPackShopCard>(1, window._albumPackCards, popping))
                        .Gap(Theme::Gap)
                        .Bind(window._albumSplitter);
    // One node serves as both `_contentTransform`, whose height the window measures and sets, and
    // `_rebuildableLayout`, which UpdateScrollRect marks.
    Element content =
        Column(offers, Part<ShopLuckyPack>(window._shopLuckyPack).Then([&anchors](SceneNode& node) {
            // Start and NoAds lead to the panels themselves, as these have no heading. While such
            // a panel is inactive, the scroll goes to the top instead.
            anchors.push_back({Start, 1, node});
        }),
               Part<ShopNoAdsPack>(window._shopNoAdsPack).Then([&anchors](SceneNode& node) {
                   anchors.push_back({NoAds, 1, node});
               }),
               GroupHeading("Gems", anchors, {Hard}), CardGrid<CurrencyShopCard>(6, window._hardCards, popping),
               GroupHeading("Energy", anchors, {Energy}), CardGrid<CurrencyShopCard>(3, window._energyCards, popping),
               boosters, GroupHeading("Free every day", anchors, {Daily, Soft, Water}), daily, album)
            .Gap(Theme::Gap)
            .Align(Anchor::Top)
            .Pad({0, 20, 0, 120})
            .Bind(window._contentTransform)
            .Bind(window._rebuildableLayout);
    Element top = Row(CloseButton(window.CloseButtons), Heading("Shop", Theme::TitleText, Theme::Purple.Lip))
                      .Width(380)
                      .Gap(Theme::SmallGap)
                      .Pin(Anchor::TopLeft, {Theme::ScreenMargin, -36});
    // The wallpaper lies outside the safe area and so reaches the screen's edges, while the list
    // and title stay within it. The header room is taken from the list alone.
    ui.Become(Stack(Wallpaper(Theme::Paper, Theme::Well).Solid(),
                    Stack(Scroll(LineLayout::Column, window._scrollRect, content).Stretch({0, HeaderRoom, 0, 0}), top)
                        .Stretch()
                        .Add<SafeArea>())
                  .Stretch());
}

} // namespace game
