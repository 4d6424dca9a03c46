#pragma once

#include "engine/scene/Scenes.h"
#include "game/sdk/config/DeploymentSettings.h"

namespace game {

/// What a host decides about a run of the game.
struct LaunchSettings {
    bool Verbose = false;
    DeploymentSettings Deployment;
};

/// The whole game, ready to be launched in an engine.
Application MakeApplication(const LaunchSettings& settings);

} // namespace game
