#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Guid.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/farm/FarmResourceType.h"

namespace game {

NAMED_ENUM(QuestType, std::uint8_t, None = 0, Custom = 10, MergeStickers = 20, CollectResource = 30, CompleteLevel = 40,
           SellResource = 60, Plant = 70, PlantAny = 80, UseHook = 90, UseWateringCan = 100, MergeAnyPlant = 110,
           ReachPlantLevel = 120, StickSticker = 130, CompleteOrder = 140, ReachFarmLevel = 150);

NAMED_ENUM(CustomQuestId, std::int16_t, None);

struct QuestReward {
    ItemResourceType ItemType{};
    int Amount = 0;

    void Describe(JsonFields& fields);
};

/// How one quest is presented, where it differs from the others of its type.
struct CustomQuestProperties {
    std::optional<std::string> CustomValue{};
    std::optional<std::string> QuestName{};
    std::optional<bool> ShowArrow{};
    std::optional<bool> ShowPlayerArrow{};
    std::optional<bool> ShowPanelFinger{};
    std::optional<int> AdaptiveOffer{};
    std::optional<int> GachaTicketsCount{};
    std::optional<int> TrackingIndex{};

    void Describe(JsonFields& fields);
};

/// One task of the quest chain, as configured.
struct Quest {
    static constexpr int NoIndex = std::numeric_limits<int>::min();

    engine::Guid Guid{};
    QuestType Type{};
    bool Disabled = false;
    /// Played even when it is inserted behind the player's progress.
    bool AllowReorder = false;
    game::ItemResourceType ItemResourceType{};
    game::FarmResourceType FarmResourceType{};
    /// The amount or level to reach.
    std::int64_t Value = 0;
    game::CustomQuestId CustomQuestId{};
    std::optional<CustomQuestProperties> CustomProperties{};
    std::vector<QuestReward> Rewards{};
    bool UseProgressive = false;
    /// The position among the enabled quests of the finite chain.
    int ModelIndex = NoIndex;
    bool Endless = false;

    int IntValue() const { return static_cast<int>(Value); }

    void Describe(JsonFields& fields);
};

/// The quests from one up to, but not including, another; an absent end is open.
struct QuestsRange {
    std::optional<Guid> GuidFrom{};
    std::optional<Guid> GuidTo{};
    std::optional<int> IndexFrom{};
    std::optional<int> IndexTo{};

    void Describe(JsonFields& fields);
};

struct QuestsRangedData {
    QuestsRange Range{};
    int CompleteExperienceReward = 0;

    void Describe(JsonFields& fields);
};

} // namespace game
