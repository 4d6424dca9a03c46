/*
 * Builds the node tree of a level card in code and fills the card's references on the way. Small
 * helpers each return one element, and those with a reference parameter also store the node or
 * component they make. LayOut sets the sprites first, composes the helpers into a single face,
 * hands the result to the Ui, and only then touches the button and the clips, because those
 * components come into being with the tree. Panels for particular states start hidden and wait for
 * the card to show them.
 */
#include "engine/motion/ClipPlayer.h"
#include "game/board/cards/LevelCardImage.h"
#include "game/board/cards/LevelCardView.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/AutoLayoutStretch.h"
#include "game/common/widgets/SliderWithTextProgressBar.h"

namespace game {

using namespace kit;

namespace {

constexpr Vec2 CardSize{276, 336};
constexpr Vec2 IconPlace{0, -106};
// Also the height of the "STICK IT!" tag. The lock and the stone are placed from it, at 54 and 66,
// so a change here moves all three.
constexpr float FootHeight = 62;

/// Lies where the progress bar does.
Element AtFoot(Element element) {
    return element.Dock(Anchor::Bottom, {26, 0, 26, 36});
}

Element Corner(Art icon, Vec2 corner, Ref<SceneNode>& node) {
    // The anchor doubles as a test for the side: x of 0 is the left edge, so the icon moves 34
    // inwards to the right, and otherwise 34 to the left.
    return Icon(std::move(icon), 84).At(corner, {corner.x == 0 ? 34 : -34, -34}).Hidden().Bind(node);
}

Element ChapterPath(Ref<AutoLayoutStretch>& path) {
    return Picture("ui/pill")
        .Tint(Theme::Groove)
        .Size(0, 24)
        .At(Anchor::Top, {0, -88})
        .With(Picture("ui/pill").Tint(Theme::Yellow.Face).Size(0, 24).Pin(Anchor::Left))
        .Hidden()
        .Set<AutoLayoutStretch>([&path](AutoLayoutStretch& bar) {
            bar.Target = RectOf(bar);
            // Found by index, so the yellow pill has to stay the first child.
            bar.Fill = RectOf(bar.Node().Child(0));
            path = bar;
        });
}

Element StickItTag() {
    return Animated(Motif::Pulse, {224, FootHeight},
                    Picture("ui/bar-fill")
                        .Stretch()
                        .With(Heading("STICK IT!", Theme::CaptionText, Theme::Yellow.Lip).Stretch({12, 0, 12, 4})))
        .At(Anchor::Bottom, {0, FootHeight});
}

Element ReloadDial(Ref<Image>& fill, Ref<Label>& time) {
    return Picture("ui/circle")
        .Tint(Theme::Groove)
        .Size(168)
        .At(Anchor::Top, IconPlace)
        .With(Picture({"ui/ring", fill}).Stretch(6).Tint(Theme::Yellow.Face).Set<Image>([](Image& ring) {
            ring.Fill = {.Method = FillMethod::Radial, .Origin = FillOrigin::Top, .Clockwise = false};
        }),
              Heading(time, Theme::BodyText).Stretch(20));
}

} // namespace

void LayOut(LevelCardView& card, Ui ui) {
    // Filled before the face is built, which takes the first of them as its starting picture.
    card._defaultImages = {Sprite::Named("ui/card-blue"), Sprite::Named("ui/card-purple")};
    card._stickItImage = Sprite::Named("ui/card-green");
    card._lockImage = Sprite::Named("ui/card-grey");
    card._chapterIcon = TemplateOf<LevelCardImage>();
    card._chapterWidth = 840;

    Element face =
        Picture({card._defaultImages.front(), card._imageButton})
            .Name("Face")
            .Stretch()
            .Bind(card._face)
            .With(
                ChapterPath(card._fillBackgroud),
                Row().Height(140).Dock(Anchor::Top, {24, 18, 24, 0}).Gap(60).Bind(card._imageParent),
                Part(Slot(card._iconLevelImage)).Size(196).At(Anchor::Top, IconPlace),
                Animated(Motif::Bob, Vec2(130), Icon("icons/levels", 130))
                    .At(Anchor::Top, IconPlace)
                    .Hidden()
                    .Bind(card._loadingDlcPanel),
                ReloadDial(card._reloadImage, card._reloadText).Hidden().Bind(card._reloadCartPanel),
                Heading(card._nameLevelText, 40)
                    .Height(76)
                    .Dock(Anchor::Bottom, {14, 0, 14, 82})
                    .Set<Label>([](Label& name) {
                        // The style is a copy, so it must be set back. Starting from the current
                        // one keeps the size that Heading was given.
                        TextStyle style = name.Style();
                        style.Wrap = true;
                        name.SetStyle(style);
                    }),
                AtFoot(Part(Slot(card._progressBar))),
                Icon("icons/lock", 76).At(Anchor::Bottom, {0, FootHeight - 8}).Hidden().Bind(card._lockCartPanel),
                StickItTag().Hidden().Bind(card._completedPanel),
                Corner("icons/power-booster", Anchor::TopRight, card._powerBoosterImage),
                Corner("icons/time-skip-booster", Anchor::TopLeft, card._timeSkipBoosterImage),
                Icon("icons/stone", 72).At(Anchor::BottomRight, {-36, FootHeight + 4}).Hidden().Bind(card._stoneIcon));
    ui.Become(Stack(face).Size(CardSize.x, CardSize.y).Add<Button>(card._button).Add<ClipPlayer>(card._animation));
    // Has to follow Become, which fills in the button's reference.
    card._button->GreyWhenLocked = false;

    // The clips scale the inner face, so the root with the button keeps its size of 276 by 336.
    card._animation->Add("ShowCard", 0.35f).Scale(card._face, {{0, 0}, {0.35f, 1, Ease::OutBack}});
    // The two key lists run against each other, 1.08 with 0.92 and then 0.97 with 1.04, which
    // squashes and stretches the face. Both end at 1, so it rests at its natural size.
    card._animation->Add("PanelBounceEffect", 0.32f)
        .Scale(card._face, {{0, 1}, {0.08f, 1.08f}, {0.2f, 0.97f}, {0.32f, 1}},
               {{0, 1}, {0.08f, 0.92f}, {0.2f, 1.04f}, {0.32f, 1}});
}

} // namespace game
