#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// Passes the offerwall's rewards on to the start configuration, holding back any that come before the SDK is ready.
class OfferwallRewardService {
public:
    struct Reward {
        int Cash = 0;
        bool NoAds = false;

        void Describe(JsonFields& fields);
    };

    static OfferwallRewardService& Instance();

    void Initialize();
    /// Throws JsonError.
    void AddReward(std::string_view json);

    /// Where the publisher's catalogue was last opened from.
    std::string CataloguePlacement;

private:
    void PayWaiting();

    bool _initialized = false;
    std::vector<Reward> _waiting;
};

} // namespace game
