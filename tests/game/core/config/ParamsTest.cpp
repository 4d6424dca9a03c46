/*
 * Resolves game parameters from packaged text and optional layers, then checks the typed result
 * and the warnings logged on the way. Most tests build a ParamsLayers value, pass it to Resolved
 * and compare the outcome with Config, the packaged settings of the fixture. A layer that is
 * accepted replaces whole sections, while a refused one leaves one warning and changes nothing.
 * The log is shared by all resolutions within a test, so loops over many cases clear it before
 * each one.
 */
#include <climits>
#include <set>

#include "game/core/config/RemoteParamsResolver.h"
#include "support/Mangle.h"
#include "support/PlayerStateTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ParamsTest : public support::PlayerStateTest {
protected:
    // Writes the records back as JSON, so that whole parameter sets can be compared at once and
    // single sections looked up by name.
    static Json Typed(const RemoteParamsWrapper& params) { return ToJson(params, JsonDynamicSettings::Remote()); }

    // A missing document throws from value(), and strict parsing refuses a malformed one, so a
    // broken shipped text fails the test at once.
    static Json RemoteDocument(const std::string& name) {
        return Json::ParseStrictObject(ContentLibrary().ReadText("config/" + name + ".json").value());
    }

    // The remote parameters are JSON kept as a string inside the JSON document, so they are taken
    // out as text and parsed a second time by the resolver.
    static Params ResolvedWith(const Json& remote) {
        return Resolved({.RemoteParams = remote["game_settings"]["remote_params"].AsString()});
    }

    /// Reading ignores a misspelt key, so every key of a text has to come back when its records are written.
    static void ExpectEveryKeyRead(const Json& text, const Json& written, const std::string& path) {
        // For anything but an array the loop ends at once. Elements keep the path of their list,
        // so a failure names the key but not the index.
        for (std::size_t i = 0; text.IsArray() && i < text.AsArray().size(); ++i)
            ExpectEveryKeyRead(text[i], written[i], path);
        if (!text.IsObject())
            return;
        // A key whose value was not written back fails, with linkedLevel as the one exception.
        // Plain values end the descent, since only the presence of keys is compared and not what
        // they hold.
        for (const auto& [key, value] : text.AsObject()) {
            const std::optional<Json> read = JsonFields(written).ReadOnly<Json>(key);
            if (read)
                ExpectEveryKeyRead(value, *read, path + "." + key);
            else
                EXPECT_EQ(key, "linkedLevel") << path;
        }
    }
};

TEST_F(ParamsTest, ShippedTextsAreStrictAndHoldOnlyKnownKeys) {
    const Json packaged = RemoteParamsResolver::ParseObject(PackagedText());
    // Fixes the number of packaged sections, so adding or removing one has to be reflected here.
    EXPECT_EQ(packaged.AsObject().size(), 15u);
    ExpectEveryKeyRead(packaged, Typed(Config), "default");
    for (const char* name : {"everything-on", "variants"}) {
        const Json remote = RemoteDocument(name);
        // The resolved parameters are written back and compared with the keys of the inner text,
        // not with those of the document around it.
        ExpectEveryKeyRead(Json::Parse(remote["game_settings"]["remote_params"].AsString()),
                           Typed(ResolvedWith(remote)), name);
        EXPECT_EQ(remote["ads_groups"][0]["skip_after_first_app_start"], 180);
    }
    // A refused layer would have logged a warning and left the packaged values, so an empty log
    // shows that both documents were accepted.
    EXPECT_THAT(Log.Lines, IsEmpty());
}

