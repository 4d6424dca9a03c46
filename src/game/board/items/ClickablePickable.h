#pragma once

#include <vector>

#include "game/board/items/Sticker.h"

namespace game {

/// A resource sticker: it is tapped for a reward that grows with its step, and cannot be dragged at the last one.
class ClickablePickable : public Sticker, public IClickable {
public:
    explicit ClickablePickable(std::vector<int> rewardCounts = {}) : _rewardCounts(std::move(rewardCounts)) {}

    /// A negative index draws one of the first two steps.
    void SetupFromFactory(CoreContainer& core, int visualIndex, std::optional<game::SerializedStickerId> id) override;
    void Init(CoreContainer& core, std::optional<game::SerializedStickerId> id) override;
    bool BlockDragging() const override { return _blockDragging; }
    void MergeWith(Sticker& other) override;
    void OnClick() override;

    int GetCurrentLevel() const { return Id().StickerSpriteIndex; }
    virtual int GetRewardCount() const;
    /// For whoever has paid the reward.
    virtual void StartRewardSticker() { DestroySticker(); }

private:
    void SetVisualIndex(int index) { Visual().SerializedStickerId.SetSpriteIndex(index); }
    void SetRandomVisualIndex(int count);
    void CheckMergeBlocking();

    std::vector<int> _rewardCounts;
    bool _blockDragging = false;
    bool _blockFinalMerge = true;
};

/// Pays water, in an amount that grows with the farm.
class WaterItem final : public ClickablePickable {
public:
    int GetRewardCount() const override;
};

/// Pays coins, likewise. It shares the water's list of rewards.
class SoftItem final : public ClickablePickable {
public:
    int GetRewardCount() const override;
};

} // namespace game
