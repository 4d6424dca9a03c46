/*
 * Checks what the analytics calls hand to the native side: the slot of each argument, which
 * sticker counts are sent, and how resource movements are summed. The tests call the tracking
 * functions, or change real resources watched by ResourcesAnalytics, and then read the journal
 * back through LastCall and Play->Events. Summed movements leave only after a wait, so the clock
 * has to be moved before they can be read.
 */
#include "engine/json/JsonMapping.h"
#include "game/collections/PackOpenResult.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/analytics/ResourcesAnalytics.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using namespace YebKitTrack;
using enum ItemResourceType;
using testing::ElementsAre;

using AnalyticsTest = support::SdkTest;

TEST_F(AnalyticsTest, EventsStandInTheJournalInTheRightSlots) {
    struct Case {
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*Track)();
        const char* Arguments;
        const char* Call = "trackEvent";
    };
    // Amounts go out without their sign: -5 arrives as 5, and INT_MIN, whose negation does not fit
    // an int, arrives as 2147483647. The income with source "x" expects "none", which is what
    // LastCall gives when no such call was made.
    const Case cases[] = {
        {[] { TrackEvent("e"); }, R"(["e",0,0,0,0,"","","",""])"},
        {[] { TrackEvent("e", "x"); }, R"(["e",0,0,0,0,"x","","",""])"},
        {[] { TrackEvent("e", 3); }, R"(["e",3,0,0,0,"","","",""])"},
        {[] { TrackEvent("e", 3, "x", "y"); }, R"(["e",3,0,0,0,"x","y","",""])"},
        {[] { TrackEvent("rewarded_offer", ""); }, R"(["rewarded_offer",0,0,0,0,"","","",""])"},
        {[] { TrackTagEvent("e", "tag", 1, 2, "x", "y"); }, R"(["e",1,2,0,0,"x","y","tag",""])"},
        {[] { TrackLootBoxEvent("e", 4, ItemType::LootBoxHard); }, R"(["e",4,0,0,0,"LootBoxHard","","",""])"},
        {[] { TrackEventCompleted(2, "Ocean", 9); }, R"(["event_completed",2,9,0,0,"Ocean","","",""])"},
        {[] { TrackAlbumCategoryComplete("Sea", 3); }, R"(["album_category_completed",0,0,0,0,"Sea","3","",""])"},
        {[] { TrackLevelStarted(5); }, R"(["",5,0,"","",""])", "trackLevelStarted"},
        {[] { TrackLevelCompleted(5, "Ocean", 1); }, R"(["",5,1,"Ocean","",""])", "trackLevelCompleted"},
        {[] { TrackResourceIncome(Soft, 50, 300, "x"); }, "none", "trackSoftIncome"},
        {[] { TrackResourceOutcome(Energy, -5, 20, "Spawn"); }, R"([5,20,"","",""])", "trackSoftOutcome"},
        {[] { TrackResourceIncome(Hard, INT_MIN, 1, "Shop"); }, R"([2147483647,1,"Shop","",""])", "trackHardIncome"},
    };
    Launch();
    for (const Case& example : cases) {
        example.Track();
        EXPECT_EQ(LastCall(example.Call), example.Arguments);
    }
    // The empty placement is logged, but the event is still sent, as its row above shows.
    EXPECT_EQ(Log.Count("Empty rewarded placement for event rewarded_offer."), 1);

    TrackAlbumPackOpen(PackOpenResult(PackId::Gold, {{{"a", "b", "c", Rarity::TwoStar}, false, 2}}, {}, {"a"}, 2),
                       "Store");
    // The slot holds JSON as text, so it is parsed and dumped again before the comparison.
    EXPECT_EQ(Json::Parse(Play->Events("album_pack_open").at(0)[5].AsString()).Dump(),
              R"({"source":"Store","packType":2,"dropEntries":[{"sticker":{"id":"a","collectionId":"b","setId":"c",)"
              R"("rarity":2},"isNew":false,"starsGained":2}]})");
}

