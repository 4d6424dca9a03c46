/*
 * Builds the node trees of the pack scene, of its pack and of its screen layer, and fills in the
 * references that their components work with. The scene's layout places the other two as parts,
 * with the screen layer last so that it lies over the pack and the stickers. Resting places chosen
 * here are the ones that the animations start from or return to, so moving a node can also shift a
 * motion.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "game/board/effects/MergeParticleGraphic.h"
#include "game/collections/packscene/OpenPackSceneUI.h"
#include "game/collections/packscene/PackModel.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

namespace {

constexpr Vec2 PackSize{560, 784};
/// The board's burst, sized for a sticker of the pack.
constexpr float BurstPixelsPerUnit = 120;
/// The strip that tears off is this share of the pack's height.
constexpr float TopShare = 0.16f;

// The prompts share one spot, so they rely on OpenPackSceneUI to show one at a time. They start
// hidden, and the group is what it fades and scales.
Element Prompt(const char* words, Ref<CanvasGroup>& group) {
    return Stack(Heading(words, Theme::TitleText, Theme::Purple.Lip))
        .Size(900, 120)
        .At(Anchor::Bottom, {0, 180})
        .Add<CanvasGroup>(group)
        .Hidden();
}

} // namespace

void LayOut(OpenPackSceneUI& ui, Ui layout) {
    // Comes first in the stack, so that the video button lies over it and can take its own taps.
    // It also stays outside the safe areas, so that taps at the very edge of the screen count.
    Element tap = Element("Tap").Stretch().Add<Button>(ui._button).Set<Button>([](Button& button) {
        button.GreyWhenLocked = false;
    });
    // The counter's icon hangs over its left end.
    constexpr float IconOverhang = 60;
    Element stars = Counter({Sprite(), ui._starsIcon}, ui._starsCounter)
                        .Pin(Anchor::TopLeft, {Theme::ScreenMargin + IconOverhang, -Theme::ScreenMargin});
    // The stars reference is bound to the stretched layer around the counter, so icon and number
    // appear and vanish together. The video button sits 200 higher than the prompts, because the
    // offer and the continue prompt are on screen at the same time.
    layout.Become(
        Stack(tap, Stack(stars).Stretch().Add<SafeArea>().Bind(ui._starsPanel).Hidden(),
              Stack(Prompt("Tap to open", ui.TapToOpen), Prompt("Tap for the next sticker", ui.TapToGetReward),
                    Prompt("Tap to continue", ui.TapToContinue),
                    VideoButton(ui._rvButton, "Free pack").Name("Free Pack").At(Anchor::Bottom, {0, 380}).Hidden())
                  .Stretch()
                  .Add<SafeArea>())
            .Stretch());
}

void LayOut(PackModel& model, Ui ui) {
    // The same share cuts both the picture and the sizes below, so the front looks whole until it
    // tears: the strip shows v from 0.84 to 1 on 784 * 0.16 = about 125 pixels, and the lower
    // sheet shows the rest on about 659.
    const Rect top{{0, 1 - TopShare}, {1, 1}};
    const Rect body{{0, 0}, {1, 1 - TopShare}};
    const auto sheet = [](Ref<PackSheet>& field, Rect uv, Faces side) {
        return Element("Sheet").Stretch().Add<PackSheet>(field).Set<PackSheet>([uv, side](PackSheet& made) {
            made.Uv = uv;
            made.Side = side;
        });
    };
    // Pinned without an offset, which is what lets ResetTriggers bring the strip back by setting
    // its anchored position to 0.
    Element strip = Stack(sheet(model._frontPackTop, top, Faces::Front))
                        .Size(PackSize.x, PackSize.y * TopShare)
                        .Pin(Anchor::TopLeft)
                        .Bind(model._top);
    Element lower = Stack(sheet(model._frontPack, body, Faces::Front))
                        .Size(PackSize.x, PackSize.y * (1 - TopShare))
                        .Pin(Anchor::BottomLeft);
    // The body sits inside a holder of the same size. Motions move only the body, so its position
    // 0 means the place that the scene gave the holder.
    ui.Become(Stack(Stack(sheet(model._backPack, {{0, 0}, {1, 1}}, Faces::Back), lower, strip)
                        .Size(PackSize.x, PackSize.y)
                        .Bind(model._body))
                  .Size(PackSize.x, PackSize.y));
}

// The anchors have no size and draw nothing; they only mark places and, for the next sticker, a
// tilt of 8 degrees. They are tied to the pack's motion: the opened pack rests at 40 - 430 = -390
// from the centre, below the initial position at -260 and well below the places at 250.
void LayOut(PackSceneView& scene, Ui ui) {
    Ref<SceneNode> positions;
    Element anchors =
        Stack(Stack().Size(0).At(Anchor::Center, {0, -260}).Bind(scene._initialRewardPosition),
              Stack().Size(0).At(Anchor::Center, {0, 250}).Bind(scene._rewardFinishPositionCenter),
              Stack().Size(0).At(Anchor::Center, {170, 520}).Angle(8).Bind(scene._nextRewardStartPosition),
              Stack().Size(0).At(Anchor::Center, {0, 250}).Bind(scene._currentRewardStartPosition))
            .Stretch()
            .Bind(positions);
    // The order is the drawing order, from the wallpaper at the back through the pack, the
    // stickers and the burst to the screen layer. The whole scene starts hidden, and so does the
    // root for the stickers.
    ui.Become(Stack(Wallpaper(Theme::Purple.Lip, Theme::Ink), Rays(1100).At(Anchor::Center, {0, 120}).Bind(scene._rays),
                    Part<PackModel>(scene._packAnimator).At(Anchor::Center, {0, 40}), anchors,
                    Stack().Size(0).Hidden().Bind(scene._stickersRoot),
                    Element("Burst").Stretch().Do([&scene](SceneNode& node) {
                        scene._mergeParticle = MergeParticleGraphic::Create(node, BurstPixelsPerUnit);
                    }),
                    Part<OpenPackSceneUI>(scene._packUI).Stretch())
                  .Stretch()
                  .TakesTouchesOnFace()
                  .Hidden());
}

} // namespace game