// The figures describe the packaged levels as shipped, so an intended change to that list has to
// update them as well.
TEST_F(ParamsTest, PackagedLevelsFollowTheirCurve) {
    const std::vector<LevelConfig>& levels = Config.LevelsSetup.LevelsConfig;
    // Accepts a pointer to a bool member as well as a lambda, because the range algorithm calls
    // its predicate through std::invoke.
    const auto count = [&](auto test) { return std::ranges::count_if(levels, test); };

    ASSERT_EQ(levels.size(), 197u);
    EXPECT_EQ(levels.front().LevelId, LevelId::Ocean);
    EXPECT_EQ(levels.back().LevelId, LevelId{221});
    EXPECT_EQ(std::ranges::count(levels, 4, &LevelConfig::CurrentSteps), 21);
    EXPECT_EQ(std::ranges::count(levels, 5, &LevelConfig::CurrentSteps), 8);
    EXPECT_EQ(count(&LevelConfig::IsStoneStickerEnabled), 30);
    EXPECT_EQ(count([](const LevelConfig& level) { return !level.RopeConfigs.empty(); }), 21);
    EXPECT_EQ(count([](const LevelConfig& level) { return !level.StickerStepsParams.empty(); }), 96);
}

TEST_F(ParamsTest, OnlyTheRemoteDocumentsSwitchFeaturesOn) {
    // Collects one flag for each feature, so a single matcher can ask that all are off or all are
    // on. The at calls throw if a list is shorter than expected.
    const auto features = [](const Params& params) {
        return std::vector<bool>{params.FarmSetup.FarmEnable,
                                 params.QuestsSetup.EnableQuests,
                                 params.CollectionsSetup.EnableCollections,
                                 params.StoneSetup.EnableStones,
                                 params.BoostersSetup.TimeSkipBoosterSetup.EnableBooster,
                                 params.WaterDropSetup.ItemDropConfigs.at(1).Weight > 0,
                                 params.EventsSetup.Events.at(0).Enable};
    };
    EXPECT_THAT(features(Config), testing::Each(false));
    EXPECT_THAT(features(ResolvedWith(RemoteDocument("everything-on"))), testing::Each(true));

    std::vector<LevelId> firstLevels;
    // The loop binds to a member of a temporary, which keeps the whole Params object alive until
    // the loop ends. A function call at the end of that chain would not give the same guarantee
    // before C++23.
    for (const EventConfig& event : ResolvedWith(RemoteDocument("variants")).EventsSetup.Events) {
        if (event.Enable)
            firstLevels.push_back(event.LinkedLevel());
    }
    EXPECT_THAT(firstLevels, ElementsAre(LevelId::UnderWaterWorldEvent, LevelId::BigCity3, LevelId::BigCity2));
}

// Gameplay comes after the remote parameters and brings its own stoneSetup, so the earlier
// maxStonesOnField of 3 is lost and reads as 0. Sections are swapped whole and not merged field by
// field.
TEST_F(ParamsTest, TheLastLayerReplacesASectionWhole) {
    const Params params = Resolved({
        .RemoteParams = R"({"stoneSetup": {"maxStonesOnField": 3}, "BubblesSetup": {"ENABLECHANCES": true},
                            "farmSetup": [], "store": null, "other": {}})",
        .Gameplay = R"({"stoneSetup": {"enableStones": true}})",
        .Economy = "{}",
        .Events = " \n",
    });

    EXPECT_TRUE(params.StoneSetup.EnableStones);
    EXPECT_EQ(params.StoneSetup.MaxStonesOnField, 0);
    // Section and field names match whatever their case: BubblesSetup and ENABLECHANCES both
    // arrive. The packaged list of bubbles is gone, because the section that replaced it named
    // none.
    EXPECT_TRUE(params.BubblesSetup.EnableChances);
    EXPECT_THAT(params.BubblesSetup.BubbleConfigDatas, IsEmpty());
    // In the remote parameters an empty array or a null in place of a section is passed over, as
    // is an unknown name. The packaged values stay and no warning is logged.
    EXPECT_EQ(Typed(params)["farmSetup"], Typed(Config)["farmSetup"]);
    EXPECT_EQ(params.Store.Products.size(), 48u);
    // The Events layer holds nothing but white space and counts as no layer, not as broken JSON.
    EXPECT_THAT(Log.Lines, IsEmpty());
}

