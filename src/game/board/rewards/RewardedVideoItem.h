#pragma once

#include "game/board/items/ExpiringItem.h"
#include "game/board/items/ItemIds.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

/// Holds an amount of a resource, which a video pays out.
class RewardedVideoItem final : public ExpiringItem {
public:
    void Init(CoreContainer& core, const RewardedVideoItemId& id);
    const RewardedVideoItemId& Id() const { return _id; }
    ItemResourceType ContentType() const { return _id.ContentType; }
    void OnClick() override;

private:
    friend void LayOut(RewardedVideoItem& item);

    Ref<SpriteRenderer> _renderer;
    RewardedVideoItemId _id;
};

} // namespace game
