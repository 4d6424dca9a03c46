#include "fuzz/Fuzzing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/platform/Device.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/core/config/ConfigBounds.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/config/Params.h"
#include "game/sdk/config/YebKitGameConfig.h"

namespace fuzz {

void SetUp() {
    static const bool done = [] {
        static engine::VirtualClock clock;
        static engine::Device phone;
        static engine::Preferences preferences;
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Provide<engine::Clock>(clock);
        engine::Provide<engine::Device>(phone);
        engine::Provide<engine::Preferences>(preferences);
        // What the game posts for the main thread runs in the scene, which needs the frame loop.
        static engine::Engine loop;
        return true;
    }();
    (void)done;
}

std::string SourceFile(std::string_view path) {
    return engine::ReadWholeFile(std::string(STICKLEBACK_SOURCE_DIR "/") + std::string(path));
}

void Fail(std::string_view what) {
    std::fprintf(stderr, "\n%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

namespace {

// The lists of levels may be as long as there are levels, and those that one entry holds as many as its parts; every
// other list or map is a section's entries. A list is known by the member that holds it.
std::size_t LongestList(std::string_view path) {
    static constexpr std::string_view levels[] = {"levelsConfig", "specialConfig", "disableLevelsList"};
    static constexpr std::string_view parts[] = {"bookBoosters",
                                                 "completeReward",
                                                 "contents",
                                                 "events",
                                                 "farmResources",
                                                 "features",
                                                 "freeContents",
                                                 "getMoreEnergyPrices",
                                                 "getMoreEventEnergyPrices",
                                                 "itemResources",
                                                 "linkedLevels",
                                                 "paidContents",
                                                 "perPuzzlePrice",
                                                 "rarityWeights",
                                                 "regularStickerStateVisuals",
                                                 "requirements",
                                                 "rewards",
                                                 "ropeConfigs",
                                                 "slots",
                                                 "stickerStepsParams",
                                                 "tags",
                                                 "timeReloadsStickers",
                                                 "timerEventDelivery",
                                                 "tutorialTimeEntry",
                                                 "waterItemRewardCountByLevel"};
    const std::string_view name = path.substr(path.rfind('.') + 1);
    if (std::ranges::find(levels, name) != std::end(levels))
        return game::ConfigBounds::Levels;
    if (std::ranges::find(parts, name) != std::end(parts))
        return game::ConfigBounds::Parts;
    return game::ConfigBounds::Entries;
}

// A record has far fewer members than the shortest bound, so an object beyond it can only be a map.
void ExpectShortLists(const engine::Json& value, const std::string& path) {
    const std::size_t size = value.IsArray() ? value.AsArray().size() : value.IsObject() ? value.AsObject().size() : 0;
    if (size > LongestList(path))
        Fail("The configuration took " + std::to_string(size) + " elements at " + path);
    if (value.IsArray()) {
        for (const engine::Json& element : value.AsArray())
            ExpectShortLists(element, path + "[]");
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject())
            ExpectShortLists(member, path + "." + name);
    }
}

// The members that are never below 0 wherever they are taken: the count of a reward line, a farm level's cost and
// water, the farm's unlock, the quests' experience, the sticker book's gems and the farm pack's factor. A farm level's
// cost and anchor are at least 1 once given, which LeastOnes checks; here, only a negative one is a fault.
bool IsNeverNegative(std::string_view name) {
    static constexpr std::string_view names[] = {"count",
                                                 "costAtLevel1",
                                                 "anchorLevel",
                                                 "costAtAnchorLevel",
                                                 "waterOnFirstLevel",
                                                 "waterCountAtTargetLevel",
                                                 "farmUnlockLevel",
                                                 "endlessQuestCompleteExperienceReward",
                                                 "completeExperienceReward",
                                                 "hardPerSticker",
                                                 "multiplierCountCompletedReward",
                                                 "rVModificator"};
    return std::ranges::find(names, name) != std::end(names);
}

void ExpectNoNegativeAmounts(const engine::Json& value, const std::string& path) {
    if (value.IsArray()) {
        for (const engine::Json& element : value.AsArray())
            ExpectNoNegativeAmounts(element, path + "[]");
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject()) {
            if (IsNeverNegative(name) && member.IsNumber() && member.AsDouble() < 0)
                Fail("The configuration took " + member.Dump() + " at " + path + "." + name);
            ExpectNoNegativeAmounts(member, path + "." + name);
        }
    }
}

// The counts and periods that mean nothing below 1, by the records that hold them; "[]" steps into each element of a
// list. A record that leaves one out keeps its initialiser, which may be 0, so only one that the document holds is a
// fault.
struct LeastOne {
    std::string_view Record;
    std::vector<std::string_view> Members;
};

const std::vector<LeastOne>& LeastOnes() {
    static const std::vector<LeastOne> table = {
        {"store.offers.puzzleOffer", {"mergesToSpawnNextPuzzle", "mergesToSpawnRVPuzzleItem"}},
        {"farmSetup.farmLevelConfig", {"costAtLevel1", "anchorLevel", "costAtAnchorLevel"}},
        {"farmSetup.waterSetup", {"rechargeTime"}},
        {"farmSetup.plantConfigs[]", {"capacity"}},
        {"itemDropSetup", {"minMergesCountToSpawnItem", "maxMergesCountToSpawnItem"}},
        {"waterDropSetup", {"minMergesCountToSpawnItem", "maxMergesCountToSpawnItem"}},
        {"softDropSetup", {"minMergesCountToSpawnItem", "maxMergesCountToSpawnItem"}},
        {"itemResourcesSetup", {"energyRechargeTime", "eventEnergyRechargeTime"}},
        {"boostersSetup.powerBooster", {"capacity"}},
        {"boostersSetup.autoMergeBooster", {"capacity"}},
        {"boostersSetup.timeSkipBooster", {"capacity"}},
        {"levelsSetup.levelsConfig[]",
         {"countStickersToReload", "minStoneStickerIteration", "maxStoneStickerIteration"}},
        {"levelsSetup.specialConfig[]",
         {"countStickersToReload", "minStoneStickerIteration", "maxStoneStickerIteration"}},
        {"levelsSetup.levelsConfig[].ropeConfigs[]", {"durability", "maxStickers"}},
        {"levelsSetup.specialConfig[].ropeConfigs[]", {"durability", "maxStickers"}},
        {"eventsSetup.events[]", {"mergesPerSticker", "keyStickerStepsCount"}},
        {"collectionsSetup.collections[]", {"pointsTillGoldPack"}},
    };
    return table;
}

// A member as a record's reader finds it: by its exact name first, then in any letter case; a null one is absent.
const engine::Json* MemberAsRead(const engine::Json& record, std::string_view name) {
    if (!record.IsObject())
        return nullptr;
    const engine::Json::Object& members = record.AsObject();
    auto member = std::ranges::find(members, name, &engine::Json::Member::first);
    if (member == members.end())
        member = std::ranges::find_if(members,
                                      [&](const auto& other) { return engine::EqualsIgnoringCase(other.first, name); });
    return member == members.end() || member->second.IsNull() ? nullptr : &member->second;
}

// Walks the document that was read and the configuration taken from it side by side, down to each record at `path`. A
// list that lost elements as it was read, null or nameless ones, is passed over: its elements no longer line up.
void ExpectLeastOne(const engine::Json& read, const engine::Json& taken, std::string_view path, const LeastOne& least,
                    const std::string& where) {
    if (path.empty()) {
        for (const std::string_view name : least.Members)
            if (const engine::Json* value = taken.Find(name);
                MemberAsRead(read, name) && value && value->IsNumber() && value->AsDouble() < 1)
                Fail("The configuration took " + value->Dump() + " at " + where + "." + std::string(name));
        return;
    }
    const std::size_t end = path.find('.');
    std::string_view step = path.substr(0, end);
    const std::string_view rest = end == std::string_view::npos ? "" : path.substr(end + 1);
    const bool eachElement = step.ends_with("[]");
    if (eachElement)
        step.remove_suffix(2);
    const engine::Json* readMember = MemberAsRead(read, step);
    const engine::Json* takenMember = taken.IsObject() ? taken.Find(step) : nullptr;
    if (!readMember || !takenMember)
        return;
    const std::string inner = where + "." + std::string(step);
    if (!eachElement)
        return ExpectLeastOne(*readMember, *takenMember, rest, least, inner);
    if (!readMember->IsArray() || !takenMember->IsArray() ||
        readMember->AsArray().size() != takenMember->AsArray().size())
        return;
    for (std::size_t i = 0; i < readMember->AsArray().size(); ++i)
        ExpectLeastOne(readMember->AsArray()[i], takenMember->AsArray()[i], rest, least,
                       inner + "[" + std::to_string(i) + "]");
}

} // namespace

void ExpectWithinLimits(const game::RemoteParamsWrapper& params, const engine::Json& read) {
    const engine::Json taken = engine::ToJson(params, game::JsonDynamicSettings::Remote());
    ExpectShortLists(taken, "");
    ExpectNoNegativeAmounts(taken, "");
    for (const LeastOne& least : LeastOnes())
        ExpectLeastOne(read, taken, least.Record, least, "");
    for (const game::EventConfig& event : params.EventsSetup.Events)
        if (event.Enable && event.EventName != game::EventName::SceneMapEvent && event.MergesPerStickerDrop < 1)
            Fail("An event that is on drops its sticker at every merge");
}

void ExpectWithinLimits(const game::YebKitGameConfig& settings) {
    // Their initialisers are above 0, so these hold whether the document gives them or not.
    if (settings.initial_basket_count < 1 || settings.max_stickers_in_field < 1)
        Fail("The game settings took a basket of " + std::to_string(settings.initial_basket_count) +
             " and a board of " + std::to_string(settings.max_stickers_in_field) + " stickers");
}

} // namespace fuzz
