#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"
#include "game/collections/PackId.h"
#include "game/collections/ProgressPointType.h"
#include "game/collections/Rarity.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/core/stats/UserAction.h"
#include "game/farm/FarmResourceType.h"

namespace game {

/// The catalogue of icon art. A key that it lacks gives an empty sprite.
class IconAssetsService final : public Component {
public:
    void Init();

    Sprite GetSpriteByType(ItemResourceType type) const { return Find(_collectableIcons, type); }
    /// A plant; levels count from 0.
    Sprite GetSpriteByType(FarmResourceType type, int level) const { return Find(_farmPlantsIcons, {type, level}); }
    /// For something locked.
    Sprite GetBWSpriteByType(ItemResourceType type) const { return Find(_blackWhiteCollectableIcons, type); }
    /// A crop with a distance field, and the scale that makes it the size of the others.
    Sprite GetSdfFarmSpriteByType(ItemResourceType type) const { return Find(_farmSdfIcons, type); }
    float GetSdfFarmScaleByType(ItemResourceType type) const;
    /// A quest's goal.
    Sprite GetUserActionSprite(UserAction action) const { return Find(_userActionIcons, action); }
    Sprite GetFrontPackSprite(PackId pack) const { return Find(_frontPackIcons, pack); }
    Sprite GetBackPackSprite(PackId pack) const { return Find(_backPackIcons, pack); }
    Sprite GetProgressPointSprite(ProgressPointType type) const { return Find(_progressPointIcons, type); }
    Sprite GetRarityBackground(Rarity rarity) const { return Find(_rarityBackgroundIcons, rarity); }

private:
    /// Names, so that only the sprites that are asked for are ever looked up.
    template <class Key>
    using Table = std::map<Key, std::string>;

    template <class Key>
    static Sprite Find(const Table<Key>& table, const Key& key) {
        const auto entry = table.find(key);
        return entry == table.end() ? Sprite() : Sprite::Named(entry->second);
    }

    Table<ItemResourceType> _collectableIcons;
    Table<ItemResourceType> _blackWhiteCollectableIcons;
    Table<ItemResourceType> _farmSdfIcons;
    Table<std::pair<FarmResourceType, int>> _farmPlantsIcons;
    Table<UserAction> _userActionIcons;
    Table<PackId> _frontPackIcons;
    Table<PackId> _backPackIcons;
    Table<ProgressPointType> _progressPointIcons;
    Table<Rarity> _rarityBackgroundIcons;
};

} // namespace game
