#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Ui;

/// The curtain that covers the screen while one screen gives way to another.
/// A call that does not suit the curtain's state is ignored, and its callback never runs.
class LoadingController final : public Component {
public:
    static constexpr const char* StartFadeIn = "ShowPanelLoading_1";
    static constexpr const char* StartFadeOut = "HidePanelLoading_1";

    /// From the moment that it starts to come down until it has lifted.
    bool IsLoading() const { return _isFade; }

    /// Covers the screen, calls back, and uncovers it.
    void StartLoading(Action onLoadingFadeOut = {});
    void PlayFadeIn(Action onFadeInComplete = {});
    void PlayFadeOut(Action onFadeOutComplete = {});

private:
    friend void LayOut(LoadingController& curtain, Ui ui);

    Routine FadeIn(Action onComplete);
    Routine FadeOut(Action onComplete);
    Routine FadeInAndOut(Action whileCovered);

    Ref<ClipPlayer> _animation;
    bool _isFade = false;
};

} // namespace game
