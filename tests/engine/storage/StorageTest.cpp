#include <functional>

#include <gmock/gmock.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes a few bytes at a time, and fails at one call; when it stays broken that is a crash at that point.
class FailingDisk : public Disk {
public:
    int CallsLeft = -1;
    bool StaysBroken = false;
    bool HasLinks = true;
    bool HasFailed = false;
    /// Renames to a name with this in it fail, and nothing else does.
    std::string RefusedRename;

    int Open(const char* path, int flags) override { return Fails() ? -1 : Disk::Open(path, flags); }
    long Write(int file, const char* bytes, std::size_t count) override {
        return Fails() ? -1 : Disk::Write(file, bytes, std::min<std::size_t>(count, 8));
    }
    int Sync(int) override { return Fails() ? -1 : 0; }
    int Link(const char* from, const char* to) override {
        errno = EPERM;
        return !HasLinks || Fails() ? -1 : Disk::Link(from, to);
    }
    int Rename(const char* from, const char* to) override {
        if (!RefusedRename.empty() && std::string_view(to).find(RefusedRename) != std::string_view::npos) {
            errno = EBUSY;
            return -1;
        }
        return Fails() ? -1 : Disk::Rename(from, to);
    }
    int Unlink(const char* path) override { return Fails() ? -1 : Disk::Unlink(path); }

private:
    bool Fails() {
        errno = ENOSPC;
        const bool fails = CallsLeft-- == 0 || (HasFailed && StaysBroken);
        HasFailed |= fails;
        return fails;
    }
};

class StorageTest : public testing::Test {
protected:
    void Save(const std::string& text) {
        Preferences store(Folder);
        store.SetString("save", text);
        ASSERT_TRUE(store.Flush());
    }

    support::LogCapture Log;
    support::TempFolder Temp;
    FailingDisk Drive;
    DataFolder Folder{Temp / "data", Drive};
};

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossRuns) {
    Preferences store(Folder);
    store.SetString("text", "\"quoted\"\n\xc3\xa9");
    store.SetInt("count", -7);
    store.SetFloat("time", 0.1f);
    store.SetFloat("whole", 3.0f);
    store.SetFloat("broken", std::nanf(""));
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Flush());

    Preferences next(Folder);
    EXPECT_EQ(next.GetString("text"), "\"quoted\"\n\xc3\xa9");
    EXPECT_EQ(next.GetInt("count"), -7);
    EXPECT_EQ(next.GetFloat("time"), 0.1f);
    EXPECT_EQ(next.GetFloat("whole"), 3.0f);
    EXPECT_EQ(next.GetFloat("broken", 1), 0.0f);
    EXPECT_EQ(next.GetInt("text", 5), 5);
    EXPECT_FALSE(next.HasKey("gone"));

    next.DeleteAll();
    ASSERT_TRUE(next.Flush());
    EXPECT_FALSE(Preferences(Folder).HasKey("text"));
}

TEST_F(StorageTest, AFailureAtAnyStepOfAFlushLeavesTheOldOrTheNewState) {
    for (const auto& [crashes, hasLinks] : {std::pair(false, true), {true, true}, {false, false}, {true, false}}) {
        for (int step = 0;; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << " crash " << crashes << " links " << hasLinks);
            Drive = {};
            Save("older");
            Save("old");
            Preferences store(Folder);
            store.SetString("save", "new");
            Drive.CallsLeft = step;
            Drive.StaysBroken = crashes;
            Drive.HasLinks = hasLinks;
            Log.Lines.clear();

            const bool flushed = store.Flush();
            ASSERT_NE(flushed, Drive.HasFailed);
            if (flushed)
                break;
            EXPECT_EQ(Log.Count("No space left"), 1);
            Drive = {};
            EXPECT_THAT(Preferences(Folder).GetString("save"), AnyOf("old", "new"));
            EXPECT_TRUE(store.Flush());
            EXPECT_EQ(Preferences(Folder).GetString("save"), "new");
        }
    }
}

