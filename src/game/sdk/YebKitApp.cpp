/*
 * Readies the main-thread dispatcher and a global copy of the deployment settings before it starts
 * the SDK with the deployment's app key.
 */
#include "game/sdk/YebKitApp.h"

#include "engine/base/Global.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/bridge/PKMainThreadDispatcher.h"

namespace game {

void YebKitApp::Init(const DeploymentSettings& deployment) {
    PKMainThreadDispatcher::RuntimeInitialize();
    Global<DeploymentSettings>() = deployment;
    const auto config = std::make_shared<YebKitConfig>();
    config->appKey = deployment.AppKey;
    YebKit::init(config);
}

} // namespace game
