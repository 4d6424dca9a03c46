#pragma once

#include <utility>

#include "game/common/UiForward.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/timers/WaitActivityWrap.h"

namespace game {

class BaseEventController;
struct BattlePassData;
struct EventBattlePassConfig;
class ItemVisualSpawner;

/// The scene event's reward track: stuck stickers raise its level, and every reached level offers a reward in each of
/// two columns, claimed once. Only the claims are saved; the level follows the picture.
class BattlePassEventController final : public Component {
public:
    void Init(CoreContainer& core, BaseEventController& eventController, const EventBattlePassConfig& config,
              BattlePassData& data, StringActivityWrap& activity);

    /// The number of reached levels.
    int CurrentLevel() const;
    bool Completed() const;
    int CompletedStickersCount() const;
    const EventBattlePassConfig& Config() const { return *_config; }
    const StringActivityWrap& CurrentActivity() const { return *_activity; }
    /// Stickers into the level, and the level's length; both 0 past the last level.
    std::pair<int, int> GetLevelProgress() const;

    void ClaimFree(int level, Vec2 clickPosition);
    void ClaimPaid(int level, Vec2 clickPosition);
    bool ClaimedFree(int level) const;
    bool ClaimedPaid(int level) const;
    bool HasRewardsToClaim() const;

private:
    void Claim(int level, Vec2 clickPosition, bool paid);

    Ref<BaseEventController> _event;
    Ref<CoreContainer> _core;
    const EventBattlePassConfig* _config = nullptr;
    BattlePassData* _data = nullptr;
    StringActivityWrap* _activity = nullptr;
    Ref<ItemVisualSpawner> _spawner;
    CollectableInitiatorId _initiator{CollectableInitiatorType::EventBattlePass};
};

} // namespace game
