#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Template.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class CoreContainer;
class FarmController;
class IsoBouncer2D;

/// Throws a harvest out of its plant as icons that bounce and fly to the storage; each that lands raises the shown
/// count.
class FieldItemCreator final : public Component {
public:
    /// However large the harvest, no more icons than this.
    static constexpr int MostIcons = 25;

    void Init(CoreContainer& core, FarmController& farm);
    /// `target` is a world position; `onComplete` runs when the last icon lands, or at once for nothing.
    void Burst(ItemResourceType type, int count, Vec2 position, Vec3 target, Action onComplete);
    /// Takes every icon away, and shows the counts that they would have raised.
    void DisableAllItems();

    // Set by the scene.
    Template<IsoBouncer2D> ItemPrefab;
    Ref<SceneNode> Parent;
    float PlanarImpulse = 8;
    /// 1 throws every way; less leans towards BiasDir.
    float Spread = 1;
    float HeightImpulse = 8;
    Vec2 BiasDir{0, 1};

    std::vector<Ref<IsoBouncer2D>> Items;

private:
    IsoBouncer2D& TakeIcon();
    Vec2 Direction() const;

    Ref<CoreContainer> _core;
};

} // namespace game
