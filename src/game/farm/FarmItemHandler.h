#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/farm/FarmItemID.h"

namespace game {

class BlockedPlant;
class CoreContainer;
class PlantItem;

NAMED_ENUM(FarmItemType, std::int32_t, Resource, Plant);

/// The art and name of one plant at one level.
struct FarmItemInfo {
    FarmResourceType ResourceType{};
    game::FarmItemType FarmItemType = FarmItemType::Plant;
    int Level = 0;
    /// Its look on the field and in windows, and the die-cut form that flies as a reward.
    std::string Icon;
    std::string SDFSprite;
    float IconScale = 1;
    std::string Name;
};

/// The catalogue of the farm's plants, by kind and level; it answers empty for what it does not hold.
class FarmItemHandler final : public Component {
public:
    void Init(CoreContainer& core);

    const FarmItemInfo* GetItem(FarmItemID id) const;
    Sprite GetIconSprite(FarmItemID id) const;
    Sprite GetIconSDFSprite(FarmItemID id) const;
    std::string GetPlantName(FarmItemID id) const;

    /// Set by the scene.
    std::vector<FarmItemInfo> PlantItems;
    Template<PlantItem> PlantPrefab;
    Template<BlockedPlant> BlockedPlantPrefab;

private:
    std::map<FarmItemID, const FarmItemInfo*> _byId;
};

} // namespace game
