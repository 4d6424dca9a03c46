#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/json/Json.h"
#include "engine/storage/Preferences.h"
#include "game/board/bubbles/BubbleManager.h"
#include "game/board/items/ItemManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "host/GameHost.h"

namespace {

using namespace engine;

class SavePointTest : public testing::Test {
protected:
    ~SavePointTest() override { EXPECT_EQ(Player.Errors(), 0); }

    /// The save as a pause writes it to the disk.
    Json Written() {
        Player.Pause();
        const Json preferences = Json::Parse(Player.Host().Folder().Read(Preferences::FileName));
        Player.Resume();
        return Json::Parse(preferences[game::CoreBufferedStorage::ContentKey].AsString());
    }

    /// What a relaunch does change: the time of writing, and what reading and the first game scene set.
    static Json Steady(Json save) {
        save.Remove("exitDateTime");
        // A record that does not say whether its level was started reads as started once it was shown or completed.
        for (Json& level : save.Find("levelProperties")->AsArray())
            if (!level.Find("isLevelStarted") && (level.Find("isLevelShowed") || level.Find("completedLevel")))
                level.AsObject().emplace(level.AsObject().begin() + 1, "isLevelStarted", true);
        // Other items are written in the order that the board came to hold them, and a load restores them by kind.
        Json& board = *save.Find("gameField");
        std::ranges::sort(board.Find("otherItemsInField")->AsArray(), {}, [](const Json& item) { return item.Dump(); });
        // Setting up the pass window at a load ends its tutorial once the first press has come and no claim is due.
        if (Json* tutorial = save.Find("tutorialsProperties")->Find("eventSceneBattlePassTutorial");
            tutorial && *tutorial == Json(1))
            *tutorial = 2;
        // On a level with ropes the stickers that were free drop in afresh.
        if (!board["ropesInField"].AsArray().empty())
            for (Json& sticker : board.Find("stickersInField")->AsArray())
                sticker.Remove("position");
        // The first game scene of a process counts the levels to an offer's popup afresh when it shows the popup.
        for (Json& offer : save.Find("offerProperties")->Find("offers")->AsArray())
            offer.Remove("popupOffsetCounter");
        return save;
    }

    /// Where two documents differ, with both values.
    static void Compare(const Json& before, const Json& after, const std::string& path, std::vector<std::string>& out) {
        if (before.IsObject() && after.IsObject() && before.AsObject().size() == after.AsObject().size()) {
            for (const auto& [name, value] : before.AsObject())
                if (const Json* other = after.Find(name))
                    Compare(value, *other, path + "/" + name, out);
                else
                    out.push_back(path + "/" + name + " is gone");
        } else if (before.IsArray() && after.IsArray() && before.AsArray().size() == after.AsArray().size()) {
            for (std::size_t i = 0; i < before.AsArray().size(); ++i)
                Compare(before[i], after[i], fmt::format("{}/{}", path, i), out);
        } else if (before != after) {
            out.push_back(fmt::format("{}: {:.200} became {:.200}", path, before.Dump(), after.Dump()));
        }
    }

    void ExpectARelaunchToChangeOnlyWhatItShould() {
        const Json before = Steady(Written());
        Player.Relaunch();
        Player.Ready();
        std::vector<std::string> differences;
        Compare(before, Steady(Written()), "", differences);
        EXPECT_THAT(differences, testing::IsEmpty());
    }

    drive::Driver Player;
};

TEST_F(SavePointTest, ARelaunchOfANewPlayerChangesOnlyTimesAndWhatALoadSets) {
    Player.Ready();
    ExpectARelaunchToChangeOnlyWhatItShould();
}

TEST_F(SavePointTest, ARelaunchLateInTheGameChangesOnlyTimesAndWhatALoadSets) {
    drive::RelaunchWithLevelsCompleted(Player, 9);
    drive::PlayLevels(Player, 2);
    drive::PlayLikeAMonkey(Player, 200);
    Player.Ready();
    // Items that count down while they lie on the board.
    game::GameManager& game = *drive::Core().GameManager;
    game.BubbleManager->SpawnBubble(game::ItemType::EnergySticker, 3);
    game.ItemManager->SpawnRVItem({game::ItemResourceType::Hard, 5, 60});
    Player.Wait(1);
    ExpectARelaunchToChangeOnlyWhatItShould();
}

} // namespace
