/*
 * Gathers what the engine needs to run the game, which is a start-up hook, scene builders and
 * layer names, without building anything yet.
 */
#include "game/scenes/GameApplication.h"

#include "game/common/hud/Layers.h"
#include "game/core/startup/SceneIndex.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/StartUpScenes.h"
#include "game/sdk/YebKitApp.h"

namespace game {

Application MakeApplication(const LaunchSettings& settings) {
    Application application;
    // Captures a copy, since the hook runs later, when the caller's settings may be gone.
    application.BeforeFirstScene = [settings] { YebKitApp::Init(settings.Deployment); };
    // The slots must exist before the assignments by index below.
    application.Scenes.resize(3);
    application.Scenes[SceneIndex::Loader] = BuildLoaderScene;
    application.Scenes[SceneIndex::Game] = BuildGameScene;
    application.Scenes[SceneIndex::Preload] = [verbose = settings.Verbose](SceneNode& root) {
        BuildPreloadScene(root, verbose);
    };
    application.Layers = {std::begin(NodeLayer::Names), std::end(NodeLayer::Names)};
    return application;
}

} // namespace game