TEST_F(ParamsTest, ARefusedLayerWarnsOnceAndChangesNothing) {
    // Builds a gameplay layer around a list of levels; the doubled braces are literal ones for
    // fmt. It also carries an empty stoneSetup, valid by itself, which must not be applied once
    // levelsSetup is refused.
    const auto levels = [](std::string_view list, int window = 20, int available = 3) {
        return fmt::format(R"({{"stoneSetup": {{}}, "levelsSetup": {{"levelsConfig": [{}], "loadLevelsCount": {},
                               "availableLevelsCount": {}}}}})",
                           list, window, available);
    };
    const std::string zoo = R"({"levelId": "Zoo"})";
    const std::string guid = "\"226a9b84-4a3b-489a-abdb-ce7349ccc640\"";
    // Each layer is refused for one reason: broken syntax, a section that does not belong to the
    // layer, a wrong type, a repeated key or id, a number out of range or a reference to a quest
    // that is not there. Several also hold a valid section, to show that a refusal covers the
    // whole layer.
    const std::pair<ParamsLayers, std::string> cases[] = {
        {{.RemoteParams = R"({"stoneSetup": {}} x)"},
         "[Params] Invalid remote_params; using packaged defaults: Unexpected content after the JSON object."},
        {{.Economy = R"({"store": {}, "levelsSetup": {}})"},
         "[Params] Invalid 'economy' config; keeping fallback settings: Invalid section 'levelsSetup'."},
        {{.Farm = R"({"farmSetup": {}, "questsSetup": 4})"}, "Invalid section 'questsSetup'."},
        {{.Gameplay = R"({"bubblesSetup": {}})"}, "Invalid section 'bubblesSetup'."},
        {{.RemoteParams = R"({"store": {}, "store": {}})"}, "'store' is repeated"},
        {{.Collections = "[]"}, "Invalid 'collections' config"},
        {{.RemoteParams = R"({"store": {}, "stoneSetup": {"maxStonesOnField": "9"}})"}, "stoneSetup.maxStonesOnField"},
        {{.Events = R"({"eventsSetup": {"events": [{"eventName": "Gala"}]}})"}, "eventsSetup.events[0].eventName"},
        {{.Gameplay = levels("")}, "No level is enabled."},
        {{.Gameplay = levels(R"({"levelId": "Zoo", "disabled": true}, {"levelId": 999})")}, "No level is enabled."},
        {{.Gameplay = levels(zoo, 0)}, "loadLevelsCount"},
        {{.Gameplay = levels(zoo, INT_MAX)}, "loadLevelsCount"},
        {{.Gameplay = levels(zoo, 20, 0)}, "availableLevelsCount"},
        {{.Gameplay = levels(zoo + "," + zoo)}, "Zoo is repeated"},
        {{.Gameplay = levels(R"({"levelId": "Zoo", "currentSteps": 64})")}, "currentSteps"},
        {{.Gameplay =
              levels(R"({"levelId": "Zoo", "stickerStepsParams": [{"currentSteps": 4}, {"currentSteps": 4}]})")},
         "4 is repeated"},
        {{.Farm = R"({"questsSetup": {"quests": [{"guid": )" + guid + R"(}, {"guid": )" + guid + "}]}}"},
         "is repeated"},
        {{.Farm = R"({"questsSetup": {"questsRangedData": [{"range": {"guidTo": )" + guid + "}}]}}"}, "unknown quest"},
    };
    const Json packaged = Typed(Config);
    for (const auto& [layers, warning] : cases) {
        // Each case has to log exactly one line, so lines of the case before must not remain.
        Log.Lines.clear();
        // Compares with == inside EXPECT_TRUE, so a failure prints the expected warning and not
        // two complete parameter sets.
        EXPECT_TRUE(Typed(Resolved(layers)) == packaged) << warning;
        EXPECT_THAT(Log.Lines, ElementsAre(AllOf(StartsWith("[Params] Invalid "), HasSubstr(warning))));
    }
}

