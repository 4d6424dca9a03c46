/*
 * Builds the widget trees of the album catalog and fills in the references its views work with.
 * Each LayOut describes a tree of elements, binding fields on the way, and Become turns the given
 * node into it. Small parts are nested in larger ones through Part, up to the whole catalog
 * screen, which stacks the set list and the single-set view. References that cross from one part
 * to another are wired after Become.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/collections/catalog/CatalogParts.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/common/widgets/RewardViews.h"

namespace game {

using namespace kit;

namespace {

// Used both for the button itself and for the cells of the catalog's grid, so the two cannot drift
// apart.
constexpr Vec2 SetButtonSize{300, 330};
constexpr int SetColumns = 3;
constexpr int Chests = 3;
// The hint grid is three wide, so six cells make two rows. This is also the most items a hint can
// show.
constexpr int HintCells = 6;
constexpr int GrandPrizeCells = 5;
/// How far above the claim button the centre of its reward bubble sits.
constexpr float ClaimHintRise = 95;

} // namespace

void LayOut(SetButton& button, Ui ui) {
    // Both bar sprites are stored on the button, so its fill can be switched without another
    // lookup by name.
    button._defaultSprite = Sprite::Named("ui/bar-fill");
    button._completeSprite = Sprite::Named("ui/bar-fill-green");
    Ref<Slider> bar;
    // The paper is 20 shorter than the button, 310 of 330, while the ribbon is 20 wider, 320
    // against 300, and so sticks out by 10 on either side. The ribbon and the bar each have their
    // own canvas group and can fade separately; the group on the root fades the whole button.
    Element art = Picture("ui/paper")
                      .Size(SetButtonSize.x, SetButtonSize.y - 20)
                      .With(Picture({Sprite(), button._icon})
                                .Stretch({16, 110, 16, 16 + Theme::Lip})
                                .Set<Image>([](Image& picture) { picture.PreserveAspect = false; }),
                            Icon({Sprite(), button._iconTop}, 150).At(Anchor::Center, {0, 50}),
                            Stack(Picture({"ui/ribbon", button._ribbon}).Stretch(),
                                  Heading(button._name, Theme::CaptionText).Stretch({20, 0, 20, 14}))
                                .Size(SetButtonSize.x + 20, 96)
                                .At(Anchor::Bottom, {0, 112})
                                .Add<CanvasGroup>(button._nameGroup),
                            Stack(ProgressBar(bar, button._progressText).Width(SetButtonSize.x - 50))
                                .Size(SetButtonSize.x - 50, Theme::BarHeight)
                                .At(Anchor::Bottom, {0, 36})
                                .Add<CanvasGroup>(button._progressGroup),
                            Badge(button._newCount).Bind(button._newPanel));
    ui.Become(
        Stack(Pressable(button._customButton, Stack(art).Stretch().Bind(button._mainContent)).Stretch().Name("Set"))
            .Size(SetButtonSize.x, SetButtonSize.y)
            .Add<CanvasGroup>(button._globalGroup));
    // Read after Become, when the slider and its fill exist. The image of the fill is kept so that
    // its sprite can be swapped.
    button._progress = bar;
    button._progressFillImage = bar->Fill->Node().Get<Image>();
}

void LayOut(HintItemView& view, Ui ui) {
    ui.Become(Row(Icon({Sprite(), view._icon}, 70), Text(view._count, Theme::OnPaper(Theme::CaptionText))));
}

void LayOut(HintPanel& panel, Ui ui) {
    // Each pass of the loop adds one view to the panel's list, so the list order is the reading
    // order of the grid.
    Element grid = Grid(3, {150, 90}).Bind(panel._grid);
    for (int i = 0; i < HintCells; ++i)
        grid.With(Part<HintItemView>(panel._hintItemViews));
    ui.Become(Speech().Pad(panel._padding).With(grid));
    // Found by name in the finished tree and dereferenced at once: the speech bubble must contain
    // a child called Tail.
    panel._tail = *ui.Node().FindChild("Tail");
}

void LayOut(SetPanelRewardView& view, Ui ui) {
    // The rays come first and so lie behind the icon. They are outside the bound view, which holds
    // only the icon and its lock, so either can be hidden or animated without the other.
    Element face = Stack(Rays(220, Theme::Yellow.Face).Bind(view._rays),
                         Stack(Icon({Sprite(), view._icon}, 110),
                               Icon("icons/lock", 56).At(Anchor::BottomRight, {-6, 6}).Bind(view._lock))
                             .Size(120)
                             .Bind(view._view));
    ui.Become(Pressable(view.Button, face).Size(130).Name("Chest"));
}

void LayOut(CatalogTopPanel& panel, Ui ui) {
    panel._defaultChestSprite = Sprite::Named("album/chest");
    panel._lastChestSprite = Sprite::Named("album/chest-last");
    // All chests start on the same centre point of the strip; nothing in this layout spreads them
    // out.
    Element strip = Stack().Height(150).FillWidth().Bind(panel._rewardsParent);
    for (int i = 0; i < Chests; ++i)
        strip.With(Part<SetPanelRewardView>(panel._rewards).At(Anchor::Center));
    // The hint of a chest lies over what is below the header, next to the chest.
    ui.Become(Column(ProgressBar(panel._progress, panel._progressText).FillWidth(), strip,
                     Part<HintPanel>(panel._hintPanel).Pin(Anchor::Top).Hidden())
                  .Width(760));
}

void LayOut(CatalogView& view, Ui ui) {
    // Built ahead of the header because the header takes it in as one of its rows.
    Element grand = Row().Gap(Theme::SmallGap);
    for (int i = 0; i < GrandPrizeCells; ++i)
        grand.With(Part<RewardItemView>(view._rewardItemViews));
    Element header =
        Column(Ribbon("Album"),
               Paper()
                   .Pad({Theme::DialogPadding, Theme::Gap, Theme::DialogPadding, Theme::Gap + Theme::Lip})
                   .Gap(Theme::SmallGap)
                   .With(Row(Icon("icons/album", 90), ProgressBar(view._sliderTotalProgress, view._totalProgressText)),
                         Caption("Fill the album for the grand prize"), grand,
                         PlainButton(view._claimGrandButton, "Claim", Theme::Yellow).Name("Claim Grand Prize")))
            .Width(Theme::DialogWidth)
            .Add<CanvasGroup>(view._topPanelGroup)
            .Bind(view._topPanel);
    // The grid starts empty and is bound so that set buttons can be added to it. The scroll area
    // takes the height that the header and the tools leave over.
    Element sets =
        Scroll(LineLayout::Column, {},
               Grid(SetColumns, SetButtonSize).Gap(Theme::SmallGap).Pad(Theme::SmallGap).Bind(view._setsParrent))
            .FillWidth()
            .FillHeight();
    // The spacer takes up the free width and pushes the two buttons to opposite ends.
    Element tools = Row(RoundButton(view._infoButton, "ui/info", Theme::Blue).Name("Info"), Spacer(),
                        IconButton(view._recycleButton, "icons/collection-stars", Theme::Purple).Name("Recycle"));
    Element catalog =
        Column(header, sets, tools).Gap(Theme::Gap).Stretch({Theme::ScreenMargin, 40, Theme::ScreenMargin, 40});

    // Pinned to the top rather than placed in a column, with its own canvas group, so it can be
    // moved and faded apart from the rest of the set view.
    Element setHeader =
        Paper()
            .Pad({Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap + Theme::Lip})
            .Gap(Theme::SmallGap)
            .With(Row(Stack(Picture({Sprite(), view._setIconBack}).Size(150).Tint(Color::White().WithAlpha(0.6f)),
                            Icon({Sprite(), view._setIcon}, 130))
                          .Size(150),
                      Heading(view._setName, Theme::TitleText).FillWidth()),
                  Part<CatalogTopPanel>(view._catalogTopPanel))
            .Width(Theme::DialogWidth)
            .Pin(Anchor::Top, {0, -150})
            .Add<CanvasGroup>(view._setViewTopPanelGroup)
            .Bind(view._setViewTopPanel);
    // A local, since the view has no field for it; it is passed on to the top panel at the end.
    Ref<CanvasGroup> claimGroup;
    Element claim = PlainButton(view._claimRewardsButton, "Claim", Theme::Yellow).Add<CanvasGroup>(claimGroup);
    // Claim and Back share one spot, with Back stacked on top, so showing both would cover Claim.
    // The reward bubble belongs to the claim part and disappears with it.
    Element bottom = Stack(Stack(claim, Part<HintPanel>(view._hintPanel).At(Anchor::Top, {0, ClaimHintRise}))
                               .Size(Theme::ButtonWidth, Theme::ButtonHeight)
                               .Bind(view._claimRewardsView),
                           PlainButton(view._backSetViewing, "Back", Theme::Blue))
                         .Size(Theme::ButtonWidth, Theme::ButtonHeight)
                         .At(Anchor::Bottom, {0, 120});
    Element setView = Stack(setHeader, bottom).Stretch().Bind(view._setViewing);

    // Lies outside both the catalog and the set view, so hiding either of them leaves the close
    // button in place.
    Element exit = Stack(CloseButton(view.CloseButtons))
                       .Size(Theme::IconButtonSize)
                       .Pin(Anchor::TopRight, {-Theme::ScreenMargin, -Theme::ScreenMargin})
                       .Add<CanvasGroup>(view._exitButtonCanvasGroup);
    // The wallpaper is outside the safe area and fills the screen to its edges, while the
    // catalog's content stays within it. The second layer is drawn over the first, and the fingers
    // come last so that they point from above everything else; they start hidden.
    ui.Become(Stack(Stack(Wallpaper(Theme::Purple.Face, Theme::Purple.Lip), Stack(catalog).Stretch().Add<SafeArea>())
                        .Stretch()
                        .Bind(view._setCatalog),
                    Stack(setView, exit, Part<TutorialFinger>(view._tutorialSetFinger).Hidden(),
                          Part<TutorialFinger>(view._tutorialClaimFinger).Hidden(),
                          Part<TutorialFinger>(view._tutorialCloseSetFinger).At(Anchor::Bottom, {60, 100}).Hidden(),
                          Part<TutorialFinger>(view._tutorialCloseFinger).Pin(Anchor::TopRight, {-40, -110}).Hidden())
                        .Stretch()
                        .Add<SafeArea>())
                  .Stretch());
    // The list has its entry from the close button built above; front on an empty list would be
    // undefined.
    view._exitButton = view.CloseButtons.front();
    // The top panel is given the claim controls, which sit at the bottom of the screen and outside
    // its own tree. Its claim hint is the bubble over that button, separate from the hint it lays
    // out itself for the chests.
    view._catalogTopPanel->_claimButton = view._claimRewardsButton;
    view._catalogTopPanel->_claimButtonGroup = claimGroup;
    view._catalogTopPanel->_claimHint = view._hintPanel;
}

} // namespace game
