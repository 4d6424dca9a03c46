#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/json/Json.h"
#include "engine/storage/DataFolder.h"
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

int CompletedLevels(const Json& save) {
    return static_cast<int>(std::ranges::count_if(save["levelProperties"].AsArray(), [](const Json& level) {
        const Json* completed = level.Find("completedLevel");
        return completed && *completed == Json(true);
    }));
}

/// Gives the save text in a preferences file one member that cannot be read, and returns that text.
std::string Damage(const std::string& file, std::string_view energy) {
    Json preferences = Json::Parse(ReadWholeFile(file));
    Json save = Json::Parse(preferences[game::CoreBufferedStorage::ContentKey].AsString());
    save.Set("energyCount", energy);
    std::string damaged = save.Dump();
    preferences.Set(game::CoreBufferedStorage::ContentKey, damaged);
    std::ofstream(file) << preferences.Dump();
    return damaged;
}

TEST_F(SavePointTest, ASaveDamagedInsideItsTextGoesOnFromTheOneBeforeIt) {
    drive::RelaunchWithLevelsCompleted(Player, 5);
    drive::PlayLevels(Player, 1);
    const int completed = CompletedLevels(Player.Save());
    ASSERT_EQ(completed, 6);
    const std::string file = Player.Host().Folder().PathOf(Preferences::FileName);
    const std::string previousFile = Player.Host().Folder().PathOf(Preferences::PreviousFileName);
    Player.Quit();

    const std::string damaged = Damage(file, "x");
    for (int launch = 0; launch < 2; ++launch) {
        Player.Relaunch();
        Player.Ready();
        EXPECT_EQ(CompletedLevels(Player.Save()), completed) << launch;
        Player.Quit();
    }

    // With the copy before it damaged too, play starts afresh, and both texts are kept.
    const std::string both[] = {Damage(file, "y"), Damage(previousFile, "z")};
    Player.Relaunch();
    Player.Ready();
    EXPECT_EQ(CompletedLevels(Player.Save()), 0);
    Player.Quit();
    const DataFolder folder(std::filesystem::path(file).parent_path());
    const Preferences preferences(folder);
    const std::string unreadable(game::CoreBufferedStorage::UnreadableKey);
    // Compared quietly, since a save is long.
    EXPECT_TRUE(preferences.GetString(unreadable) == damaged);
    EXPECT_TRUE(preferences.GetString(unreadable + ".2") == both[0]);
    EXPECT_TRUE(preferences.GetString(unreadable + ".3") == both[1]) << "the copy before it";
}

TEST_F(SavePointTest, ASaveDamagedAtEveryLaunchKeepsItsNewestCopiesAndItsProgress) {
    drive::RelaunchWithLevelsCompleted(Player, 3);
    const std::string file = Player.Host().Folder().PathOf(Preferences::FileName);
    const std::string root = std::filesystem::path(file).parent_path();
    Player.Quit();
    const std::string unreadable(game::CoreBufferedStorage::UnreadableKey);
    const auto keys = [&] {
        const DataFolder folder(root);
        const Preferences preferences(folder);
        std::vector<std::string> texts;
        for (const std::string& key : {unreadable, unreadable + ".2", unreadable + ".3", unreadable + ".4"})
            if (preferences.HasKey(key))
                texts.push_back(preferences.GetString(key));
        return texts;
    };
    const auto files = [&] {
        std::vector<std::string> texts;
        for (const int number : {1, 2, 3, 4, 5, 6})
            if (const std::string copy = fmt::format("{}.unreadable-{}", file, number); std::filesystem::exists(copy))
                texts.push_back(ReadWholeFile(copy));
        return texts;
    };
    struct Kind {
        const char* Name;
        std::function<std::string(int launch)> Damage;
        std::function<std::vector<std::string>()> Kept;
    };
    const Kind kinds[] = {
        {"inside the text", [&](int launch) { return Damage(file, fmt::format("x{}", launch)); }, keys},
        {"the whole file",
         [&](int launch) {
             const std::string bytes = fmt::format("{{\"cut at\": {}", launch);
             std::ofstream(file) << bytes;
             return bytes;
         },
         files},
    };
    for (const Kind& kind : kinds) {
        std::vector<std::string> damaged;
        for (int launch = 0; launch < 6; ++launch) {
            damaged.push_back(kind.Damage(launch));
            Player.Relaunch();
            Player.Ready();
            EXPECT_EQ(CompletedLevels(Player.Save()), 3) << kind.Name << " " << launch;
            Player.Quit();
        }
        damaged.erase(damaged.begin(), damaged.end() - 3);
        // Compared quietly, since a save is long.
        EXPECT_TRUE(kind.Kept() == damaged) << kind.Name;
    }
}

TEST_F(SavePointTest, ASaveKeyThatHoldsNoTextGoesOnFromTheOneBeforeIt) {
    drive::RelaunchWithLevelsCompleted(Player, 5);
    const std::string file = Player.Host().Folder().PathOf(Preferences::FileName);
    Player.Quit();
    // A new player has no such key at all, so an empty text or a number there is a damaged save.
    for (const Json& held : {Json(""), Json(5)}) {
        Json preferences = Json::Parse(ReadWholeFile(file));
        preferences.Set(game::CoreBufferedStorage::ContentKey, held);
        std::ofstream(file) << preferences.Dump();
        Player.Relaunch();
        Player.Ready();
        EXPECT_EQ(CompletedLevels(Player.Save()), 5) << held.Dump();
        Player.Quit();
    }
}

TEST_F(SavePointTest, AFolderInThePlaceOfTheCopyBeforeOrOfTheTemporaryCostsNoProgress) {
    drive::RelaunchWithLevelsCompleted(Player, 3);
    const std::string file = Player.Host().Folder().PathOf(Preferences::FileName);
    int completed = 3;
    for (const std::string& inTheWay : {Player.Host().Folder().PathOf(Preferences::PreviousFileName), file + ".tmp"}) {
        SCOPED_TRACE(inTheWay);
        std::filesystem::remove(inTheWay);
        std::filesystem::create_directories(inTheWay + "/inside");
        drive::PlayLevels(Player, 1);
        Player.Pause();
        Player.Resume();
        Player.RunFrames(10);
        EXPECT_FALSE(Player.See().Shows("Not saved"));
        Player.Quit();
        Player.Relaunch();
        Player.Ready();
        EXPECT_EQ(CompletedLevels(Player.Save()), ++completed);
    }
}

TEST_F(SavePointTest, AFailingSavePointIsToldOnScreenOnceForEachReason) {
    Player.Ready();
    const std::string inTheWay = Player.Host().Folder().PathOf(Preferences::FileName);
    std::filesystem::remove(inTheWay);
    std::filesystem::create_directory(inTheWay);
    for (const bool told : {true, false}) {
        Player.Pause();
        Player.Resume();
        Player.RunFrames(10);
        EXPECT_EQ(Player.See().Shows("Not saved: Is a directory"), told);
        Player.Wait(5);
    }

    std::filesystem::remove(inTheWay);
    Player.Pause();
    Player.Resume();
    Player.RunFrames(10);
    EXPECT_FALSE(Player.See().Shows("Not saved"));
}

} // namespace
