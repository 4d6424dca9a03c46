#include <thread>

#include "drive/TempFolder.h"
#include "engine/video/ClipWriter.h"
#include "gallery/Gallery.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/YebKitApp.h"
#include "game/sdk/account/YebKitAuthButton.h"
#include "game/sdk/promo/CrossPromo.h"
#include "game/sdk/services/YebKitAssets.h"

// The promo box and the sign-in button, which the game itself never places, on a page of their own.
namespace gallery {
namespace {

using namespace game;
using namespace game::kit;

struct Shown {
    Ref<CrossPromo> Box;
    Ref<SceneNode> ButtonSlot;
};

void Page(SceneNode& root, Shown& shown) {
    const Ui page = Canvas::Overlay(root.AddChild("Page")).Node();
    page.Add(Wallpaper(Theme::SkyTop, Theme::SkyBottom));
    SceneNode& paper =
        page.Add(Paper()
                     .Width(Theme::DialogWidth)
                     .At(Anchor::Center)
                     .With(Text("More games", Theme::OnPaper(Theme::TitleText)), Element("BoxSlot").Size(440),
                           Caption("Sign in to keep your progress on every device."),
                           Element("ButtonSlot").Size(Theme::ButtonWidth, Theme::ButtonHeight)));
    const YebKitAssets& assets = YebKitAssets::Instance();
    shown.Box = assets.PromoBox.Instantiate(*paper.FindChild("BoxSlot"));
    RectOf(shown.Box->Node()).Stretch();
    shown.ButtonSlot = paper.FindChild("ButtonSlot");
}

drive::Driver& Launch(Gallery& gallery, const drive::TempFolder& folder, Shown& shown, std::string_view remote,
                      std::string_view native) {
    const Application application{{[&shown](SceneNode& root) { Page(root, shown); }}, [] { YebKitApp::Init({}); }};
    drive::Driver& driver = gallery.Launch(
        {.Host = {.Remote = folder.Write("remote.json", remote), .NativeFile = folder.Write("native.json", native)},
         .Application = application});
    driver.WaitUntil(YebKit::isInitialized);
    YebKit::DisableYebKitLogs();
    // The button asks the SDK who is signed in as soon as it exists.
    RectOf(YebKitAssets::Instance().AuthButton.Instantiate(*shown.ButtonSlot).Node()).Stretch();
    return driver;
}

const Tour Promo("Promo", [](Gallery& gallery) {
    const drive::TempFolder folder;
    Shown shown;

    // A creative as the box plays it, from a clip made here.
    drive::Driver& driver = Launch(gallery, folder, shown, R"({"runtime": {"inplay_type": 0, "yeb_auth": 1}})", "{}");
    const std::string clip = folder / "clip.mp4";
    video::WriteClip(clip, {320, 320}, 40);
    CrossPromo& box = *shown.Box;
    box.promoRect->Node().SetActive(true);
    box.inPlayImage->Node().SetActive(false);
    box.inPlayText->Node().SetActive(false);
    box.videoPlayer->SetSource(clip);
    box.videoPlayer->Play();
    // The decoder works in real time, beside frames that run as fast as they can.
    for (int frame = 0; frame < 3000 && !box.videoPlayer->Node().Find<Image>()->GetSprite(); ++frame) {
        driver.Wait(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    gallery.Shoot("PromoBox", 0.5);

    // The native side's in-play ad, drawn where the box asks.
    Launch(gallery, folder, shown,
           R"({"runtime": {"inplay_type": 1, "yeb_auth": 1}, "ads_settings": {"inplay_id": "box"}})",
           R"({"inPlay": {"fill": true}})");
    shown.Box->Show();
    gallery.Shoot("PromoBox-InPlay");
});

} // namespace
} // namespace gallery
