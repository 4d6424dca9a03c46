#pragma once

#include "engine/render/Sprite.h"
#include "game/board/items/ExpiringItem.h"
#include "game/board/items/HeldContent.h"

namespace game {

struct BubbleConfigData;
class ShadowOffsetCompensator;

/// Holds a sticker or an item for a while, to be freed for gems or a video.
class Bubble final : public ExpiringItem {
public:
    /// The rule must outlive it.
    void Init(CoreContainer& core, const BubbleId& bubbleId, const BubbleConfigData& rule);
    void LinkView() const { Content().ShowUnder(*_viewParrent, *_coreContainer); }

    const BubbleId& Id() const { return _id; }
    ItemType ContentType() const { return _id.ContentType; }
    HeldContent Content() const { return {_id.ContentType, _id.StickerId}; }
    /// What it holds, for showing elsewhere; empty when it shows nothing.
    Sprite ContentSprite() const;
    /// Gems.
    int GetPriceLevel() const;

    void OnClick() override;
    void UnlockBubble();

    const BubbleConfigData* BubbleConfig = nullptr;

private:
    friend void LayOut(Bubble& bubble, float size);

    Ref<SceneNode> _lock;
    Ref<ShadowOffsetCompensator> _shadow;
    BubbleId _id;
};

} // namespace game
