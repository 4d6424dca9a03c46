/*
 * Keeps the farm's orders filled: loads the saved ones, makes new ones from what is planted or
 * unlocked, and finishes those whose crops are held. _orders owns the live orders while the save
 * holds their records, and each order shares its record with the save, so Publish and Finish
 * change both lists together. TrackOrder and TrackOrders finish orders and then call Refill, which
 * creates new ones up to MaxOrders. Init must come first, as it sets the prices and weights that
 * CreateOrder relies on.
 */
#include "game/farm/orders/FarmOrderController.h"
#include "engine/base/Numeric.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmResourceTypeHelper.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/orders/FarmOrder.h"
#include "game/farm/orders/FarmOrderView.h"
#include "game/farm/orders/WeightGenerator.h"
#include "game/farm/plants/PlantItem.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

constexpr int WeightScale = 1000;
constexpr int TutorialTomatoes = 2;
constexpr int TutorialSoft = 10;
constexpr int FallbackMost = 4;
constexpr int MostConditions = 3;

} // namespace

void FarmOrderController::Init(CoreContainer& core, FarmController& farm) {
    _core = core;
    _farm = farm;
    _farmProperties = &core.Save().FarmProperties;
    FarmOrdersUI->Init(core);
    _config = &farm.FarmSetup().OrdersConfig;
    // When a type is priced twice, the first price counts.
    for (const auto& price : _config->Prices)
        if (!_prices.Contains(price.Type))
            _prices[price.Type] = price.Price;
    std::vector<FarmPlantStoreConfig> shop = farm.FarmSetup().PlantStoreConfigs;
    // Sorts a copy, so the config keeps its order and _weights is filled from the earliest unlock
    // to the latest. Plants with the same unlock level stay in config order.
    std::ranges::stable_sort(shop, {}, &FarmPlantStoreConfig::UnlockLevel);
    for (const FarmPlantStoreConfig& entry : shop)
        _weights[FarmResourceTypeHelper::ToResource(entry.Type)] = 1;
    // Called by hand because the signal fires only on later changes, and LoadOrders may need the
    // weights at once.
    OnLevelUP(farm.FarmLevel());
    (*core.GameManager->ItemResourceManager)[ItemResourceType::FarmLevel].OnActualCountChanged.Subscribe(
        *this, &FarmOrderController::OnLevelUP);
    LoadOrders();
}

void FarmOrderController::Open() {
    FarmOrdersUI->Node().SetActive(true);
}

void FarmOrderController::OnLevelUP(int) {
    // The level passed in is ignored; the farm is asked for its newest plant instead.
    const ItemResourceType newest = FarmResourceTypeHelper::ToResource(_farm->GetMaxUnlockedPlant());
    WeightGenerator::ApplyNormalWeightsInPlace(_weights, newest, _config->WeightsLeftOffset, _config->WeightStrength,
                                               _config->WeightsMinChance, WeightScale);
}

// Ties an order to its record and a new card, for loaded and new orders alike. It does not store
// the order; the caller puts it in _orders.
FarmOrder& FarmOrderController::Add(std::shared_ptr<FarmOrderProperties> record, FarmOrder& order) {
    order.Init(FarmOrdersUI->CreateNewView(), *_farm, *_core, std::move(record));
    return order;
}

// Saves a new order, shows it and announces it.
FarmOrder& FarmOrderController::Publish(int index, Owned<FarmOrder> order) {
    auto record = std::make_shared<FarmOrderProperties>();
    record->IndexOrder = index;
    // The record is still without conditions and rewards here. Add fills it through the shared
    // pointer, as FarmOrder::Init saves the lists into it.
    _farmProperties->Orders.push_back(record);
    FarmOrder& added = Add(record, *order);
    _orders.push_back(std::move(order));
    YebKitTrack::TrackEvent("farm_order_available", index, added.CreateOrderJson(), "");
    return added;
}

void FarmOrderController::LoadOrders() {
    const ItemResourceManager& resources = *_core->GameManager->ItemResourceManager;
    std::vector<std::shared_ptr<FarmOrderProperties>>& saved = _farmProperties->Orders;
    int dropped = 0;
    for (auto record = saved.begin(); record != saved.end();) {
        auto order = MakeOwned<FarmOrder>();
        for (const OrderElementProperties& condition : (*record)->Condition)
            if (CanAsk(resources, condition.Type))
                order->AddCondition(condition.Type, condition.Count);
        if (order->Conditions.size() == 0) {
            // erase returns the next record, so this path must not advance the iterator again.
            record = saved.erase(record);
            ++dropped;
            continue;
        }
        for (const OrderElementProperties& reward : (*record)->Rewards)
            order->AddReward(reward.Type, reward.Count);
        Add(*record, *order);
        _orders.push_back(std::move(order));
        ++record;
    }
    // Replacements wait until the loop is over, because CreateOrder appends to the same saved list
    // and could invalidate the iterator. With three records of which one is dropped, two are
    // loaded and one is made.
    for (; dropped > 0; --dropped)
        CreateOrder();
}

