#pragma once

#include "engine/scene/Template.h"
#include "game/core/startup/LoadingScreen.h"

namespace game {

class TransitiveContextLinks;

/// The scene before every game scene: it makes the persistent context once, and waits for the next levels' content.
class PreloadScene final : public Component {
public:
    LoadingScreen View;
    Template<TransitiveContextLinks> ContextPrefab;

    void OnCreate() override { StartRoutine(Preload()); }

private:
    Routine Preload();
    // TODO(board): show the LevelsPreloader's progress every frame.
};

} // namespace game
