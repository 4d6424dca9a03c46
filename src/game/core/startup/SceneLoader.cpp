/*
 * Fills the first loading bar in two halves: up to 50% from the SDK's initialization, then the
 * rest from the background load of the preload scene. OnCreate prepares the view, and the routine
 * started by OnStart updates the bar once a frame.
 */
#include "game/core/startup/SceneLoader.h"

#include "engine/base/Global.h"
#include "engine/base/Numeric.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/startup/SceneIndex.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

constexpr const char* LaunchKey = "Launch";

/// The SDK and the scene load fill half of the bar each.
float HalfOfBar(float progress) {
    // Progress is measured against SceneLoad::Ready: half of Ready gives 0.25, and anything above
    // Ready is held at 0.5.
    return Clamp01(progress / SceneLoad::Ready) * 0.5f;
}

} // namespace

void SceneLoader::OnCreate() {
    View.SupportButton->OnClick.Subscribe(*this, [] { YebKit::OpenSupportPage(""); });
    SetSliderValue(0);
}

void SceneLoader::SetSliderValue(float progress) const {
    View.ProgressText->SetText(fmt::format("{}%", RoundToInt(progress * 100)));
    View.ProgressBar->SetValue(progress);
}

Routine SceneLoader::Load() {
    while (!YebKit::isInitialized()) {
        SetSliderValue(HalfOfBar(YebKit::initializedProgress()));
        co_await NextFrame();
    }
    auto& preferences = Service<Preferences>();
    preferences.SetInt(LaunchKey, SaturatingAdd(preferences.GetInt(LaunchKey), 1));
    co_await NextFrame();

    const Ref<SceneLoad> load = Scenes::LoadInBackground(SceneIndex::Preload);
    while (load) {
        SetSliderValue(0.5f + HalfOfBar(load->Progress));
        co_await NextFrame();
    }
}

} // namespace game
