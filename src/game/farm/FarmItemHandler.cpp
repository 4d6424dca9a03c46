/*
 * Indexes the plants that the scene lists by kind and level, then answers every lookup through
 * that index. The index points into PlantItems, so that list must not change after Init; the last
 * of two equal entries wins.
 */
#include "game/farm/FarmItemHandler.h"

namespace game {

void FarmItemHandler::Init(CoreContainer&) {
    _byId.clear();
    for (const FarmItemInfo& info : PlantItems)
        _byId[{info.ResourceType, info.Level}] = &info;
}

const FarmItemInfo* FarmItemHandler::GetItem(FarmItemID id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

Sprite FarmItemHandler::GetIconSprite(FarmItemID id) const {
    const FarmItemInfo* info = GetItem(id);
    return info ? Sprite::Named(info->Icon) : Sprite();
}

Sprite FarmItemHandler::GetIconSDFSprite(FarmItemID id) const {
    const FarmItemInfo* info = GetItem(id);
    return info ? Sprite::Named(info->SDFSprite) : Sprite();
}

std::string FarmItemHandler::GetPlantName(FarmItemID id) const {
    const FarmItemInfo* info = GetItem(id);
    return info ? info->Name : std::string();
}

} // namespace game
