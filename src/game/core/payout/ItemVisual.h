#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "game/collections/Rarity.h"
#include "game/common/UiForward.h"
#include "game/core/resources/ItemVisualType.h"

namespace game {

class RarityView;

/// One flying icon, on an overlay, so its positions are screen points. Each flight calls back and then hides the icon,
/// which frees it for reuse; hiding it earlier ends the flight with no call.
class ItemVisual final : public Component {
public:
    using Finished = Callback<ItemVisual&>;

    /// Makes `node` an icon of a kind, hidden.
    static ItemVisual& Build(SceneNode& node, ItemVisualType type);

    ItemVisualType GetItemVisualType() const { return _type; }
    float Height() const;
    bool IsActive() const { return Node().IsActiveSelf(); }

    void SetImage(Sprite sprite) const;
    void SetRarity(Rarity rarity, bool isNew) const;
    /// A collection sticker's star badge; empty on other icons.
    Ref<RarityView> GetRarityView() const;
    void Enable() const { Node().SetActive(true); }
    void Disable() const;

    /// Bursts to a random point within the radius, then homes in: 1.2 s.
    void ItemDropEffect(Vec2 end, float randomRadiusDrop, Finished onItemFinished);
    /// The same in 1 s, shrinking as it arrives.
    void ItemDropEffectAndScale(Vec2 end, float randomRadiusDrop, Finished onItemFinished);
    /// Also grows as it bursts, and lingers.
    void ItemDropEffectAndScale2(Vec2 end, float randomRadiusDrop, Finished onItemFinished);
    /// Jumps out to be seen, waits a second, and tumbles to the end.
    void ItemDropEffectAndScale3(Vec2 startJump, Vec2 end, Finished onItemFinished);
    /// Only the jump, and only the tumble.
    void ItemDropEffectAndScale4(Vec2 startJump, Finished onItemFinished);
    void ItemDropEffectAndScale5(Vec2 end, Finished onItemFinished);

private:
    Sequence Flight(Finished onItemFinished);
    Tween Burst(float radius, float seconds) const;
    Tween HomeIn(Vec2 end, float seconds) const;
    Tween Grow(Vec3 scale) const;
    Tween Shrink() const;
    void Jump(const Sequence& flight, Vec2 to) const;
    void Tumble(const Sequence& flight, float at, Vec2 end) const;

    ItemVisualType _type{};
    Ref<Image> _image;
    Ref<RarityView> _rarity;
    Tween _flight;
};

} // namespace game
