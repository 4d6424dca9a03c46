/*
 * Keeps the enabled masks in DrawOrder's list, from which a masked SpriteRenderer, as it draws,
 * takes those whose Reaches accepts it.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/DrawOrder.h"
#include "engine/scene/SceneNode.h"

namespace engine {

SpriteMask& SpriteMask::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    return *this;
}

bool SpriteMask::Reaches(const Sortable& target) const {
    // With Back 2 and Front 5, orders 3, 4 and 5 pass and 2 does not.
    if (Range && (target.SortingLayer != Range->Layer || target.SortingOrder <= Range->Back ||
                  target.SortingOrder > Range->Front))
        return false;
    const SortingGroup* group = DrawOrder::Get().GroupOf(&Node());
    return !group || target.Node().IsChildOf(group->Node());
}

void SpriteMask::OnEnable() {
    DrawOrder::Get()._masks.push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(DrawOrder::Get()._masks, this);
}

} // namespace engine
