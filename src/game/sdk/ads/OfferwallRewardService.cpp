/*
 * Queues parsed rewards and pays them by raising the cash and no-ads signals of the configuration.
 * Until Initialize they only gather; Initialize pays the backlog, and from then on AddReward pays
 * at once.
 */
#include "game/sdk/ads/OfferwallRewardService.h"

#include "engine/base/Global.h"
#include "engine/json/JsonMapping.h"
#include "game/sdk/PKManager.h"

namespace game {

void OfferwallRewardService::Reward::Describe(JsonFields& fields) {
    fields("cash", Cash);
    fields("noAds", NoAds);
}

OfferwallRewardService& OfferwallRewardService::Instance() {
    return Global<OfferwallRewardService>();
}

void OfferwallRewardService::Initialize() {
    _initialized = true;
    PayWaiting();
}

void OfferwallRewardService::AddReward(std::string_view json) {
    _waiting.push_back(FromJsonText<Reward>(json));
    if (_initialized)
        PayWaiting();
}

void OfferwallRewardService::PayWaiting() {
    const YebKitConfig& config = PKManager::Instance().Config();
    // The queue is swapped out first, so a listener that adds another reward does not disturb this
    // loop or cause a second payment.
    for (const Reward& reward : std::exchange(_waiting, {})) {
        if (reward.Cash > 0)
            config.offerwallCashRewarded.Raise(reward.Cash);
        if (reward.NoAds)
            config.offerwallNoAdsRewarded.Raise(true);
    }
}

} // namespace game