// An order for something that cannot be held could never be handed in.
bool FarmOrderController::CanAsk(const ItemResourceManager& resources, ItemResourceType crop) const {
    if (resources.ContainsKey(crop))
        return true;
    Logger::ErrorBy(*this, fmt::format("An order asks for {}, which is not held", crop));
    return false;
}

int FarmOrderController::OrdersCountHasCondition(ItemResourceType type) const {
    return static_cast<int>(
        std::ranges::count_if(_orders, [type](const auto& order) { return order->Conditions.Contains(type); }));
}

int FarmOrderController::EnergyReward(int conditions) const {
    const EnergyDropConfig& energy = _config->OrderRewardDropConfig.EnergyDropConfig;
    // Rises with the farm level and stays level from EnergyGrowthMaxLevel on. With a start of 1,
    // an end of 3 and a top level of 10, farm level 5 gives 2, or 6 for three conditions when the
    // amount counts per condition. The max with 1 prevents a division by zero.
    const float growth = std::clamp(static_cast<float>(_farm->FarmLevel()) /
                                        static_cast<float>(std::max(1, energy.EnergyGrowthMaxLevel)),
                                    0.0f, 1.0f);
    float amount = energy.EnergyStartModificator + (energy.EnergyModificator - energy.EnergyStartModificator) * growth;
    if (energy.UseModificatorPerCondition)
        amount *= static_cast<float>(conditions);
    return Saturate(amount);
}

void FarmOrderController::AddBonus(FarmOrder& order) const {
    const OrderRewardDropConfig& drops = _config->OrderRewardDropConfig;
    const int conditions = static_cast<int>(order.Conditions.size());
    // At most one bonus is given, and each test draws anew. A later chance therefore applies only
    // to what the earlier ones left: with 0.2 for energy and 0.5 for hard currency, hard comes up
    // in 0.4 of the orders.
    if (Chance().Value() < drops.EnergyDropConfig.EnergyDropChance) {
        order.AddReward(ItemResourceType::Energy, EnergyReward(conditions));
    } else if (Chance().Value() < drops.HardDropChance) {
        order.AddReward(ItemResourceType::Hard, conditions);
    } else if (Chance().Value() < drops.BusterDropChance) {
        const ItemResourceType booster = _core->GameManager->BoostersManager->GetRandomAvailableBoosterType();
        // Without an available booster the order simply gets no bonus.
        if (booster != ItemResourceType::None)
            order.AddReward(booster, conditions);
    }
}

FarmOrder& FarmOrderController::CreateOrder() {
    FarmAnalyticsProperties& analytics = _farmProperties->FarmAnalyticsProperties;
    const int index = ++analytics.IndexOrderSequenceNumber;
    auto order = MakeOwned<FarmOrder>();
    const bool dropSoft = _config->OrderRewardDropConfig.DropSoft;
    // Each condition adds its own share of soft currency: 4 of a crop priced at 5 add 20. A crop
    // without a price is still asked for but adds none.
    const auto addCondition = [&](ItemResourceType crop, int count) {
        order->AddCondition(crop, count);
        if (const int* price = _prices.Find(crop); price && dropSoft)
            order->AddReward(ItemResourceType::Soft, SaturatingMultiply(count, *price));
    };

    const ItemResourceManager& resources = *_core->GameManager->ItemResourceManager;
    OrderedMap<ItemResourceType, int> candidates;
    // Planted crops come first, and their capacities add up: two cells with a capacity of 3 make a
    // value of 6.
    for (const Ref<CultureField>& cell : _farm->FieldManager->GetAllPlantedFields()) {
        const Ref<PlantItem> plant = cell->PlantItem();
        // The list is tested for being empty before front is called, which is undefined on an
        // empty vector. Only the first reward of a plant counts here.
        if (plant && plant->Config() && !plant->Config()->Rewards.empty() &&
            CanAsk(resources, plant->Config()->Rewards.front().ItemID))
            candidates[plant->Config()->Rewards.front().ItemID] += plant->Capacity();
    }
    // Unlocked crops that are not planted join with the capacity of one plant, unless two or more
    // open orders ask for them already. Planted crops are not held to that limit.
    for (const FieldPlantConfig* config : _farm->FieldManager->GetAllUnlockedPlantsConfig(_farm->FarmLevel()))
        for (ItemResourceType crop : config->GetRewardTypes())
            if (!candidates.Contains(crop) && OrdersCountHasCondition(crop) <= 1 && CanAsk(resources, crop))
                candidates[crop] = config->Capacity;

    if (candidates.size() == 0) {
        // With no candidate the order asks for tomatoes, since an order without conditions would
        // count as complete at once.
        addCondition(ItemResourceType::Tomato, Chance().Range(1, FallbackMost + 1));
    } else {
        for (const auto& [crop, value] : FarmLootPicker(_weights).PickSpawnItems(candidates)) {
            // Counts distinct crops, so picks beyond the third are left out.
            if (static_cast<int>(order->Conditions.size()) >= MostConditions)
                break;
            // A value of 6 with multipliers of 0.5 and 1.5 gives a range of 3 to 9. The lower
            // limit of 1 below keeps a small value from asking for nothing.
            const float low = _config->MinConditionCountMultiplier * static_cast<float>(value);
            const float high = _config->MaxConditionCountMultiplier * static_cast<float>(value);
            addCondition(crop, std::max(Saturate(Chance().Range(low, high)), 1));
        }
    }
    // Has to follow the conditions, because the bonus amounts depend on how many there are.
    AddBonus(*order);
    order->AddReward(ItemResourceType::FarmExperience, _config->OrderRewardDropConfig.FarmExperienceDropCount);

    return Publish(index, std::move(order));
}

