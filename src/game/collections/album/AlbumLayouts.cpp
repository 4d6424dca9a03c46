/*
 * Builds the node trees of the album's views: the rarity stars, a sticker, the page of nine
 * stickers, the album button and a point of the progress bar. Each LayOut describes its tree with
 * kit elements, hands it to ui.Become and binds the nodes the view needs later to the view's own
 * fields. The sticker layout contains the rarity view, and the page contains the stickers.
 * Components that need one another's nodes are joined after Become.
 */
#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/collections/album/CollectionAlbumBook.h"
#include "game/collections/album/CollectionButtonView.h"
#include "game/collections/album/CollectionSticker.h"
#include "game/collections/album/ProgressPoint.h"
#include "game/collections/album/RaritySpriteRenderer.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"

namespace game {

using namespace kit;

namespace {

// Used as a target size: the page scales a whole sticker to it, so the sticker's inner insets
// shrink along with it.
constexpr float PageStickerSize = 210;

/// Where the nine stickers of a page lie, as fractions of the page, each with a slight tilt.
struct PagePlace {
    Vec2 At;
    float Angle;
};
// The page gets one sticker per entry, in this order, so adding or removing an entry changes how
// many stickers the view holds. The entries form three rows of three.
constexpr PagePlace PagePlaces[] = {{{0.2f, 0.78f}, -6}, {{0.5f, 0.8f}, 3},   {{0.8f, 0.77f}, 7},
                                    {{0.18f, 0.5f}, 5},  {{0.5f, 0.52f}, -4}, {{0.82f, 0.5f}, -7},
                                    {{0.2f, 0.22f}, 4},  {{0.5f, 0.2f}, -3},  {{0.8f, 0.23f}, 6}};

} // namespace

void LayOut(RarityView& view, Ui ui) {
    // The sprites are appended in order of their stars, so the one for 1 star comes first and the
    // one for 5 stars last.
    for (int stars = 1; stars <= 5; ++stars)
        view._stars.push_back(Sprite::Named(fmt::format("album/stars-{}", stars)));
    ui.Become(Stack(Picture({Sprite(), view._image}).Size(200, 56),
                    Tag("NEW", Theme::Red.Face).At(Anchor::TopRight, {10, 34}).Bind(view._newPanel).Hidden())
                  .Size(200, 56));
}

void LayOut(CollectionSticker& sticker, Ui ui) {
    Ref<SceneNode> shadow;
    Ref<Image> image;
    // Pictures start without a sprite and the rarity layer starts fully transparent, so a sticker
    // shows no content of its own until it is filled in. The shadow's insets of 24, 30, 12 and 10
    // against the picture's 18 on all sides set it slightly off from the picture.
    ui.Become(
        Stack(Picture({Sprite(), sticker._rarityBackground}).Stretch({-8, -30, -8, -8}),
              Picture({Sprite(), sticker._rarityRenderer}).Stretch({6, 6, 6, 6}).Tint(Color::White().WithAlpha(0)),
              Picture(Sprite())
                  .Stretch({24, 30, 12, 10})
                  .Set<Image>([](Image& picture) { picture.Looks = Look::Shadow(); })
                  .Bind(shadow),
              Picture({Sprite(), image}).Stretch({18, 18, 18, 18}),
              Tag("NEW", Theme::Red.Face).At(Anchor::TopRight, {-20, -10}).Angle(-12).Bind(sticker.IndexPanel),
              Part<RarityView>(sticker.RarityView).At(Anchor::Bottom, {0, -18}).Bind(sticker.RarityPanel))
            .Size(CollectionSticker::Size)
            .Add<RaritySpriteRenderer>(sticker.Renderer));
    // The renderer is added by the tree above, so it can be given its picture and shadow only now.
    sticker.Renderer->_spriteRenderer = image;
    sticker.Renderer->Shadow = shadow;
    // Both tags start switched off, so a sticker that nobody has set up claims neither to be new
    // nor to have a rarity.
    sticker.IndexPanel->SetActive(false);
    sticker.RarityPanel->SetActive(false);
}

void LayOut(CollectionPictureView& view, Ui ui) {
    Element page = Picture("ui/paper").Stretch({40, 640, 40, 300}).Solid();
    // The scenery fills its frame even if that distorts it, and is drawn at 55% opacity.
    Element scenery = Picture({Sprite(), view._background})
                          .Stretch({Theme::Gap, Theme::Gap + Theme::Lip, Theme::Gap, Theme::Gap})
                          .Tint(Color::White().WithAlpha(0.55f))
                          .Set<Image>([](Image& picture) { picture.PreserveAspect = false; });
    // The extra 40 and 60 keep the stickers' area smaller than the scenery's, and the fractions in
    // PagePlaces refer to this area.
    Element stickers =
        Stack().Stretch({Theme::Gap, Theme::Gap + 40, Theme::Gap, Theme::Gap + 60}).Bind(view.StickerParent);
    for (const PagePlace& place : PagePlaces)
        stickers.With(Part<CollectionSticker>(view.Stickers)
                          .Pin(place.At, {0, 0})
                          .Angle(place.Angle)
                          .Scale(PageStickerSize / CollectionSticker::Size));
    // The set's name is in the header above the page.
    page.With(scenery, stickers);
    // The wallpaper fills the whole screen, as the catalogue's does, and only the page keeps to the safe area.
    ui.Become(Stack(Wallpaper(Theme::Purple.Face, Theme::Purple.Lip), Stack(page).Stretch().Add<SafeArea>())
                  .Stretch()
                  .TakesTouchesOnFace());
}

void LayOut(CollectionButtonView& view, Ui ui) {
    // Both fills are loaded up front, one for a bar in progress and one for a completed one.
    view._defaultFill = Sprite::Named("ui/bar-fill");
    view._completedFill = Sprite::Named("ui/bar-fill-green");
    Element bar = ProgressBar(view._progress, view._text).Size(Theme::SideButtonSize, Theme::BarHeight);
    // The bar hangs from the tile as the other buttons' tags do, into the room below it.
    constexpr float Room = 40;
    // Room minus Hang places the bar 36 from the bottom anchor, within the 40 by which the face is
    // taller than the tile. Changing Room moves the bar and resizes the face together.
    constexpr float Hang = 4;
    // The pulse wraps only the button, so the bar, the badge and the finger are not part of the
    // animated element.
    Element face = Stack(Animated(Motif::Pulse, Vec2(Theme::SideButtonSize),
                                  SideButton(view.Button, "icons/album", Stack()).Name("Sticker Album"))
                             .At(Anchor::Top, {0, -Theme::SideButtonSize / 2})
                             .Bind(view._animation),
                         bar.At(Anchor::Bottom, {0, Room - Hang}), Badge(view._newStickersCount).Bind(view._allert),
                         Part<TutorialFinger>(view._tutorialFinger).At(Anchor::Center, {-30, -10}).Scale(0.6f).Hidden())
                       .Size(Theme::SideButtonSize, Theme::SideButtonSize + Room);
    ui.Become(face);
    // Keeps the image of the bar's fill at hand, taken from the slider once the tree is built.
    view._fill = view._progress->Fill->Node().Get<Image>();
}

void LayOut(ProgressPoint& point, Ui ui) {
    // These references live only during the layout: the tree fills them, and the bubble takes over
    // its circle, icon and group below.
    Ref<ProgressBubble> bubble;
    Ref<Image> circle;
    Ref<Image> icon;
    Ref<CanvasGroup> group;
    Element bubbleFace = Stack(Picture({"ui/circle", circle}).Stretch(), Icon({Sprite(), icon}, 70))
                             .Size(96)
                             .At(Anchor::Top, {0, 66})
                             .Add<CanvasGroup>(group)
                             .Add<ProgressBubble>(bubble);
    ui.Become(Stack(Picture({"ui/circle", point._pointImage}).Size(44), bubbleFace).Size(60));
    bubble->_bubble = circle;
    bubble->_icon = icon;
    bubble->_canvasGroup = group;
    // Each layout adds one bubble to the point's list, already joined to its parts.
    point._bubbles.push_back(bubble);
    point._rectTransform = RectOf(point.Node());
}

} // namespace game
