/*
 * Maps the whole save document to JSON and sets a new player's starting values. One Describe
 * serves both directions: it names each member for the JSON mapping, then, on reading only, takes
 * in older layouts and repairs bad counters. The codec for the level map turns it into a list and
 * back, since JSON records already carry their ids. Member names are the format of existing saves,
 * so a renamed one would no longer find its old value.
 */
#include "game/core/save/CoreProperties.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"
#include "game/core/config/Params.h"
#include "game/core/save/LevelIdMigrator.h"

namespace game {
namespace {

// A head start, so that the first item drops early.
constexpr int FirstMergeCounter = 20;
constexpr int FirstHintsCount = 1;

using LevelsById = OrderedMap<LevelCyclicId, LevelProperties>;

} // namespace

} // namespace game

// Each level record holds its own id, so the map is stored as a plain list.
template <>
struct engine::JsonCodec<game::LevelsById> {
    static game::LevelsById Read(const Json& json) {
        game::LevelsById levels;
        for (game::LevelProperties& level : FromJson<std::vector<game::LevelProperties>>(json)) {
            // Copied first, because the record is moved into the map below.
            const game::LevelCyclicId id = level.Id;
            // A repeated id fails the whole read, as there is no telling which record holds the
            // real progress. Records of the unknown level never enter the map, so several of them
            // are dropped without an error.
            if (levels.Contains(id))
                throw JsonError(fmt::format("The level {} is repeated.", id.ToString()));
            if (id.Id != game::LevelIdMigrator::UnknownLevel)
                levels[id] = std::move(level);
        }
        return levels;
    }

    static Json Write(const game::LevelsById& levels, const JsonRules& rules) {
        Json::Array list;
        // Two records without a proper id would read back as one level twice, which fails the whole save.
        for (const auto& [id, level] : levels) {
            // A default id names no level, so its record is left out of the text.
            if (id == game::LevelCyclicId())
                continue;
            Json& record = list.emplace_back(ToJson(level, rules));
            // The map key wins over the id inside the record, so that the level reads back under
            // the key it had in memory.
            if (level.Id != id)
                record.Set("id", ToJson(id, rules));
        }
        return list;
    }
};

namespace game {

CoreProperties::CoreProperties() = default;
CoreProperties::CoreProperties(CoreProperties&&) noexcept = default;
CoreProperties& CoreProperties::operator=(CoreProperties&&) noexcept = default;
CoreProperties::~CoreProperties() = default;

// Members not listed keep their initialisers from the header. Those describe an absent member, so
// a starting value that differs has to be set here: EventEnergyCount would otherwise begin at 100.
CoreProperties::CoreProperties(const Params& parameters)
    : EnergyCount(parameters.ItemResourcesSetup.InitialEnergyCount),
      GemCount(parameters.ItemResourcesSetup.InitialHardCount),
      EventEnergyCount(parameters.ItemResourcesSetup.InitialEventEnergyCount),
      HintsCount(FirstHintsCount), ItemResourceCounts{{ItemResourceType::KeySticker, 0}},
      MergeCounter(FirstMergeCounter) {}

void CoreProperties::Describe(JsonFields& fields) {
    fields("devCheatsProperties", DevCheatsProperties);
    fields.SkippingUnreadable("activities", Activities);
    fields("exitDateTime", ExitDateTime);
    fields("energyCount", EnergyCount);
    fields("gemCount", GemCount);
    fields("energyTutorialStage", EnergyTutorialStage);
    fields("stickerBookTutorialStage", StickerBookTutorialStage);
    fields("purchases", Purchases);
    fields("VibrationsEnabled", VibrationsEnabled);
    fields("mergeCounter", MergeCounter);
    fields("waterMergeCounter", WaterMergeCounter);
    fields("resourcesMovementsData", ResourcesMovementsData);
    fields("powerBoosterProperties", PowerBoosterProperties);
    fields("autoMergeBoosterProperties", AutoMergeBoosterProperties);
    fields("timeSkipBoosterProperties", TimeSkipBoosterProperties);
    fields("getMoreEnergyBuyCounter", GetMoreEnergyBuyCounter);
    fields("getMoreEventEnergyBuyCounter", GetMoreEventEnergyBuyCounter);
    fields("offerProperties", OfferProperties);
    fields("deliveryEventProperties", DeliveryEventProperties);
    fields("eventsProperties", EventsProperties);
    fields("tutorialsProperties", TutorialsProperties);
    fields("hasLaunchedBefore", HasLaunchedBefore);
    fields("farmProperties", FarmProperties);
    // An absent member reads as 100, so a balance of 0 must be written out; left out like other
    // zeros, it would come back as 100.
    fields.Always("eventEnergyCount", EventEnergyCount);
    fields("itemResourceCounts", ItemResourceCounts);
    fields("levelProperties", LevelProperties);
    fields("gameField", GameField);
    fields("hintsCount", HintsCount);
    fields("farmField", FarmField);
    fields("softMergeCounter", SoftMergeCounter);
    fields("statsProperties", StatsProperties);
    fields("questProperties", QuestProperties);
    fields("collectionsProperties", CollectionsProperties);
    fields("bookBoosterStates", BookBoosterStates);
    if (!fields.IsReading())
        return;

    // A save without this member is from an older layout, so the board reads its values from the
    // root's own fields.
    if (!fields.Has("gameField"))
        GameField.ReadFromOlderRoot(fields);
    // A stored -3 becomes 0, which keeps the price lookup from starting below the first buy.
    GetMoreEnergyBuyCounter = std::max(GetMoreEnergyBuyCounter, 0);
    GetMoreEventEnergyBuyCounter = std::max(GetMoreEventEnergyBuyCounter, 0);
}

} // namespace game
