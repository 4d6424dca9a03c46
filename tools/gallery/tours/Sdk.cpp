/*
 * Two tours that photograph the SDK's popups, ad cards and notices inside a running game. Each
 * writes a small remote configuration to a temporary folder, starts the game with it and waits for
 * YebKit to initialise before calling it. From there calls, waits and shots alternate, so each
 * step starts from the screen the last one left.
 */
#include "drive/TempFolder.h"
#include "gallery/Gallery.h"
#include "game/sdk/YebKit.h"
#include "host/native/NativeSettings.h"

namespace gallery {
namespace {

using namespace game;

const Tour Sdk("Sdk", [](Gallery& gallery) {
    const drive::TempFolder folder;
    // The ad calls below name the place "any time", which this configuration ties to the group
    // "unpaced".
    drive::Driver& driver = gallery.Play(folder.Write("remote.json", R"({"runtime": {"debug": 1},
        "ads_places": [{"place": "any time", "group": "unpaced"}], "ads_groups": [{"group": "unpaced"}]})"));
    driver.WaitUntil(YebKit::isInitialized);
    YebKit::DisableYebKitLogs();

    YebKit::showRateAppPopup();
    gallery.Shoot("NativeNotice");
    driver.Wait(4);

    YebKit::showInterstitialWithPopup("any time", 3);
    gallery.Shoot("YebKitInterstitialCirclePopup", 1.1);
    gallery.Shoot("AdCard-Interstitial", 2.6);
    driver.Ready();
    YebKit::showRewarded("any time", {});
    gallery.Shoot("AdCard", 2);
    driver.Ready();

    YebKit::OpenSupportPage();
    gallery.Shoot("YebKitDebugMenu");
});

// The native side offers a reward instead of an interstitial, first as the popup and then as the icon; the first
// reward is a skip, which the next interstitial uses up.
const Tour Rii("Rii", [](Gallery& gallery) {
    const drive::TempFolder folder;
    // Holds two bare keys without outer braces; the Write call adds them to make a whole JSON
    // object.
    const std::string unpaced = R"("ads_places": [{"place": "any time", "group": "unpaced"}],
        "ads_groups": [{"group": "unpaced"}])";
    drive::Driver& driver = gallery.Play(folder.Write("remote.json", "{" + unpaced + "}"));
    driver.WaitUntil(YebKit::isInitialized);
    driver.Native().Rii = {.Enabled = true, .Full = true};

    YebKit::showInterstitial("any time", {});
    gallery.Shoot("YebKitRiiPopup");
    driver.Press("Watch");
    driver.Wait(5.5);
    gallery.Shoot("YebKitRiiNotification", 0.4);
    driver.Wait(3);
    YebKit::showInterstitial("any time", {});
    gallery.Shoot("YebKitRiiSkipNotification", 0.4);
    driver.Wait(3);

    // Only Full changes, so Enabled stays true from the earlier assignment.
    driver.Native().Rii.Full = false;
    YebKit::showInterstitial("any time", {});
    gallery.Shoot("YebKitRiiPopup-Icon");
    driver.Wait(10);

    // The sample look of the remote configuration.
    drive::Driver& remote = gallery.Play("variants");
    remote.WaitUntil(YebKit::isInitialized);
    // Set again on the driver that the second Play returned, after its own wait for
    // initialisation.
    remote.Native().Rii = {.Enabled = true, .Full = true};
    remote.Away(200);
    YebKit::showInterstitial("ad_interstitial_regular", {});
    gallery.Shoot("YebKitRiiPopup-Remote");
});

} // namespace
} // namespace gallery
