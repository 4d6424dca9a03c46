#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "game/core/save/CoreProperties.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace std::chrono_literals;
using game::CoreBufferedStorage;
using support::Shell;

constexpr std::string_view FlushedName = "preferences.json.tmp";

/// How many times the game is killed: a few in CI, and as many as scripts/endure asks for.
int KillCount() {
    const char* asked = std::getenv("STICKLEBACK_KILLS");
    return asked ? std::atoi(asked) : 24;
}

/// When a kill comes: after a random time, as a flush starts writing, or once it has synced and not yet renamed.
enum class Aim { Anywhere, AtWriting, AtRename };

/// Where a kill found the preferences: not being flushed, being written, or synced and waiting to replace the old file.
enum class Moment { Outside, Writing, Synced };

/// Sees the driver start a flush, and its WriteKeeper keep what the flush synced.
class FlushWatch {
public:
    FlushWatch(const std::string& data, const std::string& kept)
        : _data(inotify_add_watch(_events, data.c_str(), IN_CREATE)),
          _kept(inotify_add_watch(_events, kept.c_str(), IN_MOVED_TO)) {}
    FlushWatch(const FlushWatch&) = delete;
    ~FlushWatch() { ::close(_events); }

    /// Waits until that many flushes have reached the moment that `aim` names; false when the time ran out first.
    bool Await(Aim aim, int count, std::chrono::milliseconds timeout) {
        using namespace std::chrono;
        const auto end = steady_clock::now() + timeout;
        for (pollfd ready{_events, POLLIN, 0}; count > 0;) {
            const auto left = duration_cast<milliseconds>(end - steady_clock::now());
            if (left <= 0ms || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return false;
            alignas(inotify_event) char buffer[4096];
            const long length = ::read(_events, buffer, sizeof buffer);
            for (long at = 0; at < length;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string_view name = event.len ? event.name : "";
                count -= aim == Aim::AtWriting ? event.wd == _data && name == FlushedName
                                               : event.wd == _kept && name.ends_with(FlushedName);
                at += static_cast<long>(sizeof(inotify_event) + event.len);
            }
        }
        return true;
    }

private:
    int _events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    int _data;
    int _kept;
};

/// What tells one version of a file from another; nothing when it is missing.
using FileVersion = std::optional<std::tuple<ino_t, std::int64_t, std::int64_t, off_t>>;

FileVersion VersionOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return std::tuple(status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size);
}

/// Plays the game in the driver, a process of its own, on one data folder, kills it with SIGKILL again and again, and
/// each time sees the save left as one of the states that the flushes passed through.
class KillTest : public testing::Test {
protected:
    KillTest() {
        // Which the save's reader needs.
        Provide<Clock>(_clock);
        const DataFolder created(Data);
        fs::create_directories(Kept);
    }

    support::TempFolder Temp;
    std::string Data = Temp / "data";
    std::string Kept = Temp / "kept";
    /// What each kill found, by Moment.
    std::array<int, 3> Moments{};

    /// Plays a random script, which outlasts any kill, until a kill aimed as the run's chance says.
    void KillARun(int run) {
        std::mt19937 chance(run);
        const Aim aim = std::array{Aim::Anywhere, Aim::AtWriting, Aim::AtRename}[chance() % 3];
        const FileVersion before = VersionOf(Data + "/" + std::string(FlushedName));
        const std::size_t flushedBefore = Flushes().size();
        FlushWatch watch(Data, Kept);
        Shell driver = Launch(run, Script(chance));
        const pid_t driverId = std::stoi(driver.ReadLine());
        if (aim == Aim::Anywhere)
            std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 4000));
        else
            watch.Await(aim, 1 + static_cast<int>(chance() % 4), 30s);
        ::kill(driverId, SIGKILL);
        const int status = driver.Status();
        EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && !WEXITSTATUS(status)))
            << "Run " << run << " ended by itself with the status " << status;
        ExpectEveryAnswerClean(run, false);
        ++Moments[static_cast<int>(FoundMoment(before))];
        ExpectAFlushedState(run, flushedBefore);
    }

    /// Has the bot finish a level on what the kills left.
    void PlayOn() {
        Shell driver = Launch(0, "ready\nplay 1\nquit\n");
        driver.ReadLine();
        EXPECT_EQ(driver.ExitStatus(), 0);
        ExpectEveryAnswerClean(0, true);
        const DataFolder folder(Data);
        for (const std::string& name : folder.List())
            EXPECT_THAT(name, testing::Not(testing::HasSubstr("unreadable")));
        EXPECT_FALSE(Preferences(folder).HasKey(CoreBufferedStorage::UnreadableKey));
    }

    int FlushCount() const { return static_cast<int>(Flushes().size()); }

