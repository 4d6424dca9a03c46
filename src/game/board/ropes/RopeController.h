#pragma once

#include "game/board/items/FieldObject.h"
#include "game/core/save/GameFieldProperties.h"

namespace game {

class LockedSticker;
class Rope2D;
struct RopeConfig;
class RopeLock;

/// One rope as a board object: merges wear it down, and when it snaps its rewards fall.
class RopeController final : public Component, public ILogic, public IMergeInteraction {
public:
    void Init(CoreContainer& core);
    void Setup(const RopeProperties& properties, const RopeConfig& config);
    /// Pops its lock in, or takes it away.
    void Activate(bool value) const;
    void Disable() const { Node().SetActive(false); }

    void OnMerge();
    /// Only shakes it.
    void OnMerge(Vec3 position) override;
    void Unlock();
    void UpdateText(std::string_view text) const;

    const RopeProperties& GetProperties() const { return _properties; }
    int MergesNeed() const { return _properties.Durability; }
    game::CollectableInitiatorId CollectableInitiatorId() const override { return {}; }

    void LateUpdate() override;

    /// The board's maximum while it is the current rope.
    int MaxStickersOnField = 15;
    Ref<game::FieldObject> FieldObject;

private:
    friend void LayOut(RopeController& controller);

    struct HangingReward {
        Ref<game::LockedSticker> LockedSticker;
        float PositionX01;
    };

    void SetPosition(float height01) const;
    void Hang(LockedSticker& locked, float along) const;

    Ref<Rope2D> _rope;
    Ref<RopeLock> _ropeLock;
    Ref<CoreContainer> _coreContainer;
    std::vector<HangingReward> _rewardsObjects;
    RopeProperties _properties;
};

} // namespace game
