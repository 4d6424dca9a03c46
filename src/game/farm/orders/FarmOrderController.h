#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class CoreContainer;
class FarmController;
class FarmOrder;
class FarmOrdersUI;
class ItemResourceManager;
struct FarmProperties;
struct OrdersConfig;

/// The farm's open orders: generated from what the player grows and has just unlocked, saved, and replaced as they
/// are handed in.
class FarmOrderController final : public Component {
public:
    void Init(CoreContainer& core, FarmController& farm);
    void Open();

    FarmOrder& CreateOrder();
    /// Two tomatoes, for the tutorial.
    FarmOrder& CreateTutorialOrder();
    /// Hands the order in if it is complete, then fills the list up.
    void TrackOrder(FarmOrder& order);
    void TrackOrders();
    int OrdersCountHasCondition(ItemResourceType type) const;
    void OnLevelUP(int level);
    void LoadOrders();
    static std::string CreateOrderJson(const FarmOrder& order);

    const std::vector<Owned<FarmOrder>>& Orders() const { return _orders; }
    /// The weight of each crop, in the order of the shop's unlock levels.
    const OrderedMap<ItemResourceType, int>& Weights() const { return _weights; }

    // The developer's.
    /// Each crop's share of the order weights, a line each after a header line.
    std::string GetWeightsTextBlock() const { return WeightsText(_weights); }
    static std::string WeightsText(const OrderedMap<ItemResourceType, int>& weights);
    /// Withdraws every open order and deals a full set of new ones. False, with nothing changed, before Init.
    bool DevResetOrders();

    /// Set by the scene.
    Ref<game::FarmOrdersUI> FarmOrdersUI;

private:
    FarmOrder& Add(std::shared_ptr<struct FarmOrderProperties> record, FarmOrder& order);
    FarmOrder& Publish(int index, Owned<FarmOrder> order);
    bool CanAsk(const ItemResourceManager& resources, ItemResourceType crop) const;
    int EnergyReward(int conditions) const;
    void AddBonus(FarmOrder& order) const;
    void Refill();
    void Finish(FarmOrder& order, bool complete);

    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    FarmProperties* _farmProperties = nullptr;
    const OrdersConfig* _config = nullptr;
    OrderedMap<ItemResourceType, int> _prices;
    OrderedMap<ItemResourceType, int> _weights;
    std::vector<Owned<FarmOrder>> _orders;
};

} // namespace game