private:
    static std::optional<std::string> ContentsOf(const std::string& path) {
        return fs::exists(path) ? std::optional(ReadWholeFile(path)) : std::nullopt;
    }

    VirtualClock _clock;
    /// What the preferences were after the last run.
    std::optional<std::string> _left;

    static std::string Script(std::mt19937& chance) {
        constexpr int Steps = 40;
        static constexpr std::string_view Moves[] = {"play 1\n", "monkey 100\n", "pause\nresume\n", "away 3600\n",
                                                     "relaunch\nready\n"};
        std::string script = "ready\n";
        for (int step = 0; step < Steps; ++step)
            script += Moves[chance() % std::size(Moves)];
        return script;
    }

    /// The driver goes on from the wall clock at which the save was written.
    Shell Launch(int run, const std::string& script) {
        const std::string clock = ExitTime();
        const std::string options = fmt::format("--data {} --keep-writes {} --seed {}{}", Data, Kept, run,
                                                clock.empty() ? "" : " --clock " + clock);
        return Shell(fmt::format("echo $$; exec \"$bin\"/stickleback-drive {} <{} >{} 2>>{}", options,
                                 Temp.Write("script", script), Temp / "answers", Temp / "log"));
    }

    std::string ExitTime() const {
        if (!fs::exists(Data + "/preferences.json"))
            return {};
        const DataFolder folder(Data);
        const std::string save = Preferences(folder).GetString(CoreBufferedStorage::ContentKey);
        return save.empty() ? "" : Json::Parse(save)["exitDateTime"].AsString();
    }

    /// Each answer that was written whole.
    void ExpectEveryAnswerClean(int run, bool toTheEnd) const {
        std::vector<std::string> lines;
        std::istringstream answers(ReadWholeFile(Temp / "answers"));
        for (std::string line; std::getline(answers, line);)
            lines.push_back(line);
        if (!toTheEnd && !lines.empty())
            lines.pop_back();
        for (const std::string& line : lines)
            EXPECT_THAT(line, testing::StartsWith(R"({"ok":true,"errors":0)")) << "Run " << run;
    }

    Moment FoundMoment(const FileVersion& before) const {
        const std::string flushed = Data + "/" + std::string(FlushedName);
        if (!fs::exists(flushed) || VersionOf(flushed) == before)
            return Moment::Outside;
        const std::vector<std::string> flushes = Flushes();
        const bool synced = !flushes.empty() && ReadWholeFile(flushes.back()) == ReadWholeFile(flushed);
        return synced ? Moment::Synced : Moment::Writing;
    }

    /// The preferences are what the run's last flush synced, or the one before when it was killed ahead of its rename,
    /// or what they were before the run when it put no flush in place.
    void ExpectAFlushedState(int run, std::size_t flushedBefore) {
        const std::vector<std::string> flushes = Flushes();
        std::vector<std::optional<std::string>> possible;
        for (std::size_t flush = std::max(flushedBefore, std::max<std::size_t>(flushes.size(), 2) - 2);
             flush < flushes.size(); ++flush)
            possible.push_back(ReadWholeFile(flushes[flush]));
        if (flushes.size() - flushedBefore <= 1)
            possible.push_back(_left);
        const std::optional<std::string> left = ContentsOf(Data + "/preferences.json");
        EXPECT_NE(std::ranges::find(possible, left), possible.end())
            << "Run " << run << " left preferences that are not what its flushes could have left";
        _left = left;
        if (!left)
            return;

        const DataFolder folder(Data);
        const std::string save = Preferences(folder).GetString(CoreBufferedStorage::ContentKey);
        if (!save.empty()) {
            EXPECT_NO_THROW(FromJsonText<game::CoreProperties>(save, game::JsonDynamicSettings::Local()))
                << "Run " << run;
        }
    }

    std::vector<std::string> Flushes() const {
        std::vector<std::string> flushes;
        for (const auto& entry : fs::directory_iterator(Kept))
            if (const std::string name = entry.path().filename(); name.ends_with(FlushedName))
                flushes.push_back(entry.path());
        std::ranges::sort(flushes);
        return flushes;
    }
};

TEST_F(KillTest, EveryKillLeavesASavePointThatLoadsAndPlaysOn) {
    const int kills = KillCount();
    for (int run = 1; run <= kills; ++run)
        KillARun(run);
    PlayOn();
    std::cout << fmt::format("{} kills: {} outside a flush, {} while it wrote, {} once it had synced; {} flushes\n",
                             kills, Moments[0], Moments[1], Moments[2], FlushCount());
    EXPECT_GT(Moments[1] + Moments[2], 0) << "No kill came inside a flush";
}

} // namespace
} // namespace host
