/*
 * Drives CoreBufferedStorage through launches and save points against an in-memory Preferences.
 * Launch stores a text, initialises the storage and returns the live save; Persist writes that
 * save back, and OnDisk reads what was last flushed. The tests cover clock changes, unreadable
 * texts, a full disk and a round trip through DODExporter.
 */
#include "game/core/save/CoreBufferedStorage.h"

#include "game/core/save/DODExporter.h"
#include "support/PlayerStateTest.h"
#include "support/TempFolder.h"

namespace game {
namespace {

/// Shows what would be on the disk.
struct Disk : Preferences {
    bool Flush() override {
        // The assignment copies just the Preferences part of this object. Values set but not yet
        // flushed thus stay out of Flushed, as they do when the disk is full.
        if (!IsFull)
            Flushed = *this;
        return !IsFull;
    }

    bool IsFull = false;
    Preferences Flushed;
};

class CoreBufferedStorageTest : public support::PlayerStateTest {
protected:
    CoreBufferedStorageTest() { Provide<Preferences>(_disk); }

    /// An empty text is a new player's, who has no save at all.
    CoreProperties& Launch(std::string storedText) {
        if (storedText.empty())
            _disk.DeleteKey(CoreBufferedStorage::ContentKey);
        else
            _disk.SetString(CoreBufferedStorage::ContentKey, std::move(storedText));
        _storage.Init(Config);
        return _storage.Storage();
    }

    std::string OnDisk(const std::string& suffix = "") const {
        return _disk.Flushed.GetString("q3.storage.bufferedCore" + suffix);
    }

    Disk _disk;
    CoreBufferedStorage _storage;
};

TEST_F(CoreBufferedStorageTest, ASavePointWritesWhatTheNextLaunchReads) {
    CoreProperties& save = Launch("");
    EXPECT_EQ(save.GemCount, 80);
    EXPECT_EQ(OnDisk(), "");

    save.EventEnergyCount = 0;
    WallClock.Advance(1.5);
    EXPECT_TRUE(_storage.Persist());
    EXPECT_EQ(Json::Parse(OnDisk())["exitDateTime"], "2026-01-05T10:00:01.5+01:00");

    // The saved time carries its own offset, so moving the clock's zone to +09:00 leaves the
    // instant unchanged and the difference below is zero.
    WallClock.SetUtcOffset(TimeSpan::FromHours(9));
    const CoreProperties& next = Launch(OnDisk());
    EXPECT_EQ(next.EventEnergyCount, 0);
    EXPECT_EQ(DateTime::Now() - next.ExitDateTime, TimeSpan());
    EXPECT_THAT(Log.Lines, testing::IsEmpty());
}

TEST_F(CoreBufferedStorageTest, TheNewestUnreadableTextsAreKeptAndPlayStartsAfresh) {
    // The first five are broken JSON, the wrong kind of value, blank or nested too deeply. The
    // sixth names Zoo twice, since the old index 10 is Zoo as well; the seventh asks for two
    // billion list entries, and the last holds a malformed quest id.
    const std::string texts[] = {
        R"({"gemCount": 12)",
        "null",
        "[]",
        " ",
        std::string(50'000, '['),
        R"({"levelProperties": [{"id": {"id": "Zoo"}}, {"index": 10}]})",
        R"({"levelProperties": [{"completedStickersCount": 2000000000}]})",
        R"({"questProperties": {"completedQuests": ["first"]}})",
    };
    for (const std::string& text : texts) {
        Launch(text);
        // A second launch with the same text logs another failure, hence 16 for eight texts, but
        // takes no second slot among the three kept copies.
        EXPECT_EQ(Launch(text).GemCount, 80);
        _storage.Persist();
    }

    // Oldest first.
    EXPECT_EQ(OnDisk(".unreadable"), texts[5]);
    EXPECT_EQ(OnDisk(".unreadable.2"), texts[6]);
    EXPECT_EQ(OnDisk(".unreadable.3"), texts[7]);
    EXPECT_FALSE(_disk.Flushed.HasKey("q3.storage.bufferedCore.unreadable.4"));
    EXPECT_EQ(Log.Count("[CoreStorage]: Failed to inflate storage. "), 16);
}

TEST_F(CoreBufferedStorageTest, ABadMemberIsNamedAndTheCopyIsOnDiskAtOnce) {
    const std::string text = R"({"farmProperties": {"orders": [{"indexOrder": "first"}]}})";
    // No Persist follows, so the checks below depend on Init itself flushing the copy.
    Launch(text);

    EXPECT_EQ(Log.Lines.at(0), "[CoreBufferedStorage]:\nReading from json error:\n"
                               "Path: farmProperties.orders[0].indexOrder;\n"
                               "Message: Expected an integer but found String.;\n");
    EXPECT_EQ(OnDisk(), text);
    EXPECT_EQ(OnDisk(".unreadable"), text);
}

TEST_F(CoreBufferedStorageTest, AFailedWriteIsReportedAndTriedAgain) {
    Launch("").GemCount = 5;
    _disk.IsFull = true;
    EXPECT_FALSE(_storage.Persist());
    EXPECT_EQ(Log.Count("[CoreStorage]: Failed to persist storage. "), 1);

    _disk.IsFull = false;
    EXPECT_TRUE(_storage.Persist());
    // The failed write left the live save untouched, so the retry stores the changed gem count.
    EXPECT_EQ(Read(OnDisk()).GemCount, 5);
}

TEST_F(CoreBufferedStorageTest, AnExportedSaveCanBePutBack) {
    const support::TempFolder project;
    CoreProperties& save = Launch("");
    // The callback paired with the storage runs before the export is written, which is how
    // StoneBeenShowed gets into the file.
    const DODExporter exporter({{&_storage, [&] { save.GameField.StoneBeenShowed = true; }}}, project.Path());
    exporter.ExportRuntimeImpl(/*extended=*/false);

    _storage.PersistExternal(exporter.ReadFromFile("dod_export_2026-01-05_10-00-00_core.json"));
    EXPECT_TRUE(Read(OnDisk()).GameField.StoneBeenShowed);
    EXPECT_THROW(exporter.ReadFromFile(DODExporter::TempFileName), std::runtime_error);
    EXPECT_THROW(exporter.WriteToFile("", "../outside"), std::runtime_error);

    // Without a list of storages the exporter logs an error instead of throwing.
    DODExporter(std::nullopt, project.Path()).ExportRuntimeToTempImpl();
    EXPECT_EQ(Log.Count("Export runtime can be called only in play mode"), 1);
}

} // namespace
} // namespace game
