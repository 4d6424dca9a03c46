#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// An authoring aid that previews a plant's growth clips at a share of their length; the game never calls it.
class GrowthAnimationController final : public Component {
public:
    void RefreshClips();
    void ExternalUpdate(float ratio, int animationIndex);

    Ref<ClipPlayer> Animation;
    /// One clip holds every stage, one after another.
    bool GrowthOneAnimation = false;
    float GrowthRatio = 0;
    int AnimationIndex = 0;

private:
    std::vector<std::string> _clips;
};

} // namespace game