// Starts from packaged sections that are valid and spoils one value in each, so the refusal can
// come only from that value. The expected text includes its full path with indices, which shows
// that the right element was found.
TEST_F(ParamsTest, AListBeyondItsBoundOrACountBelowItsLeastRefusesItsLayer) {
    const Json packaged = Json::Parse(PackagedText());
    /// The packaged section, changed at a path of members and indices.
    const auto changed = [&](std::string_view section, std::vector<std::string> path, auto change) {
        // Works on a copy, so one case cannot affect the next.
        Json copy = packaged[section];
        Json* value = &copy;
        // A step that starts with a digit is an index and any other a member name: events, then 1,
        // leads to the second event. Steps must not be empty, as their first character is read.
        for (const std::string& step : path)
            value = std::isdigit(step[0]) ? &value->AsArray().at(std::stoul(step)) : value->Find(step);
        change(*value);
        return fmt::format(R"({{"{}": {}}})", section, copy.Dump());
    };
    const auto longer = [](std::size_t count) {
        // Fills up with copies of the first element, so the added entries are as valid as that
        // one. The list must not be empty, or at(0) throws.
        return [count](Json& list) { list.AsArray().resize(count, list.AsArray().at(0)); };
    };
    // Captures by value, because the returned function runs after this one has ended.
    const auto set = [](const char* name, int number) { return [=](Json& record) { record.Set(name, number); }; };
    // Two kinds of limit are tried. Lists get one element more than they may hold, as 257 where
    // 256 is the bound. Counts get the number just below their least: 0 where at least 1 is
    // needed, as with durability, and -1 where 0 is still allowed, as with prices and rewards.
    const std::pair<ParamsLayers, std::string> cases[] = {
        {{.Economy = changed("store", {"offers", "puzzleOffer", "puzzleLevels"}, longer(257))},
         "More than 256 elements. Path 'store.offers.puzzleOffer.puzzleLevels'"},
        {{.Economy = changed("store", {"offers", "puzzleOffer"}, set("mergesToSpawnNextPuzzle", 0))},
         "Less than 1. Path 'store.offers.puzzleOffer.mergesToSpawnNextPuzzle'"},
        {{.Economy = changed("store", {"offers", "puzzleOffer"}, set("mergesToSpawnNextPuzzle", -1))},
         "store.offers.puzzleOffer.mergesToSpawnNextPuzzle"},
        {{.Economy = changed("store", {"products"}, longer(257))}, "store.products"},
        {{.Events = changed("eventsSetup", {"events", "1"}, set("mergesPerSticker", 0))},
         "eventsSetup.events[1].mergesPerSticker"},
        {{.Events = changed("eventsSetup", {"events", "0", "battlePassConfig", "levels"}, longer(257))},
         "eventsSetup.events[0].battlePassConfig.levels"},
        {{.Events = changed("eventsSetup", {"deliveryEventConfig", "timerEventDelivery"},
                            [](Json& timers) { timers.AsArray().at(2) = -1; })},
         "Less than 0. Path 'eventsSetup.deliveryEventConfig.timerEventDelivery[2]'"},
        {{.Farm = changed("farmSetup", {"plantStoreConfigs"}, longer(257))}, "farmSetup.plantStoreConfigs"},
        {{.Farm = changed("farmSetup", {"plantConfigs", "0"}, set("capacity", 0))},
         "farmSetup.plantConfigs[0].capacity"},
        {{.RemoteParams = changed("levelsSetup", {"levelsConfig"}, longer(1001))}, "levelsSetup.levelsConfig"},
        {{.Gameplay = changed("levelsSetup", {"levelsConfig", "6", "ropeConfigs", "0"}, set("durability", 0))},
         "levelsSetup.levelsConfig[6].ropeConfigs[0].durability"},
        {{.Economy = changed("itemDropSetup", {}, set("minMergesCountToSpawnItem", 0))},
         "itemDropSetup.minMergesCountToSpawnItem"},
        {{.Collections = changed("collectionsSetup", {}, set("mergesToNewPack", -1))},
         "collectionsSetup.mergesToNewPack"},
        // Farm levels cost some experience, and the water they pay is at least none.
        {{.Farm = changed("farmSetup", {"farmLevelConfig"}, set("costAtLevel1", 0))},
         "Less than 1. Path 'farmSetup.farmLevelConfig.costAtLevel1'"},
        {{.Farm = changed("farmSetup", {"farmLevelConfig"}, set("costAtAnchorLevel", 0))},
         "farmSetup.farmLevelConfig.costAtAnchorLevel"},
        {{.Farm = changed("farmSetup", {"farmLevelConfig"}, set("anchorLevel", 0))},
         "farmSetup.farmLevelConfig.anchorLevel"},
        {{.Farm = changed("farmSetup", {"farmLevelConfig"}, set("waterOnFirstLevel", -1))},
         "Less than 0. Path 'farmSetup.farmLevelConfig.waterOnFirstLevel'"},
        {{.Farm = changed("farmSetup", {"farmLevelConfig"}, set("waterCountAtTargetLevel", -1))},
         "farmSetup.farmLevelConfig.waterCountAtTargetLevel"},
        {{.Farm = changed("farmSetup", {}, set("farmUnlockLevel", -1))}, "farmSetup.farmUnlockLevel"},
        {{.Farm = changed("questsSetup", {}, set("endlessQuestCompleteExperienceReward", -1))},
         "questsSetup.endlessQuestCompleteExperienceReward"},
        {{.Farm = changed("questsSetup", {"questsRangedData"},
                          [](Json& ranges) { ranges.Add(nullptr).Set("completeExperienceReward", -1); })},
         "questsSetup.questsRangedData[0].completeExperienceReward"},
        {{.Gameplay = changed("bookStickingSetup", {}, set("hardPerSticker", -1))}, "bookStickingSetup.hardPerSticker"},
        {{.Gameplay = changed("bookStickingSetup", {}, set("multiplierCountCompletedReward", -1))},
         "bookStickingSetup.multiplierCountCompletedReward"},
        {{.Economy = changed("store", {"offers", "halloweenFarmPackOffer"}, set("rVModificator", -1))},
         "store.offers.halloweenFarmPackOffer.rVModificator"},
        // A reward line of a negative count pays less than nothing.
        {{.Collections = changed("collectionsSetup", {"collections", "0", "completeReward", "1"}, set("count", -1))},
         "Less than 0. Path 'collectionsSetup.collections[0].completeReward[1].count'"},
        {{.Collections =
              changed("collectionsSetup", {"collections", "0", "setSetups", "2", "rewards", "1", "completeReward", "0"},
                      set("count", -1))},
         "collectionsSetup.collections[0].setSetups[2].rewards[1].completeReward[0].count"},
        {{.Economy = changed("store", {"offers", "puzzleOffer", "puzzleLevels", "0", "completeReward", "0"},
                             set("count", -1))},
         "store.offers.puzzleOffer.puzzleLevels[0].completeReward[0].count"},
        {{.Farm =
              changed("farmSetup", {"farmLevelConfig", "levelRewards", "0", "itemResources", "0"}, set("count", -1))},
         "farmSetup.farmLevelConfig.levelRewards[0].itemResources[0].count"},
    };
    // Taken once before the loop, as every refused layer has to leave exactly this.
    const Json kept = Typed(Config);
    for (const auto& [layers, warning] : cases) {
        Log.Lines.clear();
        EXPECT_TRUE(Typed(Resolved(layers)) == kept) << warning;
        EXPECT_THAT(Log.Lines, ElementsAre(AllOf(StartsWith("[Params] Invalid "), HasSubstr(warning))));
    }
    // The bound is inclusive: the same list with 256 elements is accepted, where 257 was refused
    // above.
    EXPECT_EQ(Resolved({.Economy = changed("store", {"offers", "puzzleOffer", "puzzleLevels"}, longer(256))})
                  .Store.Offers.PuzzleOffer.PuzzleLevels.size(),
              256u);
}

