/*
 * Lays out two places that present the premium offer: the popup with a fan of previews round a
 * gift, and the panel shown with a level's picture. Both embed a PremiumOffer part and bind their
 * widgets to fields of their owner. The popup's opening clip is also defined here.
 */
#include "engine/motion/ClipPlayer.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/stickerbook/premium/GetMoreBookStickersPopup.h"
#include "game/stickerbook/premium/PremiumOffer.h"
#include "game/stickerbook/premium/ShowLevelPicturePanel.h"

namespace game {

using namespace kit;

void LayOut(GetMoreBookStickersPopup& popup, Ui ui) {
    Element fan = Stack().Size(0).Bind(popup._stickerHolderTransform);
    // The tilt follows from the x position, so the sides lean in opposite ways: -230 gives about
    // 10.5 and 230 about -10.5. The order of the places is the order in which the previews receive
    // their stickers.
    for (const Vec2& place : {Vec2(-230, 95), Vec2(230, 95), Vec2(-190, -110), Vec2(190, -110)})
        fan.With(Icon({Sprite(), popup._previews}, 250).At(Anchor::Center, place).Angle(-place.x / 22));
    fan.With(Animated(Motif::Wiggle, Vec2(260), Icon("icons/gift", 260)));
    ui.Dialog("Premium stickers", popup.CloseButtons,
              Column(Picture("ui/well").Height(520).FillWidth().With(Rays(520), fan),
                     Heading(popup._countStickersText, Theme::HugeText), Part<PremiumOffer>(popup._offer)));

    popup._panelAnimations = ui.Node().Add<ClipPlayer>();
    // The holder swells to 1.15 while it rocks, then shrinks to 0 and stays there until the clip
    // is sampled at its start again.
    popup._panelAnimations->Add(GetMoreBookStickersPopup::AnimationOpenGetMoreStickers, 0.9f)
        .Scale(popup._stickerHolderTransform, {{0, 1}, {0.55f, 1.15f}, {0.9f, 0, Ease::InBack}})
        .Angle(popup._stickerHolderTransform, {{0, 0}, {0.15f, 6}, {0.3f, -6}, {0.45f, 6}, {0.6f, 0}});
}

void LayOut(ShowLevelPicturePanel& panel, Ui ui) {
    Element offer = Paper()
                        .Pad({Theme::DialogPadding, Theme::Gap, Theme::Gap, Theme::Gap + Theme::Lip})
                        .Bind(panel._premiumStickersPanel)
                        .With(Row(Body(panel._text, Theme::CaptionText).Width(0).FillWidth().Align(Anchor::Left),
                                  Part<PremiumOffer>(panel._offer).Width(340)));
    ui.Become(Stack(Ribbon(panel._nameText).At(Anchor::Top, {0, -290}),
                    Column(offer, PlainButton(panel._exitButton, panel._exitText, Theme::Blue).Name("Exit"))
                        .Dock(Anchor::Bottom, {50, 60}))
                  .Stretch()
                  .Hidden()
                  .Add<SafeArea>());
}

} // namespace game
