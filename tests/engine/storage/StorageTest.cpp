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
    // How many calls still succeed before one fails: 0 fails the next call, 2 lets two through and
    // fails the third. From -1 it only counts further down, so nothing fails.
    int CallsLeft = -1;
    bool StaysBroken = false;
    bool HasLinks = true;
    // Stays set after the first failure. A test reads it to learn whether the chosen step was
    // reached at all.
    bool HasFailed = false;
    /// Renames to a name with this in it fail, and nothing else does.
    std::string RefusedRename;

    int Open(const char* path, int flags) override { return Fails() ? -1 : Disk::Open(path, flags); }
    long Write(int file, const char* bytes, std::size_t count) override {
        // Short writes force the caller to go on with the rest. A text of 20 bytes takes calls of
        // 8, 8 and 4, and each is a step that can fail.
        return Fails() ? -1 : Disk::Write(file, bytes, std::min<std::size_t>(count, 8));
    }
    // Counts as a step like the others but leaves the real disk alone.
    int Sync(int) override { return Fails() ? -1 : 0; }
    int Link(const char* from, const char* to) override {
        // Without links the test stops at the first condition, so errno stays EPERM and no step is
        // used up. Otherwise Fails() puts its own error in place.
        errno = EPERM;
        return !HasLinks || Fails() ? -1 : Disk::Link(from, to);
    }
    int Rename(const char* from, const char* to) override {
        // Looked at before Fails(), so a refused name neither uses up a step nor sets HasFailed.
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
        // The count goes down on each call, as it stands first in the condition. With StaysBroken,
        // everything after the first failure fails too, as if the process had ended there.
        const bool fails = CallsLeft-- == 0 || (HasFailed && StaysBroken);
        HasFailed |= fails;
        return fails;
    }
};

class StorageTest : public testing::Test {
protected:
    // Uses a store of its own, so stores a test already holds do not see the new text. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void Save(const std::string& text) {
        Preferences store(Folder);
        store.SetString("save", text);
        ASSERT_TRUE(store.Flush());
    }

    support::LogCapture Log;
    support::TempFolder Temp;
    // Declared before Folder, which works through it: Folder is built after it and destroyed
    // first. Tests may assign to it at any time to change how the folder's next calls go.
    FailingDisk Drive;
    DataFolder Folder{Temp / "data", Drive};
};

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossRuns) {
    Preferences store(Folder);
    store.SetString("text", "\"quoted\"\n\xc3\xa9");
    store.SetInt("count", -7);
    store.SetFloat("time", 0.1f);
    // A number without a fraction must still come back as a float.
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
    // Not a number is stored as 0, and the key exists, so the fallback of 1 is not used.
    EXPECT_EQ(next.GetFloat("broken", 1), 0.0f);
    // A value of another type counts as absent and gives the fallback.
    EXPECT_EQ(next.GetInt("text", 5), 5);
    EXPECT_FALSE(next.HasKey("gone"));

    next.DeleteAll();
    ASSERT_TRUE(next.Flush());
    EXPECT_FALSE(Preferences(Folder).HasKey("text"));
}

TEST_F(StorageTest, AFailureAtAnyStepOfAFlushLeavesTheOldOrTheNewState) {
    for (const auto& [crashes, hasLinks] : {std::pair(false, true), {true, true}, {false, false}, {true, false}}) {
        // Fails the first call of the flush, then the second, and so on, until a flush ends
        // without reaching the failing step. No count of steps is written down, so the test
        // follows along when a flush gains or loses one.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << " crash " << crashes << " links " << hasLinks);
            // The disk must be healthy again for the two saves, which put "old" in the file and
            // "older" in the previous one.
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
            if (!Drive.HasFailed) {
                ASSERT_TRUE(flushed);
                break;
            }
            // Only a failure to keep the copy before lets the flush through, and it is told.
            EXPECT_EQ(Log.Count("No space left"), 1);
            EXPECT_EQ(Log.Count("without a copy"), flushed ? 1 : 0);
            // Lets the disk work again, as after a restart, before looking at what the failure
            // left.
            Drive = {};
            if (flushed)
                EXPECT_EQ(Preferences(Folder).GetString("save"), "new");
            else
                EXPECT_THAT(Preferences(Folder).GetString("save"), AnyOf("old", "new"));
            // The store must keep its unsaved value after a failed flush, so that trying again
            // writes it.
            EXPECT_TRUE(store.Flush());
            EXPECT_EQ(Preferences(Folder).GetString("save"), "new");
        }
    }
}

