/*
 * Builds the node trees of the scene event's views: entry button, reward cell, pass row, pass
 * window and side panel. Each LayOut is a friend of its view and binds the nodes, buttons and
 * labels it makes to the private fields that the view's own code later writes, so it has to run
 * before the view's Init. It sets only the starting look; the views switch the bound parts on and
 * off afterwards. The pass rows and the track beside them are built apart from each other and line
 * up only because they share the same sizes and gaps.
 */
#include "engine/base/Screen.h"
#include "engine/ui/Slider.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/Sizers.h"
#include "game/events/scene/SceneEventViews.h"

namespace game {

using namespace kit;

namespace {

// Sets the height of a row and, through it, that of the cells and the spacing of the track, so a
// change here moves all three together.
constexpr float RowHeight = 200;
constexpr float CellWidth = 300;
constexpr float NumberSide = 100;

// Has to hold a whole row: 100 for the number and twice 300 for the cells make 700, which leaves
// 60 for the two gaps between them.
constexpr float ScrollWidth = 760;
constexpr float TrackWidth = 40;

/// The pass's track: a groove down the column of the rows' numbers, from the first number to the last, with half a row
/// more at either end so that the fill covers whole rows.
Element Track(Ref<Slider>& slider, Ref<VerticalSliderUpdateView>& updater) {
    // The distance from one number's centre to the next: a row and the gap below it. The gap has
    // to be the one used by the column of rows in the pass window.
    constexpr float Spacing = RowHeight + Theme::SmallGap;
    constexpr float RowWidth = NumberSide + 2 * (CellWidth + Theme::SmallGap);
    // Takes the row as centred in the scroll width. With a gap of 10 the row is 720 wide, its left
    // margin is 20, and the number's centre lies at 70.
    constexpr float NumberCentre = (ScrollWidth - RowWidth) / 2 + NumberSide / 2;
    constexpr float Rim = 6;
    // The negative insets push the groove half a spacing past the track at both ends, so a fill of
    // n rows ends midway between row n and the next one. The rim keeps the groove visible around
    // the fill.
    Element groove =
        Picture("ui/pill")
            .Name("Groove")
            .Tint(Theme::Groove)
            .Stretch({0, -Spacing / 2, 0, -Spacing / 2})
            .With(Stack(Picture("ui/bar-fill-green").Name("Fill").Stretch()).Name("Inside").Stretch({Rim}));
    // The offsets put the track's middle on the column of numbers and its top at the centre of the
    // first one. No height is given here: the updater gets the spacing below, and SetupRewards
    // passes it the number of gaps, 13 for 14 rows.
    return Element("Track")
        .Width(TrackWidth)
        .Pin(Anchor::TopLeft, {NumberCentre - TrackWidth / 2, -RowHeight / 2})
        .With(groove)
        .Set<Slider>([&slider](Slider& track) {
            // The track only displays progress, so it must not react to a finger that scrolls the
            // rows.
            track.TakesTouches = false;
            track.Axis = 1;
            // Rows are numbered downwards, so the fill has to grow from the top.
            track.Reversed = true;
            // This path is made of the names given above; renaming one of those nodes breaks the
            // lookup.
            track.Fill = RectOf(*track.Node().FindChild("Groove/Inside/Fill"));
            slider = track;
        })
        .Set<VerticalSliderUpdateView>([&slider, &updater](VerticalSliderUpdateView& view) {
            // Reads the reference that the Slider step fills, so the two steps have to stay in
            // this order.
            view.Slider = slider;
            view.SliderSpacing = Spacing;
            updater = view;
        });
}

} // namespace

void LayOut(SceneEventEnterButton& button, Ui ui) {
    // The bar is bound as the unlocked panel and the icon below as the active one, so Lock hides
    // both and leaves the padlock on the bare tile.
    Element progress = ProgressBar(button._progressSlider, button._progressText, "ui/bar-fill-green")
                           .Size(Theme::SideButtonSize, 44)
                           .At(Anchor::Bottom, {0, 10})
                           .Bind(button._unlockedPanel);
    Element face =
        Picture("ui/tile").With(Icon("icons/scene-event").Stretch({6, 34, 6, 4}).Bind(button._activePanel), progress,
                                Icon("icons/lock", 64).At(Anchor::Center).Hidden().Bind(button._lockedPanel),
                                Badge().Hidden().Bind(button._actionBubble));
    Element tile = Pressable(button._button, std::move(face)).Name("Scene event").Size(Theme::SideButtonSize);
    // A copy of the theme's style with wrapping on, because the text is held to the width of the
    // tile.
    TextStyle wait = Theme::OnColor(Theme::SmallText);
    wait.Wrap = true;
    ui.Become(Column(tile, Text(button._waitText, wait).Width(Theme::SideButtonSize),
                     Hand().At(Anchor::Center, {-10, -40}).Hidden().Bind(button._finger))
                  .Name("SceneEventEnterButton")
                  .Width(Theme::SideButtonSize));
}

void LayOut(BattlePassRewardButton& cell, Ui ui) {
    // Icon and count share one node, so that SetState can scale the whole reward at once.
    Element reward = Stack(Icon({"icons/event-energy", cell._icon}, 110).At(Anchor::Left, {70, 0}),
                           Heading(cell._count, Theme::BodyText).At(Anchor::Right, {-70, 0}))
                         .Stretch()
                         .Bind(cell._resource);
    // The tick comes after the wash, so that it lies over the dimmed reward instead of under it; a
    // claimed cell shows both. All four marks stay hidden until SetState picks among them.
    Element face = Picture("ui/well").With(
        reward, Icon("icons/lock", 56).At(Anchor::TopRight, {-20, -20}).Hidden().Bind(cell._lockImage),
        Wash(Theme::Shadow).Hidden().Bind(cell._blockingImage),
        Icon("icons/goal-complete", 72).At(Anchor::Center).Hidden().Bind(cell._claimedImage),
        Badge("!", Theme::Green).Hidden().Bind(cell._claimImage));
    ui.Become(Stack(Pressable(cell.ClaimButton, std::move(face)).Name("Claim").Stretch())
                  .Size(CellWidth, RowHeight - Theme::SmallGap));
}

void LayOut(PassLevelView& row, Ui ui) {
    Element number = Picture("ui/round-purple")
                         .Size(NumberSide)
                         .With(Heading(row._levelNumber, Theme::BodyText, Theme::Purple.Lip).Stretch({0, 0, 0, 8}));
    // Number, free cell, paid cell: Track works out the number's centre from this order and these
    // gaps, and the captions in the pass window follow it too.
    ui.Become(Row(number, Part(Slot(row._freeReward)), Part(Slot(row._paidReward)))
                  .Name("PassLevelView")
                  .Gap(Theme::SmallGap)
                  .Height(RowHeight));
}

void LayOut(EventBattlePassUI& window, Ui ui) {
    // Only the template is made here; SetupRewards creates the rows from it when they are needed.
    window._rowTemplate = TemplateOf<PassLevelView>();
    // The progress bar and the closing line share a column, and SetupEvent shows one or the other.
    Element header = Row(Picture({"icons/scene-event", window._levelIcon}).Size(150),
                         Column(Text(window._headerText, Theme::OnPaper(Theme::BodyText)),
                                Row(Heading("Level"), Heading(window._currentLevelText)).Gap(Theme::SmallGap),
                                ProgressBar(window._levelProgressSlider, window._levelProgressText, "ui/bar-fill-green")
                                    .Bind(window._progressPanel),
                                Heading("All rewards reached!").Hidden().Bind(window._completedPanel))
                             .Gap(Theme::SmallGap)
                             .FillWidth())
                         .Gap(Theme::Gap);
    // This gap has to equal the one in Track's spacing. If it were 2 larger, the last of 14 rows
    // would lie 26 away from its place on the track.
    Element rows =
        Column(Track(window._trackSlider, window._trackUpdater)).Gap(Theme::SmallGap).Bind(window._scrollContent);
    ui.Dialog("Event pass", window.CloseButtons,
              Column(header, Row(Caption("Free"), Caption("Bonus")).Gap(Theme::Gap),
                     Scroll(LineLayout::Column, window._scroll, rows).Size(ScrollWidth, 820),
                     TimerTag(window._timerText),
                     Hand().At(Anchor::Top, {-60, -560}).Hidden().Bind(window._getRewardTutorial)));
}

// Its two buttons stand one above the other, to leave room for the rest beside them.
const Vec2 MapEventBattlePassPanel::Size{Screen::Width - 2 * (Theme::SideColumnsWidth + Theme::SmallGap),
                                         2 * Theme::IconButtonSize + Theme::SmallGap + 2 * Theme::Gap};

void LayOut(MapEventBattlePassPanel& panel, Ui ui) {
    Element level = Row(Picture({"icons/battle-pass", panel._levelImage}).Size(56), Heading("Level", Theme::BodyText),
                        Heading(panel._currentLevelText, Theme::BodyText))
                        .Gap(Theme::SmallGap);
    // The level line sits inside the progress panel, so both vanish when the pass is completed and
    // only the closing line and the timer remain.
    Element progress = Column(level, ProgressBar(panel._progressSlider, panel._progressText, "ui/bar-fill-green"))
                           .Gap(Theme::SmallGap)
                           .FillWidth()
                           .Bind(panel._progressPanel);
    // Each button shares a box of fixed size with its badge and hand, so showing a mark does not
    // shift the other button.
    Element buttons = Column(Stack(IconButton(panel._stickItButton, "icons/levels").Name("Stick it"),
                                   Badge().Bind(panel._stickerBookIndicator),
                                   Hand().At(Anchor::Center, {20, -30}).Hidden().Bind(panel._stickItFinger))
                                 .Size(Theme::IconButtonSize),
                             Stack(IconButton(panel._passButton, "icons/battle-pass").Name("Pass"),
                                   Badge().Bind(panel._passIndicator),
                                   Hand().At(Anchor::Center, {20, -30}).Hidden().Bind(panel._passFinger))
                                 .Size(Theme::IconButtonSize))
                          .Gap(Theme::SmallGap);
    // The left column takes the width that the buttons leave. The insets above and below are the
    // two gaps counted in the panel's Size, so the buttons and the gap between them fill the
    // height exactly.
    Element body =
        Row(Column(progress, Heading("All rewards reached!", Theme::CaptionText).Hidden().Bind(panel._completePanel),
                   TimerTag(panel._timerText))
                .Gap(Theme::SmallGap)
                .FillWidth(),
            buttons)
            .Gap(Theme::SmallGap)
            .Stretch({Theme::SmallGap, Theme::Gap, Theme::SmallGap, Theme::Gap});
    ui.Become(Paper()
                  .Name("MapEventBattlePassPanel")
                  .Size(MapEventBattlePassPanel::Size.x, MapEventBattlePassPanel::Size.y)
                  .With(body));
}

} // namespace game
