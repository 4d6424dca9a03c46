/*
 * Photographs the loading screens: the scene loader two frames after launch, then the loading
 * controller's fade-in once the game is ready.
 */
#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace gallery {
namespace {

const Tour StartUp("StartUp", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Launch({});
    driver.RunFrames(2);
    gallery.Shoot("SceneLoader", 0);
    // The next line reaches through GameManager, so readiness comes first.
    driver.Ready();
    drive::Core().GameManager->UIHolder->LoadingController->PlayFadeIn();
    gallery.Shoot("LoadingController");
});

} // namespace
} // namespace gallery
