#pragma once

#include <limits>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// The SDK layer's work in each frame: it reports the frame rate, and caps it when the remote configuration says so.
class FrameRateService final : public Component {
public:
    /// Sends "fps" every 20 seconds from now on.
    void StartReports() { StartRoutine(Report()); }
    /// A frame slower than `minRate` is a spike, and a tag with at least `minSpikes` is reported when it ends.
    void StartTags(int minRate, int minSpikes) { _tagRules = {minRate, minSpikes}; }

    void BeginTag(const std::string& tag, double seconds = std::numeric_limits<double>::infinity());
    void EndTag(const std::string& tag);

    /// Goes with every tag that is reported.
    std::string GameContext;

    void Update() override;
    void OnPause(bool) override { _wasPaused = true; }

private:
    struct TagRules {
        int MinRate = 0;
        int MinSpikes = 0;
    };

    struct Tag {
        double Length = 0;
        double Seconds = 0;
        int Frames = 0;
        int Spikes = 0;
    };

    Routine Report();
    void CountTags();

    bool _wasPaused = false;
    std::optional<TagRules> _tagRules;
    std::map<std::string, Tag> _tags;
};

} // namespace game
