#include "drive/TempFolder.h"
#include "gallery/Gallery.h"
#include "game/sdk/YebKit.h"

namespace gallery {
namespace {

using namespace game;

const Tour Sdk("Sdk", [](Gallery& gallery) {
    const drive::TempFolder folder;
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

} // namespace
} // namespace gallery