// Layers are judged one by one. A broken remote text does not stop the farm layer, nor does a
// broken farm layer undo what the remote text set.
TEST_F(ParamsTest, ARefusedLayerLeavesTheOthersInForce) {
    EXPECT_TRUE(Resolved({.RemoteParams = "{", .Farm = R"({"farmSetup": {"farmEnable": true}})"}).FarmSetup.FarmEnable);
    EXPECT_TRUE(Resolved({.RemoteParams = R"({"farmSetup": {"farmEnable": true}})", .Farm = "{"}).FarmSetup.FarmEnable);
}

// Damages each packaged section twenty times. The resolver may refuse the result or let it
// through, but whatever document it returns has to be readable as records without an exception.
// The fixed seed makes a failing round repeatable.
TEST_F(ParamsTest, NoMangledLayerGetsPastTheResolver) {
    const Json packaged = Json::Parse(PackagedText());
    Random random(1);
    for (const auto& [key, section] : packaged.AsObject()) {
        for (int round = 0; round < 20; ++round) {
            // Each round starts again from the intact section, so damage does not pile up from one
            // round to the next.
            Json layer = Json::Object{{key, section}};
            support::Mangle(layer, random);
            // The packaged text is empty here, so the document holds nothing but what the resolver
            // accepted from the damaged layer.
            const Json document = RemoteParamsResolver::Resolve({.Packaged = "{}", .RemoteParams = layer.Dump()});
            EXPECT_NO_THROW(FromJson<RemoteParamsWrapper>(document));
        }
    }
}

