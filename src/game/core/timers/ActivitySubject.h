#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "game/board/items/ItemType.h"
#include "game/board/levels/LevelCyclicId.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

NAMED_ENUM(TimerType, std::uint8_t, None, Energy, EventEnergy, Water);

/// A board booster's running time.
struct BoosterTasksActivitySubject {
    static constexpr std::string_view JsonTypeName = "Activity<BoosterTasksActivitySubject>";
    game::ItemResourceType ItemResourceType{};

    bool operator==(const BoosterTasksActivitySubject&) const = default;
    void Describe(JsonFields& fields);
};

/// A plant's growth cycle.
struct FieldPlantTasksActivitySubject {
    static constexpr std::string_view JsonTypeName = "Activity<FieldPlantTasksActivitySubject>";
    int Index = 0;

    bool operator==(const FieldPlantTasksActivitySubject&) const = default;
    void Describe(JsonFields& fields);
};

/// A plant's wait before its first growth.
struct FieldInitPlantTasksActivitySubject {
    static constexpr std::string_view JsonTypeName = "Activity<FieldInitPlantTasksActivitySubject>";
    int Index = 0;
    std::string Prefix{};

    bool operator==(const FieldInitPlantTasksActivitySubject&) const = default;
    void Describe(JsonFields& fields);
};

/// A loot box's reload.
struct LootboxReloadTasksActivitySubject {
    static constexpr std::string_view JsonTypeName = "Activity<LootboxReloadTasksActivitySubject>";
    ItemType StickerType{};
    int Index = 0;

    bool operator==(const LootboxReloadTasksActivitySubject&) const = default;
    void Describe(JsonFields& fields);
};

/// An offer's running time.
struct OffersTasksActivitySubject {
    static constexpr std::string_view JsonTypeName = "Activity<OffersTasksActivitySubject>";
    std::string NameOffer{};

    bool operator==(const OffersTasksActivitySubject&) const = default;
    void Describe(JsonFields& fields);
};

/// A timer that is known by a name.
struct StringTasksActivitySubject {
    static constexpr std::string_view JsonTypeName = "Activity<StringTasksActivitySubject>";
    std::string NameOffer{};

    bool operator==(const StringTasksActivitySubject&) const = default;
    void Describe(JsonFields& fields);
};

/// A level card's reload.
struct TimedCartReloadTasksActivitySubject {
    static constexpr std::string_view JsonTypeName = "Activity<TimedCartReloadTasksActivitySubject>";
    LevelCyclicId Id{};

    bool operator==(const TimedCartReloadTasksActivitySubject&) const = default;
    void Describe(JsonFields& fields);
};

/// The refill of an energy or of water.
struct TimedTasksActivitySubject {
    static constexpr std::string_view JsonTypeName = "Activity<TimedTasksActivitySubject>";
    game::TimerType TimerType{};

    bool operator==(const TimedTasksActivitySubject&) const = default;
    void Describe(JsonFields& fields);
};

/// What a timer is for. Saves hold each JsonTypeName, so those never change.
using ActivitySubject =
    std::variant<BoosterTasksActivitySubject, FieldPlantTasksActivitySubject, FieldInitPlantTasksActivitySubject,
                 LootboxReloadTasksActivitySubject, OffersTasksActivitySubject, StringTasksActivitySubject,
                 TimedCartReloadTasksActivitySubject, TimedTasksActivitySubject>;

} // namespace game
