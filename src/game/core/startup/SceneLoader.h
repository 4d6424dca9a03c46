#pragma once

#include "game/core/startup/LoadingScreen.h"

namespace game {

/// The first scene: it waits for the SDK, counts the launch and moves on to the preload scene.
class SceneLoader final : public Component {
public:
    void LoadSceneAsync() { StartRoutine(Load()); }
    void SetSliderValue(float progress) const;

    LoadingScreen View;

    void OnCreate() override;
    void OnStart() override { LoadSceneAsync(); }

private:
    Routine Load();
};

} // namespace game