// A replaced section loses the packaged values of the fields it omits, so each field needs a
// default that the game can work with.
TEST_F(ParamsTest, WhatASectionLeavesOutIsHarmless) {
    const Params params = Resolved({
        .Economy = R"({"itemResourcesSetup": {"energyRVReward": -5, "getMoreEnergyPrices": [null, {"price": -9}]},
                       "store": {"products": [{"contents": [{"type": "hard", "value": 10}]}],
                                 "offers": {"treasureTrailOffer": {"products": [{}]}}}})",
        .Farm = R"({"farmSetup": {}, "questsSetup": {}})",
    });

    // The two prices are left out and the reward is given as -5, yet all three read the same as in
    // the packaged settings.
    const Json resources = Typed(params)["itemResourcesSetup"];
    for (const char* price : {"getMoreSoftPrice", "getMoreWaterPrice", "energyRVReward"})
        EXPECT_EQ(resources[price], Typed(Config)["itemResourcesSetup"][price]);
    // Two elements go in and one comes out: the null is dropped, and the price of -9 is raised to
    // 0.
    EXPECT_EQ(resources["getMoreEnergyPrices"].Dump(), R"([{"price":0,"rewardCount":0}])");
    // The value was written as a number, but the record keeps it as text.
    EXPECT_EQ(params.Store.Products.at(0).Contents.at(0).Value, "10");
    EXPECT_FALSE(params.Store.Products.at(0).Requirements);
    EXPECT_FALSE(params.Store.Offers.TreasureTrailOffer.Products.at(0).Contents);
    // An empty water setup answers 0 for a level it does not know, and level rewards that are
    // missing come back as an empty list.
    EXPECT_EQ(params.FarmSetup.WaterSetup.ItemRewardCountAt(2), 0);
    EXPECT_THAT(params.FarmSetup.FarmLevelConfig.LevelRewardsAt(0).ItemResources, IsEmpty());
    // Level 99 still gets a reward from the packaged settings, unlike the empty section above.
    EXPECT_EQ(Config.FarmSetup.FarmLevelConfig.LevelRewardsAt(99).ItemResources.at(0).Count, 50);
}

