/*
 * Holds what one order asks for and pays, and keeps its saved record and its card in step with
 * that. The lists are filled with AddCondition and AddReward before Init, which shows the card and
 * copies them into the record. Later the order ends once, through Complete or RemoveOrder, and
 * both set Completed.
 */
#include "game/farm/orders/FarmOrder.h"

#include "engine/json/Json.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/FarmProperties.h"
#include "game/core/stats/StatsService.h"
#include "game/farm/FarmController.h"
#include "game/farm/orders/FarmOrderView.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

constexpr CollectableInitiatorType Initiator = CollectableInitiatorType::FarmOrder;

std::vector<OrderElementProperties> ToRecords(const OrderedMap<ItemResourceType, int>& elements) {
    std::vector<OrderElementProperties> records;
    for (const auto& [type, count] : elements)
        records.push_back({type, count});
    return records;
}

} // namespace

void FarmOrder::Init(FarmOrderView& view, FarmController& farm, CoreContainer& core,
                     std::shared_ptr<FarmOrderProperties> properties) {
    View = view;
    _farm = farm;
    _core = core;
    Properties = std::move(properties);
    view.Node().SetActive(true);
    view.Init(*this, farm);
    // Overwrites both lists of the record with those held here, so a condition left out while
    // loading also leaves the save.
    Save();
}

void FarmOrder::Save() {
    Properties->Condition = ToRecords(Conditions);
    Properties->Rewards = ToRecords(Rewards);
}

void FarmOrder::AddCondition(ItemResourceType type, int count) {
    // A crop added twice stays one condition: 2 and then 3 ask for 5.
    Conditions[type] += count;
}

void FarmOrder::AddReward(ItemResourceType type, int count) {
    Rewards[type] += count;
}

bool FarmOrder::IsComplete() const {
    const ItemResourceManager& resources = *_core->GameManager->ItemResourceManager;
    // Checks the ledger, so crops whose icons are still flying count already. The key is tested
    // before the lookup, and an order without conditions would count as complete.
    return std::ranges::all_of(Conditions, [&](const auto& condition) {
        return resources.ContainsKey(condition.first) && resources[condition.first].ActualCount() >= condition.second;
    });
}

// Does not test whether the crops are there; the caller checks IsComplete first.
void FarmOrder::Complete() {
    ItemResourceManager& resources = *_core->GameManager->ItemResourceManager;
    StatsService& stats = *_core->GameManager->StatsService;
    for (const auto& [crop, count] : Conditions) {
        resources[crop].AddTotalAmount(-count, Initiator);
        stats.ResourceSold(crop, count);
    }
    ItemVisualSpawner& payout = *_core->GameManager->UIHolder->ItemVisualSpawner;
    const Vec2 from = View->GetSpawnDropCompletePosition();
    for (const auto& [type, amount] : Rewards)
        payout.CreateItemsVisual(type, amount, from, Initiator);
    YebKitTrack::TrackEvent("farm_order_done", Properties->IndexOrder, CreateOrderJson(), "");
    stats.AddValueForStat(UserAction::CompleteOrder, 1);
    View->Complete();
    Completed = true;
}

void FarmOrder::RemoveOrder() {
    View->Complete();
    Completed = true;
}

void FarmOrder::UpdateView(ItemResourceType type) {
    // A crop that this order does not ask for is passed on with a count of 0.
    View->UpdateCondition(type, Conditions.ValueOr(type, 0));
}

Vec3 FarmOrder::GetSpriteDropPosition(ItemResourceType type) const {
    return Vec3(View->GetSpawnDropPosition(type), 0);
}

// Lists the conditions alone, without rewards: an order for 2 tomatoes gives an object "order"
// with one entry of 2.
std::string FarmOrder::CreateOrderJson() const {
    Json order = Json::Object();
    for (const auto& [crop, count] : Conditions)
        order.Set(EnumName(crop), count);
    Json text = Json::Object();
    text.Set("order", std::move(order));
    return text.Dump();
}

} // namespace game
