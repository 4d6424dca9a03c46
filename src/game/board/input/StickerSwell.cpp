#include "game/board/input/StickerSwell.h"

#include "engine/base/Time.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/Sticker.h"

namespace game {
namespace {

constexpr float Reach = 2.625f;
constexpr float RefreshDistance = 0.2f;
constexpr float GreatestSwell = 0.05f;
/// The share of the way to its size that a sticker goes, by the second.
constexpr float Rate = 20;
// How near its normal size a sticker counts as settled.
constexpr float SettledInDrag = 0.002f;
constexpr float SettledAtRest = 0.0005f;

/// True once it has settled.
bool Ease(const Sticker& sticker, std::optional<Vec2> carried) {
    const bool canSwell = carried && !sticker.IsDragging();
    const float closeness = canSwell ? Clamp01(1 - glm::distance(Vec2(sticker.Position()), *carried) / Reach) : 0;
    SceneNode& node = sticker.Visual().VisualAnimationTransform();
    const float scale = Lerp(node.LocalScale().x, 1 + GreatestSwell * closeness, Time::UnscaledDelta() * Rate);
    const bool settled = closeness == 0 && std::abs(scale - 1) <= (carried ? SettledInDrag : SettledAtRest);
    node.SetLocalScale(settled ? 1 : scale);
    return settled;
}

} // namespace

// Those that are left behind stay listed until they have settled, or they would stay swollen.
void StickerSwell::Refresh(Vec2 carried, const FieldObjectHolder& board) {
    if (glm::distance(carried, _lastRefreshPos) < RefreshDistance)
        return;
    _lastRefreshPos = carried;
    for (const Ref<FieldObject>& object : board.AllFieldObjects()) {
        if (glm::distance(Vec2(object->Position()), carried) > Reach)
            continue;
        const Ref<Sticker> sticker = object->LogicAs<Sticker>();
        if (sticker && !sticker->IsDragging() && std::ranges::count(_dragScaledStickers, sticker) == 0)
            _dragScaledStickers.push_back(sticker);
    }
}

void StickerSwell::Step(std::optional<Vec2> carried) {
    std::erase_if(_dragScaledStickers,
                  [&](const Ref<Sticker>& sticker) { return !sticker || Ease(*sticker, carried); });
}

} // namespace game