TEST_F(ParamsTest, AnEventThatCouldNotRunIsOff) {
    // Every event built here asks to be enabled, so a false result means that reading switched it
    // off. The first argument adds members to the event, and the second fills the list of delivery
    // timers.
    const auto isOn = [](std::string_view members, std::string_view timers) {
        return Read<EventsSetup>(fmt::format(R"({{"deliveryEventConfig": {{"timerEventDelivery": [{}]}},
            "events": [{{"eventName": "DeliveryMapEvent", "enable": true, {}}}]}})",
                                             timers, members))
            .Events.at(0)
            .Enable;
    };
    const std::string pass = R"("battlePassConfig": {"levels": [{}]})";
    // This is the complete event. Each line after it lacks one thing: the timers, a linked level,
    // the battle pass or the merges for each sticker.
    EXPECT_TRUE(isOn(R"("linkedLevel": "Zoo", "mergesPerSticker": 5, )" + pass, "60"));
    EXPECT_FALSE(isOn(R"("linkedLevel": "Zoo", "mergesPerSticker": 5, )" + pass, ""));
    EXPECT_FALSE(isOn(R"("linkedLevel": "None", "mergesPerSticker": 5, )" + pass, "60"));
    EXPECT_FALSE(isOn(R"("linkedLevel": "Zoo", "mergesPerSticker": 5)", "60"));
    EXPECT_FALSE(isOn(R"("linkedLevel": "Zoo", )" + pass, "60")) << "It would drop a sticker at every merge";

    const EventConfig event = Read<EventConfig>(R"({"linkedLevel": "Zoo", "linkedLevels": ["Gym", "Lab"]})");
    // The index is held to the ends of linkedLevels, so -3 gives the first entry and 7 the last.
    // Zoo, the single linkedLevel, is not used while the list has entries.
    EXPECT_EQ(event.GetLevelForIndex(-3), LevelId::Gym);
    EXPECT_EQ(event.GetLevelForIndex(7), LevelId::Lab);
    EXPECT_FALSE(event.KeyStickerStepsCount);
}

TEST_F(ParamsTest, DisabledEntriesGetNoNumber) {
    // Numbers count enabled entries only: the first gets 0, the disabled one INT_MIN, and the
    // third 1 and not 2. Position in the list and number therefore differ after a disabled entry.
    const auto levels = LevelConfigExtensions::AsIndexed({{}, {.Disabled = true}, {}});
    EXPECT_EQ(levels[1].OrderInConfig, INT_MIN);
    EXPECT_EQ(levels[2].OrderInConfig, 1);

    Json section = Json::Parse(PackagedText())["questsSetup"];
    section.Find("quests")->AsArray()[1].Set("disabled", true);
    // Set returns the value it has just stored, so guidTo ends up inside range and not beside it.
    section.Find("questsRangedData")->Add(nullptr).Set("range", nullptr).Set("guidTo", section["quests"][4]["guid"]);
    const auto quests = FromJson<QuestsSetup>(section);
    EXPECT_EQ(quests.Quests[1].ModelIndex, INT_MIN);
    // The range ends at the quest in position 4. As the one in position 1 is disabled, the enabled
    // quests before it take 0, 1 and 2, which makes its number 3.
    EXPECT_EQ(quests.QuestsRangedData.at(0).Range.IndexTo, 3);
    // The range names no first quest, so that end stays open and is not read as 0.
    EXPECT_FALSE(quests.QuestsRangedData.at(0).Range.IndexFrom);
    EXPECT_TRUE(quests.EndlessQuests.at(0).Endless);
}