TEST_F(StorageTest, AnUnreadableFileIsSetAsideAndThePreviousOneUsed) {
    int number = 0;
    // In turn an empty file, one cut short, a wrong outermost type, a wrong type of value, and
    // nesting deep enough to exhaust the stack of a reader that recurses without limit.
    for (const std::string& damage : {std::string(), std::string("{\"save\": \"cut"), std::string("[]"),
                                      std::string("{\"save\": {}}"), std::string(100'000, '[')}) {
        Save("good");
        Save("latest");
        Temp.Write("data/preferences.json", damage);

        Preferences store(Folder);
        EXPECT_EQ(store.GetString("save"), "good");
        EXPECT_TRUE(store.Flush());
        // Copies from earlier rounds stay in the folder, so the number goes up by one each round.
        EXPECT_EQ(Folder.Read("preferences.json.unreadable-" + std::to_string(++number)), damage);
        // The damaged file must not take the place of the previous one, which is the last good
        // copy here.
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
        // The damaged previous file gives no value, while the main file is used as usual.
        EXPECT_EQ(store.GetPreviousString("save"), "");
        EXPECT_EQ(Folder.Read("preferences.previous.json.unreadable-" + std::to_string(++number)), damage);
        store.SetString("save", "new");
        EXPECT_TRUE(store.Flush());
        EXPECT_THAT(Folder.Read(Preferences::PreviousFileName), HasSubstr("latest"));
    }
}

TEST_F(StorageTest, ASetAsideCopyNeverReplacesAnother) {
    namespace fs = std::filesystem;
    const std::string copy = Temp / "data/preferences.json.unreadable-";
    struct Case {
        std::function<void()> Arrange;
        /// Left as it was, whatever is set aside.
        std::string InTheWay;
    };
    // The first two names end in the largest unsigned numbers of 32 and 64 bits, where adding one
    // wraps round to 0. The third case has a directory at 1 and a link that leads nowhere at 2; a
    // check that follows links would take the second name for free.
    const Case cases[] = {
        {[&] { Temp.Write("data/preferences.json.unreadable-4294967295", "in the way"); }, copy + "4294967295"},
        {[&] { Temp.Write("data/preferences.json.unreadable-18446744073709551615", "in the way"); },
         copy + "18446744073709551615"},
        {[&] { fs::create_directory(copy + "1"), fs::create_symlink("nowhere", copy + "2"); }, copy + "1"},
        // The oldest copy goes to make room, and with it the link, but never what the link leads to.
        {[&] {
             fs::create_symlink("preferences.previous.json", copy + "1");
             Temp.Write("data/preferences.json.unreadable-2", "old copy");
             Temp.Write("data/preferences.json.unreadable-3", "old copy");
         },
         {}},
    };
    for (const auto& [arrange, inTheWay] : cases) {
        SCOPED_TRACE(&arrange - &cases[0].Arrange);
        // Empties the folder for the next case but leaves the lock, since Folder stays open
        // through all of them.
        for (const fs::directory_entry& entry : fs::directory_iterator(Temp / "data"))
            if (entry.path().filename() != "lock")
                fs::remove_all(entry.path());
        Save("good");
        Save("latest");
        arrange();
        // Asks about the entry itself and does not follow a link.
        const auto before = fs::symlink_status(inTheWay).type();

        // Two rounds, so that the second copy also has to avoid the first.
        for (const std::string damage : {"damaged once", "damaged twice"}) {
            Temp.Write("data/preferences.json", damage);
            EXPECT_EQ(Preferences(Folder).GetString("save"), "good");
        }
        std::vector<std::string> setAside;
        for (const std::string& name : Folder.List())
            if (name.starts_with("preferences.json.unreadable-"))
                setAside.push_back(Folder.Read(name));
        // Copies put there by the case itself may be listed as well, so more than these two is
        // fine.
        EXPECT_THAT(setAside, testing::IsSupersetOf({"damaged once", "damaged twice"}));
        EXPECT_EQ(fs::symlink_status(inTheWay).type(), before);
        if (fs::is_regular_file(inTheWay)) {
            EXPECT_EQ(ReadWholeFile(inTheWay), "in the way");
        }
    }
}

TEST_F(StorageTest, APreviousFileThatCanBeNeitherReadNorKeptAsideLeavesTheFileInUse) {
    Save("good");
    Save("latest");
    Temp.Write("data/preferences.previous.json", "{\"save\": \"cut");
    // Only moving a file aside fails; the renames a flush needs still work.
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
    // The text alone has the largest size allowed, and the 12 characters around it push the file
    // over the limit.
    Temp.Write("data/preferences.json", R"({"save": ")" + large + R"("})");

    Preferences store(Folder);
    EXPECT_EQ(store.GetString("save"), "good");
    EXPECT_EQ(Folder.SizeOf("preferences.json.unreadable-1"), large.size() + 12);
    store.SetString("save", large);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.FlushFailure(), "the save has grown too large");
    // The oversized file was set aside and the flush wrote nothing, so this still comes from the
    // previous file.
    EXPECT_EQ(Preferences(Folder).GetString("save"), "good");
}

TEST_F(StorageTest, WhatLiesInTheWayOfAFlushNeverStopsTheSave) {
    namespace fs = std::filesystem;
    const std::string file = Temp / "data/preferences.json";
    const std::string previous = Temp / "data/preferences.previous.json";
    const std::string temporary = file + ".tmp";
    const std::string outside = Temp / "outside";
    struct Case {
        std::function<void()> Arrange;
        /// Whether the copy before is kept, or else told of, once.
        bool Kept;
    };
    // A full directory in place of the previous file cannot be replaced by a rename, so that copy
    // is given up and the save goes on. A link there is replaced itself, and what it leads to
    // stays as it was. The later cases block the temporary name, and one blocks its first two
    // spares as well.
    const Case cases[] = {
        {[&] { fs::remove(file), fs::create_symlink("preferences.previous.json", file); }, false},
        {[&] { fs::remove(previous), fs::create_symlink("preferences.json", previous); }, true},
        {[&] { fs::remove(previous), fs::create_directories(previous + "/inside"); }, false},
        {[&] { fs::remove(previous), fs::create_symlink(outside, previous); }, true},
        {[&] { fs::create_directories(temporary + "/inside"); }, true},
        {[&] {
             for (const std::string& spare : {temporary, temporary + ".1", temporary + ".2"})
                 fs::create_directory(spare);
         },
         true},
        {[&] { fs::create_symlink("preferences.json", temporary); }, true},
    };
    for (const auto& [arrange, kept] : cases) {
        SCOPED_TRACE(&arrange - &cases[0].Arrange);
        for (const fs::directory_entry& entry : fs::directory_iterator(Temp / "data"))
            if (entry.path().filename() != "lock")
                fs::remove_all(entry.path());
        Temp.Write("outside", "not ours");
        Save("older");
        Save("old");
        arrange();
        const std::string fileBefore = ReadWholeFile(file);
        Log.Lines.clear();

        Preferences store(Folder);
        // The second flush shows that the first left the folder usable, and by then the previous
        // file should hold "new".
        for (const std::string text : {"new", "newer"}) {
            store.SetString("save", text);
            EXPECT_TRUE(store.Flush());
            EXPECT_EQ(Preferences(Folder).GetString("save"), text);
        }
        EXPECT_EQ(Log.Count("without a copy"), kept ? 0 : 1);
        if (kept) {
            // The closing quote matters: without it "newer" would match too.
            EXPECT_THAT(ReadWholeFile(previous), HasSubstr("\"new\""));
        }
        EXPECT_EQ(ReadWholeFile(outside), "not ours");
    }
}

TEST_F(StorageTest, ALinkInThePlaceOfANameIsMovedOrDeletedItselfAndNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const std::string link = Temp / "data/log";
    // In each round "log" is a link to the preferences file, so an operation that followed it
    // would change or remove the save. Appending has to open the name, and therefore must refuse.
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"delete", [&] { Folder.Delete("log"); }},
        {"rename it", [&] { Folder.Rename("log", "log.1"); }},
        {"rename onto it", [&] { Folder.Write("older", "x"), Folder.Rename("older", "log"); }},
        {"append", [&] { EXPECT_THROW(Folder.Append("log", "line\n"), StorageError); }},
    };
    for (const auto& [name, operate] : operations) {
        SCOPED_TRACE(name);
        Save("good");
        // An earlier round may have left a link or a plain file under this name, and creating the
        // link would then fail.
        fs::remove(link);
        fs::create_symlink("preferences.json", link);
        const std::string before = Folder.Read(Preferences::FileName);

        operate();
        EXPECT_EQ(Folder.Read(Preferences::FileName), before);
        fs::remove(Temp / "data/log.1");
    }
}

