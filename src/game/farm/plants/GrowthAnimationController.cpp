/*
 * Collects the growth clips that the player has, then samples one at a given share of its length.
 */
#include "game/farm/plants/GrowthAnimationController.h"

#include <fmt/format.h>

#include "engine/motion/ClipPlayer.h"

namespace game {
namespace {

constexpr int MostStages = 7;

} // namespace

void GrowthAnimationController::RefreshClips() {
    _clips.clear();
    if (!Animation)
        return;
    // Absent stages are skipped, so without "Stage 1" index 1 means "Stage 2".
    for (int stage = 0; stage < MostStages; ++stage)
        if (const std::string name = fmt::format("Stage {}", stage); Animation->Has(name))
            _clips.push_back(name);
}

void GrowthAnimationController::ExternalUpdate(float ratio, int animationIndex) {
    if (!Animation || _clips.empty())
        return;
    const int count = static_cast<int>(_clips.size());
    if (animationIndex < 0 || (!GrowthOneAnimation && animationIndex >= count))
        animationIndex = 0;
    // In the single clip each stage takes one unit of time: stage 2 at ratio 0.5 samples 2.5.
    if (GrowthOneAnimation)
        Animation->Sample(_clips.front(), static_cast<float>(animationIndex) + ratio);
    else
        Animation->Sample(_clips[static_cast<std::size_t>(animationIndex)], ratio);
}

} // namespace game
