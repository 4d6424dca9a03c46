/*
 * Builds the windows of the get-more popups and binds their buttons, labels and pointing hands to
 * the fields that the popups drive. Most are a TwoWays window, with the prize on show above a
 * video button and a gems button; the newer energy popup is a grid of cards instead. Prices and
 * free faces are left for OfferButton::Show to fill, and the hands start hidden until a popup
 * picks one.
 */
#include "game/common/hud/Layers.h"
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/getmore/EnergyPopups.h"
#include "game/core/getmore/SupplyPopups.h"

namespace game {
namespace {

using namespace kit;

constexpr float CardWidth = 272;
constexpr int CardColumns = 3;
constexpr float CardGap = 20;
// Three cards and the two gaps between them: 3 * (272 + 20) - 20 = 856.
constexpr float CardsWidth = CardColumns * (CardWidth + CardGap) - CardGap;
constexpr Vec2 FingertipFromCorner{-46, 40};

/// Widens the cards of its grid when there are too few to fill a row.
class FullRow final : public Component {
public:
    // Sizes the grid once at the start, before any change of children is reported.
    void OnCreate() override { OnChildrenChanged(); }

    void OnChildrenChanged() override {
        // Hidden cards do not count, since a card without a price stays in the grid but inactive.
        const int shown = static_cast<int>(std::ranges::count_if(Node().Children(), &SceneNode::IsActiveSelf));
        auto& grid = Node().Get<GridLayout>();
        // At least one column, so that the division below is never by zero.
        grid.Columns = std::clamp(shown, 1, CardColumns);
        // Shares the full width among the columns: one card gets 856, two get (856 + 20) / 2 - 20
        // = 418, and three or more keep 272.
        grid.CellSize.x = (CardsWidth + CardGap) / grid.Columns - CardGap;
    }
};

// A canvas of its own keeps the hand over the buttons that come after the one that it points at.
Element Pointing(Element hand) {
    return hand.At(Anchor::BottomRight, FingertipFromCorner).Scale(0.75f).Hidden().Do([](SceneNode& node) {
        Canvas::Nested(node, UiOrder::Popups + 1);
    });
}

// Bound to the offer, so that PointAt and UpdateFingers can switch the hand on and off.
Element Finger(OfferButton& offer) {
    return Pointing(Hand()).Bind(offer.Finger);
}

// Carries two faces, the price and "Free". Both are bound because OfferButton::Show switches
// between them only when it has the two; "Free" starts hidden until a price of zero or less calls
// for it.
Element GemsButton(OfferButton& offer) {
    const auto words = [](Words text) { return Heading(std::move(text), Theme::ButtonText, Theme::Green.Lip); };
    return FacedButton(offer.Button, Theme::Green,
                       {Row(Icon("icons/gem", 84), words(offer.ButtonCountText)).Gap(6).Bind(offer.PricePanel),
                        words("Free").Hidden().Bind(offer.FreePanel)})
        .Name("Buy")
        .With(Finger(offer));
}

Element WatchButton(OfferButton& video, Words words) {
    return VideoButton(video.Button, std::move(words)).With(Finger(video));
}

/// The larger prize on show, and the video's on its button.
Element TwoWays(const char* icon, OfferButton& forGems, OfferButton& video) {
    return Column(Showcase(icon, forGems.CountText), Row(WatchButton(video, video.CountText), GemsButton(forGems)));
}

/// A heap that grows with the card's rank.
Element Heap(const char* icon, int rank) {
    // Rank 0 gives one icon, rank 1 adds one on the left, and rank 2 or more has one on both
    // sides, so the heap stops growing there. The large icon is added last to lie over the others,
    // and at rank 1 it moves 24 to the right to balance the pair.
    Element heap = Stack(Rays(250)).Size(CardWidth - 40, 190);
    if (rank >= 1)
        heap.With(Icon(icon, 130).At(Anchor::Center, {-58, -14}).Angle(14));
    if (rank >= 2)
        heap.With(Icon(icon, 130).At(Anchor::Center, {58, -14}).Angle(-14));
    return heap.With(Icon(icon, 180).At(Anchor::Center, {rank == 1 ? 24 : 0, 0}));
}

Element PriceCard(const char* icon, int rank, OfferButton& offer, Element button) {
    // The width is a starting size; FillWidth lets the card stretch when FullRow widens the cells.
    return Well().Width(CardWidth).FillWidth(0).Pad(12).Gap(4).With(Heap(icon, rank),
                                                                    Heading(offer.CountText).Size(CardWidth - 40, 84),
                                                                    button.Size(CardWidth - 24, 124).FillWidth());
}

} // namespace

void LayOut(GetMoreEnergyPanel& popup, Ui ui) {
    // The empty slot under the window is bound as FarmButtonAnchor and is as large as a side
    // button.
    ui.Modal(Window("More energy", popup.CloseButtons, TwoWays("icons/energy", popup.ForGems, popup.Video))
                 .With(Stack().Size(Theme::SideButtonSize).At(Anchor::Bottom, {0, -130}).Bind(popup.FarmButtonAnchor)));
}

void LayOut(GetMoreEventEnergyPanel& popup, Ui ui) {
    ui.Dialog("More energy", popup.CloseButtons, TwoWays("icons/event-energy", popup.ForGems, popup.Video));
}

void LayOut(NewGetMoreEnergyPanel& popup, Ui ui, ItemResourceType resource) {
    const char* icon = resource == ItemResourceType::EventEnergy ? "icons/event-energy" : "icons/energy";
    Element cards = Grid(CardColumns, {CardWidth, 430}).Gap(CardGap).Align(Anchor::Top).Add<FullRow>();
    Element watch = FacedButton(popup.Video.Button, Theme::Blue, {Icon("icons/video")}).Name("Video");
    // The video's card comes first, with rank 0, and is not hidden, so at least one card is on
    // show even without prices.
    cards.With(PriceCard(icon, 0, popup.Video, watch.With(Finger(popup.Video))));
    // The rank is raised before use, so the five cards are named Buy1 to Buy5. They start hidden,
    // and Init shows those that have a price: two prices make three visible cards with the
    // video's, a full row.
    for (int rank = 0; EnergyCardPanel & card : popup.Cards) {
        ++rank;
        cards.With(
            PriceCard(icon, rank, card, GemsButton(card).Name(fmt::format("Buy{}", rank))).Hidden().Bind(card.Root));
    }
    // The padding is added on both sides so that the inner width remains CardsWidth, which FullRow
    // counts on.
    ui.Modal(Window("More energy", popup.CloseButtons, cards, CardsWidth + 2 * Theme::DialogPadding));
}

void LayOut(GetMoreSoftPopup& popup, Ui ui) {
    ui.Dialog("More coins", popup.CloseButtons, TwoWays("icons/coin", popup._forGems, popup.Video));
}

void LayOut(GetMoreHardPanel& popup, Ui ui) {
    // There is no gems button here, so the video's reward takes the showcase and its button has a
    // fixed word.
    ui.Dialog("Free gems", popup.CloseButtons,
              Column(Showcase("icons/gem", popup.Video.CountText), WatchButton(popup.Video, "Watch")));
}

void LayOut(WaterMessagePopup& popup, Ui ui) {
    ui.Dialog("Out of water", popup.CloseButtons,
              TwoWays("icons/water", popup._forGems, popup.Video)
                  .With(Body("Or merge stickers to find more!"),
                        PlainButton(popup._playButton, "Play", Theme::Yellow)
                            .With(Pointing(Part<TutorialFinger>(popup._playFinger)))));
}

} // namespace game