TEST_F(StorageTest, AnUnreadableFileIsSetAsideAndThePreviousOneUsed) {
    int number = 0;
    for (const std::string& damage : {std::string(), std::string("{\"save\": \"cut"), std::string("[]"),
                                      std::string("{\"save\": {}}"), std::string(100'000, '[')}) {
        Save("good");
        Save("latest");
        Temp.Write("data/preferences.json", damage);

        Preferences store(Folder);
        EXPECT_EQ(store.GetString("save"), "good");
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(Folder.Read("preferences.json.unreadable-" + std::to_string(++number)), damage);
        EXPECT_THAT(Folder.Read(Preferences::PreviousFileName), HasSubstr("good"));
    }
}

TEST_F(StorageTest, AnUnreadablePreviousFileIsSetAsideBeforeAFlushReplacesIt) {
    int number = 0;
    for (const std::string& damage : {std::string("{\"save\": \"cut"), std::string("{\"save\": {}}"),
                                      R"({"save": ")" + std::string(Preferences::LargestFile, 'x') + R"("})"}) {
        Save("good");
        Save("latest");
        Temp.Write("data/preferences.previous.json", damage);

        Preferences store(Folder);
        EXPECT_EQ(store.GetString("save"), "latest");
        EXPECT_EQ(store.GetPreviousString("save"), "");
        EXPECT_EQ(Folder.Read("preferences.previous.json.unreadable-" + std::to_string(++number)), damage);
        store.SetString("save", "new");
        EXPECT_TRUE(store.Flush());
        EXPECT_THAT(Folder.Read(Preferences::PreviousFileName), HasSubstr("latest"));
    }
}

TEST_F(StorageTest, APreviousFileThatCanBeNeitherReadNorKeptAsideLeavesTheFileInUse) {
    Save("good");
    Save("latest");
    Temp.Write("data/preferences.previous.json", "{\"save\": \"cut");
    Drive.RefusedRename = ".unreadable-";

    Preferences store(Folder);
    EXPECT_EQ(store.GetString("save"), "latest");
    EXPECT_EQ(Log.Count("could not be kept aside"), 1);
    Drive.RefusedRename.clear();
    store.SetString("save", "new");
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(Folder.Read(Preferences::PreviousFileName), HasSubstr("latest"));
}

TEST_F(StorageTest, AFileLargerThanTheStoreReadsIsNeitherReadNorWritten) {
    const std::string large(Preferences::LargestFile, 'x');
    Save("good");
    Save("latest");
    Temp.Write("data/preferences.json", R"({"save": ")" + large + R"("})");

    Preferences store(Folder);
    EXPECT_EQ(store.GetString("save"), "good");
    EXPECT_EQ(Folder.SizeOf("preferences.json.unreadable-1"), large.size() + 12);
    store.SetString("save", large);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.FlushFailure(), "the save has grown too large");
    EXPECT_EQ(Preferences(Folder).GetString("save"), "good");
}

TEST_F(StorageTest, WhatLiesInTheWayOfAFlushNeverCostsTheLastGoodCopy) {
    namespace fs = std::filesystem;
    const std::string file = Temp / "data/preferences.json";
    const std::string previous = Temp / "data/preferences.previous.json";
    const std::string temporary = file + ".tmp";
    const std::pair<std::function<void()>, bool> cases[] = {
        {[&] { fs::remove(file), fs::create_symlink("preferences.previous.json", file); }, false},
        {[&] { fs::remove(previous), fs::create_symlink("preferences.json", previous); }, false},
        {[&] { fs::create_directory(temporary); }, false},
        {[&] { fs::create_symlink("preferences.json", temporary); }, true},
    };
    for (const auto& [arrange, flushes] : cases) {
        SCOPED_TRACE(&arrange - &cases[0].first);
        for (const std::string& name : {file, previous, temporary})
            fs::remove_all(name);
        Save("older");
        Save("old");
        arrange();
        const std::string fileBefore = ReadWholeFile(file);
        const std::string previousBefore = ReadWholeFile(previous);

        Preferences store(Folder);
        store.SetString("save", "new");
        EXPECT_EQ(store.Flush(), flushes);
        if (flushes) {
            EXPECT_EQ(Preferences(Folder).GetString("save"), "new");
            EXPECT_EQ(ReadWholeFile(previous), fileBefore);
        } else {
            EXPECT_EQ(ReadWholeFile(file), fileBefore);
            EXPECT_EQ(ReadWholeFile(previous), previousBefore);
        }
    }
}

TEST_F(StorageTest, NamesCannotLeaveTheFolder) {
    const std::string secret = Temp.Write("secret", "s");
    std::filesystem::create_directory_symlink(Temp.Path(), Temp / "data/link");
    for (const std::string& name :
         {std::string("../secret"), std::string("a/../../secret"), secret, std::string(), std::string("link/secret"),
          std::string("a/../link/secret"), Temp / "data2/x", std::string("a\0b", 3), std::string(".")}) {
        EXPECT_FALSE(Folder.Exists(name)) << name;
        EXPECT_THROW(Folder.Read(name), StorageError) << name;
        EXPECT_THROW(Folder.Write(name, "x"), StorageError) << name;
        EXPECT_THROW(Folder.Delete(name), StorageError) << name;
    }

    Folder.Write("cache/a", "bytes");
    EXPECT_EQ(Folder.Read(Folder.PathOf("cache/a")), "bytes");
    EXPECT_THAT(Folder.List("cache"), testing::ElementsAre("a"));
}

TEST_F(StorageTest, TheFolderIsPrivateAndHasOneUser) {
    EXPECT_EQ(std::filesystem::status(Folder.Root()).permissions(), std::filesystem::perms::owner_all);
    EXPECT_THAT([&] { DataFolder second(Folder.Root()); }, ThrowsMessage<StorageError>(HasSubstr("running copy")));
}

} // namespace
} // namespace engine
