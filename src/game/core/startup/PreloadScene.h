#pragma once

#include "engine/scene/Template.h"
#include "game/core/startup/LoadingScreen.h"

namespace game {

class LevelsPreloader;
class TransitiveContextLinks;

/// The scene before every game scene: it makes the persistent context once, and waits for the next levels' content.
class PreloadScene final : public Component {
public:
    LoadingScreen View;
    Template<TransitiveContextLinks> ContextPrefab;

    void OnCreate() override { StartRoutine(Preload()); }
    void Update() override;

    /// "1023 B", "1.5 KB", "2.25 MB".
    static std::string FormatBytes(std::int64_t bytes);

private:
    Routine Preload();
    /// Follows the condition only once it has lasted, so that the text does not flicker between attempts.
    void FollowWaiting(bool waiting);

    Ref<LevelsPreloader> _preloader;
    float _waitShowDelay = 0.15f;
    float _waitHideDelay = 0.15f;
    float _waitOnTimer = 0;
    float _waitOffTimer = 0;
    bool _waitShown = false;
};

} // namespace game
