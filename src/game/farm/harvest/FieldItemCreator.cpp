/*
 * Splits a harvest among a limited number of pooled icons and throws each from the plant towards
 * the storage. Burst takes an icon, places and dresses it, activates it and starts its jump with a
 * callback that adds its share to the shown count. Being inactive is what marks an icon as free,
 * so one that has ended its flight, or that DisableAllItems has switched off, can be thrown again.
 */
#include "game/farm/harvest/FieldItemCreator.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/harvest/IsoBouncer2D.h"

namespace game {
namespace {

constexpr float TinyLength = 1e-5f;

Vec2 NormalisedOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > TinyLength ? v / length : Vec2(0);
}

} // namespace

void FieldItemCreator::Init(CoreContainer& core, FarmController&) {
    _core = core;
}

IsoBouncer2D& FieldItemCreator::TakeIcon() {
    for (const Ref<IsoBouncer2D>& item : Items)
        if (item && !item->Node().IsActiveSelf())
            return *item;
    // With every icon in use the pool grows by one. Init runs once for each new icon, as it
    // records the scale that later jumps restore.
    IsoBouncer2D& item = ItemPrefab.Instantiate(*Parent);
    item.Node().SetPosition(Parent->Position());
    item.Init();
    Items.push_back(item);
    return item;
}

Vec2 FieldItemCreator::Direction() const {
    Vec2 direction = NormalisedOrZero(Chance().InsideUnitCircle());
    // A Spread of 0 gives the bias itself, 0.5 the direction halfway between it and a random one.
    // Vectors that cancel out give zero, and the icon then gets no sideways push.
    if (Spread < 1) {
        const Vec2 bias = NormalisedOrZero(BiasDir);
        direction = NormalisedOrZero(bias + (direction - bias) * std::clamp(Spread, 0.0f, 1.0f));
    }
    return direction;
}

void FieldItemCreator::Burst(ItemResourceType type, int count, Vec2 position, Vec3 target, Action onComplete) {
    // Zero would throw no icon, so no landing would ever run onComplete.
    if (count <= 0) {
        onComplete();
        return;
    }
    const IconAssetsService& icons = *_core->GameManager->IconAssetsService;
    ItemResource& resource = (*_core->GameManager->ItemResourceManager)[type];
    const int visuals = std::min(count, MostIcons);
    for (int i = 0; i < visuals; ++i) {
        IsoBouncer2D& icon = TakeIcon();
        icon.Node().SetPosition(Vec3(position, 0));
        // Without a sprite the icon keeps its former picture and still flies, so its share is
        // counted.
        if (const Sprite sprite = icons.GetSpriteByType(type))
            icon.SetSprite(sprite, icons.GetSdfFarmScaleByType(type));
        else
            Log::Error(fmt::format("{0} not found icon", type));
        icon.Node().SetActive(true);
        const Vec2 impulse = Direction() * PlanarImpulse * Chance().Range(0.7f, 1.2f);
        const float height = HeightImpulse * Chance().Range(0.8f, 1.2f);
        // A count of 60 makes 25 icons: the first 10 carry 3 each and the other 15 carry 2, which
        // is 60 again.
        const int share = count / visuals + (i < count % visuals ? 1 : 0);
        const bool last = i == visuals - 1;
        icon.Jump(impulse, height, target, {resource, [&resource, share, last, onComplete] {
                                                if (share > 0)
                                                    resource.AddVisualAmount(share);
                                                if (last)
                                                    onComplete();
                                            }});
    }
}

void FieldItemCreator::DisableAllItems() {
    for (const Ref<IsoBouncer2D>& item : Items)
        if (item)
            item->Node().SetActive(false);
    // What was cut short would otherwise be missing from the counts until the next scene.
    if (_core)
        for (const Ref<ItemResource>& crop : _core->GameManager->ItemResourceManager->GetAllFarmResources())
            crop->ShowActualCount();
}

} // namespace game
