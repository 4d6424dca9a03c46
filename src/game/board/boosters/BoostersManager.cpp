/*
 * Reaches the three boosters through one list, to start them, find one by type or draw one at
 * random. All() builds the list from the public references, so these must be set before Init.
 */
#include "game/board/boosters/BoostersManager.h"

#include "game/common/collections/EnumerableExtensions.h"

namespace game {

void BoostersManager::Init(CoreContainer& core) {
    for (const Ref<IBoosterController>& booster : All())
        booster->Init(core);
}

Ref<IBoosterController> BoostersManager::GetBoosterController(ItemResourceType type) const {
    for (const Ref<IBoosterController>& booster : All())
        if (booster->ItemResourceType == type)
            return booster;
    return nullptr;
}

ItemResourceType BoostersManager::GetRandomAvailableBoosterType() const {
    std::vector<ItemResourceType> available;
    for (const Ref<IBoosterController>& booster : All())
        if (booster->IsEnableBooster())
            available.push_back(booster->ItemResourceType);
    // None stands for an empty list, so RandomElement is given at least one type to choose from.
    return available.empty() ? ItemResourceType::None : EnumerableExtensions::RandomElement(available);
}

} // namespace game
