/*
 * Builds the node trees of the puzzle event's views: a piece, a reward row, the completion panel,
 * the offer window and the HUD button. Each function takes a view and the place to build it in,
 * and binds the nodes it makes to the view's public fields, which is how the view's own code
 * reaches them later. Parts that depend on progress start hidden, and no level or price data is
 * read here.
 */
#include "game/common/kit/Kit.h"
#include "game/common/widgets/RewardViews.h"
#include "game/events/puzzle/PuzzleViews.h"

namespace game {

using namespace kit;

namespace {

constexpr float PictureSide = 780;
// The window's own rows take 3 * 144 = 432 units of width before gaps.
constexpr float RowWidth = 144;
constexpr float RowHeight = 132;
/// The window's own rows; a configuration with more pictures makes the rest from the template.
constexpr int OwnRows = 3;
constexpr float BadgeSize = 84;

} // namespace

void LayOut(PuzzleUIView& view, Ui ui) {
    Element badge = Stack(Picture("ui/round-yellow").Stretch(), Icon("icons/puzzle-item", 40).At(Anchor::Top, {0, -8}),
                          Heading("", Theme::SmallText).At(Anchor::Bottom, {0, 6}))
                        .Name("Price")
                        .Size(BadgeSize)
                        .At(Anchor::Center)
                        .Hidden()
                        .Then([&view](SceneNode& node) {
                            // The callback holds the view by reference, so the view has to be
                            // alive when the node is made.
                            auto& price = node.Add<PuzzlePiecePriceView>();
                            price.PuzzleRect = node;
                            // The price text is found by its type, so the heading must stay in the
                            // badge, and a second label there could be picked instead.
                            price.Cost = *node.FindInChildren<Label>();
                            view.Price = price;
                        });
    // One picture fills both fields: Image for the sprite and ImageTransform for its node. The
    // badge is a sibling, so hiding the picture leaves the price alone.
    ui.Become(Stack(Picture(Sprite()).Stretch().Hidden().Bind(view.Image).Bind(view.ImageTransform), badge)
                  .Name("PuzzleUIView")
                  .Stretch());
}

void LayOut(PuzzleRewardView& row, Ui ui) {
    // The rays are 132 * 1.3 = 171.6 across, so they reach past the edges of the 144 by 132 tile.
    Element face = Picture("ui/tile").With(Rays(RowHeight * 1.3f, Theme::Yellow.Face).Hidden().Bind(row.Ready),
                                           Icon("icons/puzzle-item", 64).At(Anchor::Top, {0, -46}),
                                           Text(row.Text, Theme::OnPaper(Theme::SmallText)).At(Anchor::Bottom, {0, 30}),
                                           Wash(Theme::Shadow).Hidden().Bind(row.Shadow),
                                           Icon("icons/goal-complete", 72).At(Anchor::Center).Hidden().Bind(row.Done));
    // The hand stands beside the pressable face and not inside it, so it is shown and hidden apart
    // from the button.
    ui.Become(Stack(Pressable(row.ClaimButton, std::move(face)).Name("PuzzleReward").Stretch(),
                    Hand().At(Anchor::Center, {16, -36}).Hidden().Bind(row.Finger))
                  .Size(RowWidth, RowHeight));
}

void LayOut(PuzzleUICompletePanel& panel, Ui ui) {
    panel.CellTemplate = TemplateOf<NumberAnimatorRewardItemView>();
    Element cells = Row().Gap(Theme::Gap).Align(Anchor::Center).Bind(panel.CellsParent);
    for (int i = 0; i < 2; ++i)
        cells.With(Part(Slot(panel.Cells)));
    // Unlike the offer window, this dialog is given no close buttons: it offers the video button
    // and the collect button.
    ui.Dialog(
        "Puzzle complete!",
        Column(
            Stack(Picture("ui/well").Stretch(), Picture(Sprite()).Stretch({18}).Bind(panel.FinalImage)).Size(620),
            Caption("The whole picture is yours. Collect its reward:"), cells,
            Stack(Heading("Doubled!", Theme::TitleText, Theme::Green.Lip)).Hidden().Bind(panel.DoubledText),
            Row(VideoButton(panel.DoubleButton, "x2").Width(360), PlainButton(panel.ExitButton, "Collect").Width(360))
                .Gap(Theme::Gap))
            .Gap(Theme::Gap)
            .Align(Anchor::Center));
}

void LayOut(PuzzleOfferPopup& popup, Ui ui) {
    popup.RewardTemplate = TemplateOf<PuzzleRewardView>();
    Element rows = Row().Gap(Theme::SmallGap).Align(Anchor::Center).Bind(popup.RewardsParent);
    for (int i = 0; i < OwnRows; ++i)
        rows.With(Part(Slot(popup.RewardViews)));
    // The inner stack is left empty as the parent for pictures added later.
    Element picture =
        Stack(Picture("ui/well").Stretch(), Stack().Stretch({20}).Bind(popup.PicturesParent)).Size(PictureSide);
    Element items = Amount("icons/puzzle-item", popup.PuzzleItemCount, Theme::OnPaper(Theme::TitleText))
                        .Bind(popup.PuzzleItemPanel);
    // The button reads "Loading..." until a price is written to PriceText. BuyPanel covers the
    // amount and the button, so both hide together.
    Element buy = Row(Amount("icons/puzzle-item", popup.BuyAmountText),
                      PlainButton(popup.BuyButton, {"Loading...", popup.PriceText}).Name("Buy").Width(300))
                      .Gap(Theme::SmallGap)
                      .Align(Anchor::Center)
                      .Bind(popup.BuyPanel);
    ui.Dialog("Puzzle", popup.CloseButtons,
              Column(TimerTag(popup.TimerText), picture, Row(items, Spacer(), buy).Width(PictureSide), rows)
                  .Gap(Theme::Gap)
                  .Align(Anchor::Center));
}

void LayOut(PuzzleOfferButton& button, Ui ui) {
    // The root node is the one animated, so the button and its claim mark move as one.
    button.Animation = ui.Node();
    // The mark lies over the usual button and does not replace it: ClaimLook gets a node here and
    // DefaultLook gets none. It starts hidden, in step with the button's initial _claimShown of
    // false.
    Element claim = Stack(Rays(Theme::SideButtonSize * 1.5f, Theme::Yellow.Face), Badge("!", Theme::Green))
                        .Stretch()
                        .Hidden()
                        .Bind(button.ClaimLook);
    ui.Become(Stack(SideButton(button.Button, "icons/puzzle-item", TimerTag(button.TimerText)).Name("Puzzle").Stretch(),
                    claim)
                  .Size(Theme::SideButtonSize));
}

} // namespace game