TEST_F(AnalyticsTest, StickerProgressIsSentForTheFirstEveryFifthAndTheLast) {
    Launch();
    std::vector<int> sent;
    // The listener throws each time, after noting the count; the fault must neither reach the
    // caller nor keep the event from the journal.
    YebKit::config().eventTracked = {Process(), [&](const std::string&, const Json& slots) {
                                         sent.push_back(slots["param1"].AsInt());
                                         throw std::runtime_error("A listener's own fault");
                                     }};
    // The range runs past both ends of a set of 12: -5, 0 and 15 are multiples of five too, but
    // must not be sent.
    for (int current = -5; current <= 15; ++current)
        SendEventStickerCompletedProgress(current, 12, "Ocean");
    EXPECT_THAT(sent, ElementsAre(1, 5, 10, 12));
    EXPECT_EQ(Play->Events("completed_sticker_in_pack").size(), 4u);
}

TEST_F(AnalyticsTest, ResourceMovementsAreSummedByCauseAndSentAfterFortySeconds) {
    using Cause = CollectableInitiatorType;
    Launch();
    const Params params;
    CoreProperties save;
    save.EnergyCount = 10;
    // The null entry must be skipped. The other is seven short of the largest int, so the 90 added
    // below has to stop at 2147483647 instead of overflowing.
    save.ResourcesMovementsData = FromJsonText<ResourcesMovementsData>(
        R"({"ResourcesMovementsDatas": [null, {"Income": true, "ResourceType": "soft", "Delta": 2147483640}]})");
    ItemResourceManager resources;
    Scenes::NewNode("Analytics").Add<ResourcesAnalytics>().Init(resources, save.ResourcesMovementsData);
    // Loading the balances must not count as a movement: the ten energy from the save appears in
    // no event below.
    resources.Init(save, params);

    resources[Soft].AddTotalAmount(90, Cause::None);
    resources[Energy].AddTotalAmount(-1, Cause::SpawnSticker);
    resources[Energy].AddTotalAmount(-2, Cause::Bubble);
    resources[Energy].AddTotalAmount(-2, Cause::SpawnSticker);
    resources[Hard].AddTotalAmount(5, Cause::ShopCard);
    // A change of zero is summed as an outcome, apart from the income with the same cause.
    resources[Hard].AddTotalAmount(0, Cause::ShopCard);
    Play->Wait(39.9);
    EXPECT_TRUE(Play->Events("resource_movement").empty());
    // This makes 80.9 seconds in all, enough for a second period of forty; exactly five events
    // show that sent sums are not sent again.
    Play->Wait(41);

    std::vector<std::string> sent;
    for (const Json& event : Play->Events("resource_movement"))
        sent.push_back(event[5].AsString());
    // Energy goes 10, 9, 7, 5. The sticker sum is 1 + 2 = 3 with the amount after its last change,
    // 5; the bubble sum keeps 7. An entry stands where its cause first appeared.
    EXPECT_THAT(sent, ElementsAre(R"({"move":"income","res":"soft","delta":2147483647,"amount":100,"source":"none"})",
                                  R"({"move":"outcome","res":"energy","delta":3,"amount":5,"source":"spawnsticker"})",
                                  R"({"move":"outcome","res":"energy","delta":2,"amount":7,"source":"bubble"})",
                                  R"({"move":"income","res":"hard","delta":5,"amount":5,"source":"shopcard"})",
                                  R"({"move":"outcome","res":"hard","delta":0,"amount":5,"source":"shopcard"})"));
    // Three losses of energy make two calls, because the native side hears of sums and not of
    // single movements.
    EXPECT_EQ(Play->Calls("trackSoftOutcome").size(), 2u);
    EXPECT_EQ(LastCall("trackHardIncome"), R"([5,5,"ShopCard","",""])");
}

} // namespace
} // namespace game
