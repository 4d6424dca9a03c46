/*
 * Turns the number of stuck stickers into a reached level and hands out the rewards of the two
 * columns. The level is worked out afresh from the event's sticker count on every call, while
 * claims are written to the saved data given to Init. A claim ends by asking the event to update,
 * and that in turn refreshes the views that read this track. Init must come first, as the other
 * methods use its pointers unchecked.
 */
#include "game/events/scene/BattlePassEventController.h"

#include "game/common/hud/UIHolder.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/EventsProperties.h"
#include "game/events/BaseEventController.h"
#include "game/shop/catalogue/ProductValues.h"
#include "game/shop/catalogue/PurchaseService.h"

namespace game {

// Config, data and activity are kept as plain pointers and not owned, so they must outlive this
// component's use.
void BattlePassEventController::Init(CoreContainer& core, BaseEventController& eventController,
                                     const EventBattlePassConfig& config, BattlePassData& data,
                                     StringActivityWrap& activity) {
    _core = core;
    _event = eventController;
    _config = &config;
    _data = &data;
    _activity = &activity;
    _spawner = core.GameManager->UIHolder->ItemVisualSpawner;
}

int BattlePassEventController::CompletedStickersCount() const {
    return _event->GetCompletedStickersCount();
}

// The targets need not rise: the last entry that is reached decides.
int BattlePassEventController::CurrentLevel() const {
    const auto& levels = _config->Levels;
    // A finished picture reaches every level, whatever the targets say.
    if (_event->EventIsFullyCompleted())
        return static_cast<int>(levels.size());
    const int stuck = CompletedStickersCount();
    int level = 0;
    // With targets 3, 6, 10 and 7 stuck the level is 2. With targets 5, 3, 10 and 4 stuck it is
    // also 2, because the second entry is reached though the first is not.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].TargetStickers <= stuck)
            level = static_cast<int>(i) + 1;
    return level;
}

bool BattlePassEventController::Completed() const {
    return _event->EventIsFullyCompleted() || CurrentLevel() >= std::ssize(_config->Levels);
}

std::pair<int, int> BattlePassEventController::GetLevelProgress() const {
    const int level = CurrentLevel();
    const auto& levels = _config->Levels;
    if (level >= std::ssize(levels))
        return {0, 0};
    // The level is a count, so as an index it names the next level to reach. With targets 3, 6, 10
    // and 7 stuck, level 2 gives 7 - 6 = 1 sticker into a length of 10 - 6 = 4.
    const int target = levels[static_cast<std::size_t>(level)].TargetStickers;
    const int previous = level == 0 ? 0 : levels[static_cast<std::size_t>(level) - 1].TargetStickers;
    return {CompletedStickersCount() - previous, target - previous};
}

// Here the level is a zero-based index into the configured levels, unlike the count that
// CurrentLevel returns.
bool BattlePassEventController::ClaimedFree(int level) const {
    return std::ranges::count(_data->ClaimedFreeRewards, level) > 0;
}

bool BattlePassEventController::ClaimedPaid(int level) const {
    return std::ranges::count(_data->ClaimedPaidRewards, level) > 0;
}

void BattlePassEventController::ClaimFree(int level, Vec2 clickPosition) {
    Claim(level, clickPosition, false);
}

void BattlePassEventController::ClaimPaid(int level, Vec2 clickPosition) {
    Claim(level, clickPosition, true);
}

void BattlePassEventController::Claim(int level, Vec2 clickPosition, bool paid) {
    // A reference, so that the push below lands in the saved list of the chosen column.
    std::vector<int>& claimed = paid ? _data->ClaimedPaidRewards : _data->ClaimedFreeRewards;
    // An index out of range or already claimed changes nothing, which keeps each index at most
    // once in its list.
    if (level < 0 || level >= std::ssize(_config->Levels) || std::ranges::count(claimed, level) > 0)
        return;
    const BattlePassLevel& entry = _config->Levels[static_cast<std::size_t>(level)];
    for (const Content& content : paid ? entry.PaidContents : entry.FreeContents) {
        const std::optional<int> count = ProductExtensions::ContentCount(content);
        // A reward without a usable count is logged and passed over, and the remaining ones are
        // still given. A count of zero goes through.
        if (!count || *count < 0) {
            Logger::ErrorBy(*this, fmt::format("A pass reward of {} has no count", content.Type));
            continue;
        }
        _spawner->CreateItemsVisual(PurchaseService::GetItemResourceType(content.Type), *count, clickPosition,
                                    _initiator);
    }
    // Recorded before the update, so that the refreshed views already see the claim.
    claimed.push_back(level);
    _event->UpdateData();
}

// Comparing sizes is enough because a list holds no index twice. At level 2, free claims {0, 1}
// and paid claims {0} give true, since 1 < 2.
bool BattlePassEventController::HasRewardsToClaim() const {
    const int level = CurrentLevel();
    return std::ssize(_data->ClaimedFreeRewards) < level || std::ssize(_data->ClaimedPaidRewards) < level;
}

} // namespace game