TEST_F(StorageTest, NamesCannotLeaveTheFolder) {
    const std::string secret = Temp.Write("secret", "s");
    std::filesystem::create_directory_symlink(Temp.Path(), Temp / "data/link");
    // Covers climbing out with "..", an absolute path, a link that leads out without any "..", and
    // a neighbour whose path merely starts with the same letters as the folder's. The length of 3
    // keeps the null inside its name, which would otherwise end at "a".
    for (const std::string& name :
         {std::string("../secret"), std::string("a/../../secret"), secret, std::string(), std::string("link/secret"),
          std::string("a/../link/secret"), Temp / "data2/x", std::string("a\0b", 3), std::string(".")}) {
        EXPECT_FALSE(Folder.Exists(name)) << name;
        EXPECT_THROW(Folder.Read(name), StorageError) << name;
        EXPECT_THROW(Folder.Write(name, "x"), StorageError) << name;
        EXPECT_THROW(Folder.Delete(name), StorageError) << name;
    }

    Folder.Write("cache/a", "bytes");
    // A full path is accepted as long as it lies inside the folder.
    EXPECT_EQ(Folder.Read(Folder.PathOf("cache/a")), "bytes");
    EXPECT_THAT(Folder.List("cache"), testing::ElementsAre("a"));
}

TEST_F(StorageTest, TheFolderIsPrivateAndHasOneUser) {
    EXPECT_EQ(std::filesystem::status(Folder.Root()).permissions(), std::filesystem::perms::owner_all);
    // The fixture's Folder is still open on this root, so a second one must be turned away.
    EXPECT_THAT([&] { DataFolder second(Folder.Root()); }, ThrowsMessage<StorageError>(HasSubstr("running copy")));
}

} // namespace
} // namespace engine