TEST_F(ParamsTest, DropsAreDrawnFromWhatIsNotExcluded) {
    // Two weights of INT_MAX add up to more than an int holds, so the total has to be kept in a
    // wider type. KeySticker has weight 0 and must not be drawn.
    const std::vector<ItemDropConfig> table = {{ItemType::LootBoxHard, false, INT_MAX},
                                               {ItemType::ColorSphere, true, INT_MAX},
                                               {ItemType::KeySticker, false, 0}};
    const auto drawn = [&](const std::vector<ItemType>& ignored, bool ignoreBubbles) {
        std::set<ItemType> kinds;
        // Between two equal weights, the chance that fifty draws miss one of them is about 1 in 2
        // to the power of 49, so the exact set can be expected.
        for (int draw = 0; draw < 50; ++draw) {
            if (const auto item = ItemDropConfig::GetRandomItemByWeight(table, ignored, ignoreBubbles))
                kinds.insert(item->ItemType);
        }
        return kinds;
    };
    EXPECT_THAT(drawn({}, false), ElementsAre(ItemType::LootBoxHard, ItemType::ColorSphere));
    // Ignoring bubbles takes out ColorSphere, the entry whose flag is true.
    EXPECT_THAT(drawn({}, true), ElementsAre(ItemType::LootBoxHard));
    EXPECT_THAT(drawn({ItemType::LootBoxHard, ItemType::KeySticker}, true), IsEmpty());
    // KeySticker is not excluded here, but it is all that is left and has no weight, so the draw
    // returns no item.
    EXPECT_THAT(drawn({ItemType::LootBoxHard}, true), IsEmpty());
}

TEST_F(ParamsTest, FarmPricesAndYields) {
    const FarmSetup& farm = Config.FarmSetup;
    // Three wheat bring 90, which is 30 apiece.
    EXPECT_EQ(farm.GetSellPrice(FarmResourceType::PlantWheat, 3), 90);
    EXPECT_EQ(farm.GetSellPrice(FarmResourceType::PlantTomato, 1), 2);
    // The product would overflow, so the price stops at INT_MAX and does not wrap to a negative
    // number.
    EXPECT_EQ(farm.GetSellPrice(FarmResourceType::PlantCarrot, INT_MAX), INT_MAX);
    // A resource type without a price is worth 0 and raises no error.
    EXPECT_EQ(farm.GetSellPrice(FarmResourceType{77}, 3), 0);
    EXPECT_EQ(farm.GetCellData(PriceTier::Tier1)->Price, 150);

    using enum ItemResourceType;
    const FieldPlantConfig plant{.Rewards = {{Tomato, 1}, {Wheat, 0}, {Tomato, 2}}};
    // Tomato is listed twice but reported once, in the order of first appearance. Wheat is
    // reported as well, although its count is 0.
    EXPECT_THAT(plant.GetRewardTypes(), ElementsAre(Tomato, Wheat));
    // Both Tomato lines end up under one key, and Wheat with its count of 0 gets no key at all.
    EXPECT_EQ(ToJsonText(plant.GetRewards(3)), R"({"Tomato":3})");
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the macro argument at the comma.
    EXPECT_TRUE((FieldPlantConfig{.Rewards = {{Wheat, 0}}}.GetRewards(3).empty()));

    std::set<int> counts;
    // Both ends can be drawn. An upper bound made exclusive by adding 1 would overflow at INT_MAX,
    // so this range tests that edge.
    for (int draw = 0; draw < 50; ++draw)
        counts.insert(RandomItemResourceData{Soft, INT_MAX - 1, INT_MAX}.GetRandomCount());
    EXPECT_THAT(counts, ElementsAre(INT_MAX - 1, INT_MAX));
    // When the bounds are the wrong way round, the lower count is returned and the upper one
    // ignored.
    EXPECT_EQ((RandomFarmResourceData{.MinCount = 9, .MaxCount = 2}.GetRandomCount()), 9);
}

} // namespace
} // namespace game
