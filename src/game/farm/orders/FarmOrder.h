#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include <memory>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class CoreContainer;
class FarmController;
class FarmOrderView;
struct FarmOrderProperties;

/// One order: crops asked for, and what handing them in pays.
class FarmOrder final : public Object {
public:
    void Init(FarmOrderView& view, FarmController& farm, CoreContainer& core,
              std::shared_ptr<FarmOrderProperties> properties);
    /// Writes the two lists into the record, in their order.
    void Save();
    /// Adds to what is there.
    void AddCondition(ItemResourceType type, int count);
    void AddReward(ItemResourceType type, int count);
    bool IsComplete() const;
    /// Takes the crops, pays the rewards and takes the card away.
    void Complete();
    /// Takes the card away, and neither takes nor pays.
    void RemoveOrder();
    void UpdateView(ItemResourceType type);
    Vec3 GetSpriteDropPosition(ItemResourceType type) const;
    std::string CreateOrderJson() const;

    OrderedMap<ItemResourceType, int> Conditions;
    OrderedMap<ItemResourceType, int> Rewards;
    bool Completed = false;
    Ref<FarmOrderView> View;
    std::shared_ptr<FarmOrderProperties> Properties;

private:
    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
};

} // namespace game
