/*
 * Builds the node trees of a waiting tile and of the whole sticking panel, and records the clips
 * that move them. Each `LayOut` makes its tree with `Become`, which also fills the references
 * bound along the way; what follows relies on those references, so the order matters. For the
 * panel, the hint controller is built on the bound `boosters` node, the finger is handed to the
 * tutorial, and the opening and closing slides are recorded for the bound `_stickersPanel`.
 */
#include "engine/base/Screen.h"
#include "engine/motion/ClipPlayer.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/common/widgets/SmoothHorizontalLayout.h"
#include "game/stickerbook/boosters/BookBoosterViews.h"
#include "game/stickerbook/boosters/StickingHintController.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"
#include "game/stickerbook/tutorial/StickerBookTutorial.h"

namespace game {

using namespace kit;

namespace {

constexpr Vec2 TileSize{192, 236};
constexpr float TileSpacing = 14;
constexpr float TrayHeight = 370;
// The tray reaches this far below the safe area, and slides this far to be out of sight with all that is on it.
constexpr float Skirt = 400;
// The tray's top edge stands 370 above the foot of the safe area, so here it lies 530 below it;
// the surplus is for the boosters, which rise above that edge.
constexpr float Away = -900;

// The row grows with its tiles, and that width is what there is to scroll. The caller gets both
// the row, to add tiles to, and the scroll view around it.
Element Tiles(Ref<SceneNode>& holder, Ref<ScrollView>& scroll) {
    Element row = Element("Tiles")
                      .Height(TileSize.y)
                      .Bind(holder)
                      .Set<SizeFitter>([](SizeFitter& fitter) { fitter.FitWidth = true; })
                      .Set<SmoothHorizontalLayout>([](SmoothHorizontalLayout& layout) {
                          // Tiles line up from the left margin, so a short row does not drift to
                          // the middle.
                          layout.AlignToCenter = false;
                          layout.Spacing = TileSpacing;
                          layout.Offset.x = Theme::ScreenMargin;
                      });
    Element bar = Picture("ui/pill")
                      .Tint(Theme::Well)
                      .Height(14)
                      .Dock(Anchor::Bottom, {Theme::ScreenMargin, 2})
                      .With(Picture("ui/pill").Name("Thumb").Tint(Theme::Purple.Face).Stretch());
    // The thumb is looked up by its path, so the names `Bar` and `Thumb` must stay in step with
    // it. The view is 236 + 48 = 284 high; set 68 below the tray's top it ends at 352, inside the
    // 370 that show.
    return Scroll(LineLayout::Row, scroll, row)
        .With(bar.Name("Bar"))
        .Height(TileSize.y + 48)
        .Set<ScrollView>([](ScrollView& view) { view.Thumb = RectOf(*view.Node().FindChild("Bar/Thumb")); });
}

} // namespace

// A row of n tiles has n - 1 gaps, so one gap is added to the usable width and each tile then
// costs 192 + 14 = 206. With 1000 usable pixels, 1014 / 206 is cut down to 4; four tiles take 810,
// while five would need 1016.
const std::size_t StickingPanelUI::TilesInView =
    static_cast<std::size_t>((Screen::Width - 2 * Theme::ScreenMargin + TileSpacing) / (TileSize.x + TileSpacing));

// The boosters stand on the tray's top edge, and rise above it.
const float StickingPanelUI::Reach = TrayHeight + BookBoosterButtonView::Rise + BookBoosterButtonView::Side / 2;

void LayOut(PlacedStickerUI& tile, Ui ui) {
    ui.Become(
        Picture("ui/well")
            .Size(TileSize.x, TileSize.y)
            .Solid()
            .Add<ClipPlayer>(tile._animation)
            .With(
                Icon(tile._iconStickerImage, TileSize.x).At(Anchor::Center, {0, 6}),
                Picture("ui/circle")
                    .Tint(Theme::Ink)
                    .Size(66)
                    .At(Anchor::BottomRight, {-32, 32})
                    .Bind(tile._indexStickerPanel)
                    .With(Text(tile._indexStickerText, Theme::OnPaper(Theme::CaptionText, Color::White())).Stretch())));
    // Anchored to the left edge, so that the row can place a tile by its distance from there.
    RectOf(tile).SetAnchors(Anchor::Left, Anchor::Left);
    tile._animation->Add("Appear", 0.3f).Scale(tile, {{0, 0}, {0.3f, 1, Ease::OutBack}});
}

void LayOut(StickingPanelUI& panel, Ui ui, Ui popups) {
    Ref<SceneNode> boosters;
    Ref<TutorialFinger> tutorialFinger;
    Element header = Picture({"ui/button-purple", panel._headerImage})
                         .Size(400, 104)
                         .At(Anchor::Top, {0, 4})
                         .With(Heading(panel._placedStickerText).Stretch({Theme::Gap, 0, Theme::Gap, Theme::Lip}),
                               Icon("icons/star").At(Anchor::TopLeft, {6, -16}).Bind(panel._goldIcon));
    // The height is 370 + 400 = 770 and the lower edge hangs 400 below the safe area, which leaves
    // 370 above its foot. The `boosters` node is a line without height on the tray's top edge, and
    // as the tray's child it slides along.
    Element tray = Picture({"ui/tray", panel._backgroundImage})
                       .Solid()
                       .Height(TrayHeight + Skirt)
                       .Dock(Anchor::Bottom, {0, 0, 0, -Skirt})
                       .With(Tiles(panel._stickerHolder, panel._stickersScrollbar).Dock(Anchor::Top, {0, 68}), header,
                             Stack().Height(0).Dock(Anchor::Top).Bind(boosters));
    // The play button is a sibling of `_stickersPanel`, so it stays put when the tray slides away,
    // and its finger is hidden and shown with it. The tutorial stands outside the safe area
    // because `ShowFingerAt` measures from the middle of the full screen.
    ui.Become(Stack(Stack(Stack(tray).Stretch().Bind(panel._stickersPanel),
                          PlainButton(panel._buttonPlay, "PLAY")
                              .At(Anchor::Bottom, {0, 220})
                              .Hidden()
                              .Add<Entrance>()
                              .With(Part<TutorialFinger>(tutorialFinger).At(Anchor::BottomRight, {-30, 30}).Hidden()))
                        .Stretch()
                        .Add<SafeArea>(),
                    Part<StickerBookTutorial>(panel._stickerBookTutorial))
                  .Stretch()
                  .Add<ClipPlayer>(panel._stickersPanelAnimation));
    panel._stickingHintController = StickingHintController::Build(ui, *boosters, popups);
    panel._stickerBookTutorial->_tutorialButtonFinger = tutorialFinger;

    panel._stickersPanelAnimation->Add("StickingPanelAnimationOpen", 0.4f)
        .MoveY(panel._stickersPanel, {{0, Away}, {0.4f, 0, Ease::OutCubic}});
    // `InBack` lifts the tray a little before it drops; the skirt keeps the lower edge from coming
    // into view.
    panel._stickersPanelAnimation->Add("StickingPanelAnimationClose", 0.4f)
        .MoveY(panel._stickersPanel, {{0, 0}, {0.4f, Away, Ease::InBack}})
        .Shown(panel._stickersPanel, 0, 0.4f);
}

} // namespace game
