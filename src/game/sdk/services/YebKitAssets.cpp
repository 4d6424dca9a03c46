/*
 * Builds the layer's interface in code: each LayOut fills a node with elements and ties them to
 * the fields of the behaviour it is given. Build adds the behaviour and calls the LayOut that
 * matches its type, while BuildOverGame and BuildNotification first make the node outlive scene
 * loads and give it an overlay canvas. The constructor pairs each template with a node name and
 * one of these builders, and Instance hands out the set.
 */
#include "game/sdk/services/YebKitAssets.h"

#include "engine/base/Global.h"
#include "game/common/kit/Kit.h"
#include "game/sdk/account/YebKitAuthButton.h"
#include "game/sdk/ads/YebKitInterstitialCirclePopup.h"
#include "game/sdk/debug/YebKitDebugMenu.h"
#include "game/sdk/promo/CrossPromo.h"
#include "game/sdk/rii/YebKitRiiNotification.h"
#include "game/sdk/rii/YebKitRiiPopup.h"
#include "game/sdk/services/PKUtils.h"

namespace game {

using namespace kit;

void LayOut(YebKitInterstitialCirclePopup& popup, Ui ui) {
    constexpr float DialSize = 150;
    constexpr float AboveTray = 120;
    // Later layers lie over earlier ones: the inner disc is 150 * 0.72 = 108 wide and covers the
    // middle of the blue arc, leaving a ring of (150 - 108) / 2 = 21 around the timer text.
    const Element dial = Stack(
        Picture("ui/circle").Tint(Theme::PaperEdge).Size(DialSize),
        Picture({"ui/circle", popup.progressBar}).Tint(Theme::Blue.Face).Size(DialSize).Set<Image>([](Image& arc) {
            arc.Fill = {.Method = FillMethod::Radial, .Origin = FillOrigin::Top, .Clockwise = false};
        }),
        Picture("ui/circle").Tint(Theme::Paper).Size(DialSize * 0.72f),
        Text({"0", popup.timerText}, Theme::OnPaper(Theme::TitleText)).Size(DialSize * 0.6f));
    // The popup has nothing to press, so touches pass through it to whatever lies beneath.
    ui.Node().Add<CanvasGroup>().BlocksTouches = false;
    ui.Add(Paper()
               .Width(560)
               .At(Anchor::Center, {0, AboveTray})
               .Add<Entrance>()
               .With(Row(Element(dial).Size(DialSize), Text("Ad break", Theme::OnPaper(Theme::ButtonText)))));
}

void LayOut(YebKitDebugMenu& menu, Ui ui) {
    const auto option = [](Words words, Element toggle) {
        return Row(Text(words, Theme::OnPaper()), Spacer(), toggle);
    };
    ui.Dialog("Debug menu", menu._close,
              Column(Well().With(option("Interstitials", Switch(menu._interstitials).Name("Interstitials")),
                                 option("Rewarded ads", Switch(menu._rewarded).Name("RewardedAds"))),
                     Caption("An ad that is off succeeds at once."), Caption(menu._summary)));
}

void LayOut(YebKitAuthButton& control, Ui ui) {
    // Both buttons fill the same rectangle and this layout hides neither, so which one shows is
    // left to the control.
    ui.Become(Stack(PlainButton(control.loginButton, "Sign in", Theme::Blue),
                    PlainButton(control.profileButton, "Profile", Theme::Blue))
                  .Size(Theme::ButtonWidth, Theme::ButtonHeight));
}

void LayOut(CrossPromo& box, Ui ui) {
    constexpr float Side = 440;
    constexpr float Rim = 18;
    const Element screen =
        Stack(Picture(Sprite::White()).Name("Backing").Tint(Theme::Ink).Stretch(),
              Element("Video").Stretch().Add<Image>().Add(Slot<VideoPlayer>(box.videoPlayer)),
              Column(Icon({"icons/video", box.inPlayImage}, 150), Heading({"Ad", box.inPlayText}, Theme::CaptionText))
                  .Name("InPlay")
                  .Gap(Theme::SmallGap)
                  .Stretch())
            .Name("Screen")
            .Stretch({Rim, Rim, Rim, Rim + Theme::Lip});
    // The tap area comes last, so it lies over the frame and the screen and takes a touch anywhere
    // on the box.
    ui.Become(Stack(Stack(Picture("ui/tile").Name("Frame").Stretch(), screen,
                          Element("Tap").Stretch().Add(Slot<Button>(box.promoButton)))
                        .Name("Box")
                        .Stretch()
                        .Bind(Slot<RectTransform>(box.promoRect)))
                  .Size(Side));
}

namespace {

template <class T>
T& Build(SceneNode& node) {
    // The behaviour must exist before its layout, which hands its fields to the elements.
    T& behaviour = node.Add<T>();
    LayOut(behaviour, node);
    return behaviour;
}

template <class T>
T& BuildOverGame(SceneNode& node) {
    Scenes::KeepAcrossLoads(node);
    PKUtils::SetupCanvas(&Canvas::Overlay(node));
    return Build<T>(node);
}

template <void (*LayOutNotification)(YebKitRiiNotification&, Ui)>
YebKitRiiNotification& BuildNotification(SceneNode& node) {
    // Two templates share this one behaviour type, so an overload of LayOut could not tell them
    // apart. The layout is a template argument instead, which keeps the builder a plain function.
    Scenes::KeepAcrossLoads(node);
    PKUtils::SetupCanvas(&Canvas::Overlay(node));
    YebKitRiiNotification& notification = node.Add<YebKitRiiNotification>();
    LayOutNotification(notification, node);
    return notification;
}

} // namespace

// AuthButton and PromoBox are built without a canvas, so they must be placed under one.
YebKitAssets::YebKitAssets()
    : InterstitialPopup("[YebKitInterstitialCirclePopup]", &BuildOverGame<YebKitInterstitialCirclePopup>),
      DebugMenu("[YebKitDebugMenu]", &BuildOverGame<YebKitDebugMenu>),
      RiiPopup("[YebKitRiiPopup]", &BuildOverGame<YebKitRiiPopup>),
      RiiNotification("[YebKitRiiNotification]", &BuildNotification<&LayOutRewardNotification>),
      RiiSkipNotification("[YebKitRiiSkipNotification]", &BuildNotification<&LayOutSkipNotification>),
      AuthButton("YebKitAuthButton", &Build<YebKitAuthButton>), PromoBox("PromoBox", &Build<CrossPromo>) {}

const YebKitAssets& YebKitAssets::Instance() {
    return Global<YebKitAssets>();
}

} // namespace game