// Nothing is drawn by chance here: the order asks for 2 tomatoes and pays 10 soft currency, or
// energy for one condition when soft rewards are off. It takes its index from the same sequence as
// other orders.
FarmOrder& FarmOrderController::CreateTutorialOrder() {
    FarmAnalyticsProperties& analytics = _farmProperties->FarmAnalyticsProperties;
    const int index = ++analytics.IndexOrderSequenceNumber;
    auto order = MakeOwned<FarmOrder>();
    order->AddCondition(ItemResourceType::Tomato, TutorialTomatoes);
    if (_config->OrderRewardDropConfig.DropSoft)
        order->AddReward(ItemResourceType::Soft, TutorialSoft);
    else
        order->AddReward(ItemResourceType::Energy, EnergyReward(1));
    order->AddReward(ItemResourceType::FarmExperience, _config->OrderRewardDropConfig.FarmExperienceDropCount);
    return Publish(index, std::move(order));
}

void FarmOrderController::Finish(FarmOrder& order, bool complete) {
    // The order leaves the save and _orders before it is completed. Completing it spends crops,
    // and a listener that calls back into this class then cannot find the order and finish it
    // twice.
    std::erase(_farmProperties->Orders, order.Properties);
    // The order lives on until the frame ends, for whoever still holds it.
    const auto owned = std::ranges::find_if(_orders, [&](const auto& held) { return held.get() == &order; });
    Owned<FarmOrder> keep = owned != _orders.end() ? std::move(*owned) : nullptr;
    if (owned != _orders.end())
        _orders.erase(owned);
    // The reference stays usable here because keep owns the order by now, if the list held it.
    if (complete)
        order.Complete();
    else
        order.RemoveOrder();
}

std::string FarmOrderController::WeightsText(const OrderedMap<ItemResourceType, int>& weights) {
    if (weights.empty())
        return "Weights: empty";
    // Summed in 64 bits, and negative weights count as 0. Weights of 1 and 3 print as 25.00% and
    // 75.00%, and a sum of 0 prints 0.00% for each type instead of dividing by it.
    std::int64_t sum = 0;
    for (const auto& [type, weight] : weights)
        sum += std::max(weight, 0);
    std::string text = "Name \t Pct";
    for (const auto& [type, weight] : weights) {
        const double percent = sum == 0 ? 0.0 : std::max(weight, 0) * 100.0 / static_cast<double>(sum);
        text += fmt::format("\n{}: {:.2f}%", type, percent);
    }
    return text;
}

bool FarmOrderController::DevResetOrders() {
    // No config means that Init has not run, so there is nothing to reset.
    if (!_config)
        return false;
    // Finish erases from _orders, so the loop below walks a separate list of pointers.
    std::vector<FarmOrder*> open;
    for (const Owned<FarmOrder>& order : _orders)
        open.push_back(order.get());
    for (FarmOrder* order : open)
        Finish(*order, false);
    Refill();
    return true;
}

void FarmOrderController::Refill() {
    // Ends because CreateOrder puts one order into _orders on each pass. When there are already
    // more than MaxOrders, none is removed.
    while (static_cast<int>(_orders.size()) < _config->MaxOrders)
        CreateOrder();
}

void FarmOrderController::TrackOrder(FarmOrder& order) {
    if (order.IsComplete())
        Finish(order, true);
    Refill();
}

void FarmOrderController::TrackOrders() {
    // Runs from the back, so an erased order does not shift those still to be checked. Each order
    // is tested only after the one before it took its crops: with 7 tomatoes held and two orders
    // for 5, the last is handed in and the first stays open with 2 left. The index is checked
    // again because finishing an order may shorten the list further.
    for (auto i = static_cast<int>(_orders.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(_orders.size()) && _orders[static_cast<std::size_t>(i)]->IsComplete())
            Finish(*_orders[static_cast<std::size_t>(i)], true);
    Refill();
}

std::string FarmOrderController::CreateOrderJson(const FarmOrder& order) {
    return order.CreateOrderJson();
}

} // namespace game
