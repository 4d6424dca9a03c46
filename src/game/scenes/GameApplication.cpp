#include "game/scenes/GameApplication.h"

#include "engine/base/Global.h"

namespace game {

Application MakeApplication(const LaunchSettings& settings) {
    Application application;
    application.BeforeFirstScene = [settings] { Global<DeploymentSettings>() = settings.Deployment; };
    // TODO(core): the loader, game and preload scenes.
    application.Scenes = {[](SceneNode&) {}};
    return application;
}

} // namespace game
