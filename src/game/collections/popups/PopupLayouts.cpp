/*
 * Builds the contents of three popups out of kit elements. While a tree is put together, its
 * elements receive the popup's private refs, and the finished tree goes to Dialog with a title and
 * the popup's CloseButtons. The pack popup goes on after that, picking out its close button and
 * adding a clip that moves the node bound earlier.
 */
#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "game/collections/popups/CollectionPopups.h"
#include "game/collections/popups/RecyclingPopup.h"
#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

void LayOut(RecyclingPopup& popup, Ui ui) {
    // The canvas group sits on the stack around the price button, so fading it leaves the star
    // count and the text alone.
    Element offer =
        Column(
            Row(Icon("icons/gold-pack-front", 220), Icon("icons/collection-stars", 120)).Gap(Theme::Gap),
            Body("Trade the stars of your spare stickers for a gold pack."),
            Amount("icons/collection-stars", popup._actualCount),
            Stack(
                PriceButton(popup._button, "icons/collection-stars", popup._price, Theme::Yellow).Name("Recycle Stars"))
                .Size(Theme::ButtonWidth, Theme::ButtonHeight)
                .Add<CanvasGroup>(popup._group))
            .Gap(Theme::Gap);
    ui.Dialog("Recycling", popup.CloseButtons, offer);
}

void LayOut(CollectionTutorialPopup& popup, Ui ui) {
    struct Step {
        const char* Icon;
        const char* Words;
    };
    // Each entry becomes one row and one canvas group in _stages, so adding or reordering steps
    // here changes the stages too.
    const Step steps[] = {{"icons/album-pack", "Complete stickers on the board to fill the pack meter."},
                          {"icons/pack-front", "Open packs to find stickers of five rarities."},
                          {"album/chest", "Fill a set to claim its chests, and the whole album for the grand prize."}};
    Element column = Column().Gap(Theme::Gap);
    for (const Step& step : steps)
        column.With(Row(Icon(step.Icon, 130), Body(step.Words).Width(0).FillWidth())
                        .Gap(Theme::Gap)
                        .Add<CanvasGroup>(popup._stages));
    ui.Dialog("Sticker album", popup.CloseButtons, column);
}

void LayOut(OpenCollectionPackPopup& popup, Ui ui) {
    // Rays and icon share the bound node, so the clip below scales and turns them together.
    Element pack =
        Stack(Rays(520), Icon({Sprite(), popup._packIcon}, 360)).Size(520).Bind(popup._stickerHolderTransform);
    ui.Dialog("Sticker pack", popup.CloseButtons,
              Column(pack, Body(popup._countStickersText),
                     PlainButton(popup._freeButton, "Free", Theme::Green).Name("Free")));
    // Read after Dialog has been given the list, because front() needs at least one button in it.
    popup._closeButton = popup.CloseButtons.front();
    popup._panelAnimations = ui.Node().Add<ClipPlayer>();
    // Scale swells to 1.15 at 0.45 and falls to 0 at 0.78, the clip's end. The wobble is back at 0
    // by 0.6, so the last 0.18 only shrinks.
    popup._panelAnimations->Add(OpenCollectionPackPopup::AnimationOpenGetMoreStickers, 0.78f)
        .Scale(popup._stickerHolderTransform, {{0, 1}, {0.45f, 1.15f}, {0.78f, 0, Ease::InBack}})
        .Angle(popup._stickerHolderTransform, {{0, 0}, {0.15f, 6}, {0.3f, -6}, {0.45f, 6}, {0.6f, 0}});
}

} // namespace game
