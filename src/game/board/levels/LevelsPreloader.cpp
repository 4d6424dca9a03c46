/*
 * Turns the level setup and the save into an ordered list of playable levels, then loads the
 * bundles they need. Preload drives it: it lists the usable levels, counts what is completed,
 * sorts the list, and only then asks Upcoming what comes next. That order matters, because each
 * step reads what the one before it stored. Bundles for the levels playable now are awaited and
 * retried, while the rest load in a background routine that the next Preload stops first. The
 * constructor must have filled BundlesByLevel, since levels without a bundle are dropped from the
 * lists.
 */
#include "game/board/levels/LevelsPreloader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/Numeric.h"
#include "engine/content/ContentLibrary.h"
#include "game/board/levels/LevelWrap.h"
#include "game/core/config/LevelsSetup.h"
#include "game/core/save/CoreProperties.h"

namespace game {
namespace {

/// No configuration makes the play window longer than this.
constexpr int LongestWindow = 1000;
/// A bundle that fails is tried again after a pause that doubles from the first one up to the longest, so that a
/// server that keeps failing is neither hammered nor waited on for long once it is back. Real seconds.
constexpr double FirstRetryPause = 1.0 / 30;
constexpr double LongestRetryPause = 8;

std::string LoadSummary(std::string_view priority, std::size_t count, double startTime) {
    if (count == 0)
        return fmt::format("no {} prio bundles needed to load", priority);
    return fmt::format("{} prio bundles loaded: {:.2f}s, count: {}", priority, Service<Clock>().Monotonic() - startTime,
                       count);
}

} // namespace

LevelsPreloader::LevelsPreloader(const LevelsSetup& levelsSetup, const CoreProperties& save,
                                 BundlesHandler bundlesHandler)
    : _levelsSetup(levelsSetup), _save(save), _bundlesHandler(std::move(bundlesHandler)) {
    Service<ContentLibrary>().RewriteLocation = [self = Ref(*this)](const std::string& location) {
        return self->TransformInternalId(location);
    };
    for (const Owned<BundleInfo>& bundle : _bundlesHandler.Bundles) {
        bundle->Init();
        // When two bundles include the same level, the first keeps it and the second is only
        // logged.
        for (const LevelId level : bundle->IncludedLevels())
            if (!BundlesByLevel.emplace(level, *bundle).second)
                Logger::ErrorBy(*this, EnumName(level));
    }
}

std::string LevelsPreloader::TransformInternalId(const std::string& location) const {
    if (!location.starts_with("http"))
        return location;
    const std::size_t scheme = location.find("://");
    // The search starts after the "://", whose slashes would otherwise be taken for the start of
    // the path. The host is dropped, so "/a/b?v=1#x" after any host becomes the endpoint followed
    // by "/a/b?v=1".
    const std::size_t path = location.find_first_of("/?", scheme == std::string::npos ? 0 : scheme + 3);
    const std::string& endpoint = _levelsSetup.CdnEndpoint;
    // Trailing slashes of the endpoint go, because the path brings its own. One is put back when
    // the location has no path or goes straight to its query.
    std::string address = endpoint.substr(0, endpoint.find_last_not_of('/') + 1);
    if (path == std::string::npos || location[path] == '?')
        address += '/';
    // Without a '#' the length is huge, and substr cuts it to the end of the string.
    if (path != std::string::npos)
        address += location.substr(path, location.find('#', path) - path);
    Logger::InfoBy(*this, "Transformed URL: " + location + " -> " + address);
    return address;
}

Task<> LevelsPreloader::Preload() {
    // The old background routine must end before the lists that it was started from are rebuilt.
    _backgroundLoad.Stop();
    ListLevels();
    CountCompleted();
    OrderLevels();

    // Opening comes first, since it is what finds out a damaged copy.
    _window = OpenWindow();
    Bundles high;
    for (const LevelCyclicId id : Upcoming(AvailableLevelsCount))
        AddIfMissing(high, id.Id);
    high.empty() ? Progress.MarkNoWorkComplete() : Progress.BeginWork();
    co_await LoadHighPriority(high);
    // Levels whose bundles were missing the first time can be opened now. The new list is filled
    // before the old one is released, so levels in both stay in memory throughout.
    _window = OpenWindow();

    Bundles low;
    for (const LevelCyclicId id : Upcoming(_levelsSetup.LoadLevelsCount))
        AddIfMissing(low, id.Id);
    // Completed levels come last, after the whole play window, so they never delay a level that is
    // still to be played.
    for (const LevelId level : CompletedLevels)
        AddIfMissing(low, level);
    _backgroundLoad = Start(*this, LoadLowPriority(low));
}

void LevelsPreloader::ListLevels() {
    // The emplace stands last in the condition so that a disabled entry, or one without a bundle,
    // does not take the level's place: a later enabled entry for the same level still counts.
    // Among usable duplicates the first wins. The lists hold pointers into the setup's vectors, so
    // those must not be changed while the lists are in use.
    const auto list = [this](const std::vector<LevelConfig>& configured, auto& usable, auto& byLevel) {
        usable.clear();
        byLevel.clear();
        for (const LevelConfig& config : configured)
            if (!config.Disabled && BundlesByLevel.contains(config.LevelId) &&
                byLevel.emplace(config.LevelId, &config).second)
                usable.push_back(&config);
    };
    list(_levelsSetup.SpecialConfig, SpecialConfigs, SpecialConfigsByLevel);
    list(_levelsSetup.LevelsConfig, OrderedConfigs, ConfigsByLevel);
}

void LevelsPreloader::CountCompleted() {
    CompletedLevelLoop.clear();
    CompletedLevels.clear();
    CompletedAllLevelsCount = CurrentMaxLoop = 0;
    for (const auto& [id, record] : _save.LevelProperties) {
        if (!LevelExtensions::IsLevelCompleted(id, _save))
            continue;
        ++CompletedAllLevelsCount;
        CompletedLevelLoop.emplace(id.Id, id.Loop);
        // Special levels and records with a negative loop still count in CompletedAllLevelsCount,
        // but they must not move the regular loop or unlock anything.
        if (id.Loop >= 0 && ConfigsByLevel.contains(id.Id)) {
            CurrentMaxLoop = std::max(CurrentMaxLoop, id.Loop);
            CompletedLevels.insert(id.Id);
        }
    }
    CompletedUniqLevelsCount = static_cast<int>(CompletedLevels.size());
    // Until the first regular level is completed, just one level is playable, whatever the setup
    // says.
    AvailableLevelsCount = CompletedUniqLevelsCount == 0 ? 1 : _levelsSetup.AvailableLevelsCount;
}

// Levels that the player has begun stay ahead of any that a new configuration puts before them.
void LevelsPreloader::OrderLevels() {
    std::set<LevelId> started;
    for (const auto& [id, record] : _save.LevelProperties)
        if (id.Loop >= 0 && id.Loop <= CurrentMaxLoop && LevelExtensions::IsLevelStarted(id, _save))
            started.insert(id.Id);
    // Completed levels go first, then started ones, then the rest; the stable sort keeps the
    // configured order within each group. With N untouched, S started and C completed, the
    // configured order N, S, C becomes C, S, N.
    std::ranges::stable_sort(OrderedConfigs, {}, [&](const LevelConfig* config) {
        return CompletedLevels.contains(config->LevelId) ? 0 : started.contains(config->LevelId) ? 1 : 2;
    });
}

std::vector<LevelCyclicId> LevelsPreloader::Upcoming(int count) const {
    count = std::min(count, LongestWindow);
    // With levels A, B and C, CurrentMaxLoop 1 and only A completed in that loop, a count of 4
    // gives B and C of loop 1, then A and B of loop 2. Gaps in earlier loops are not revisited.
    // The 64-bit counter can step past the largest int, which ends the loop without overflow.
    std::vector<LevelCyclicId> upcoming;
    // Nothing is completed beyond CurrentMaxLoop, so every pass after the first adds every level.
    for (std::int64_t loop = CurrentMaxLoop; !OrderedConfigs.empty() && std::in_range<int>(loop); ++loop) {
        for (const LevelConfig* config : OrderedConfigs) {
            if (std::ssize(upcoming) >= count)
                return upcoming;
            const LevelCyclicId id{config->LevelId, static_cast<int>(loop)};
            if (!LevelExtensions::IsLevelCompleted(id, _save))
                upcoming.push_back(id);
        }
    }
    return upcoming;
}

std::vector<std::shared_ptr<const Level>> LevelsPreloader::OpenWindow() const {
    std::vector<std::shared_ptr<const Level>> opened;
    for (const LevelCyclicId id : Upcoming(_levelsSetup.LoadLevelsCount))
        opened.push_back(BundlesByLevel.at(id.Id)->FindLevel(id.Id));
    return opened;
}

void LevelsPreloader::AddIfMissing(Bundles& bundles, LevelId level) const {
    // The lookup cannot fail for levels from OrderedConfigs or CompletedLevels, since ListLevels
    // keeps only those with a bundle. Levels can share a bundle, so it is added once.
    const Ref<BundleInfo>& bundle = BundlesByLevel.at(level);
    if (!bundle->IsLoaded() && std::find(bundles.begin(), bundles.end(), bundle) == bundles.end())
        bundles.push_back(bundle);
}

// The bundles are loaded one at a time, and there is no limit on attempts: Preload does not go on
// until each has loaded.
Task<> LevelsPreloader::LoadHighPriority(Bundles bundles) {
    const double startTime = Service<Clock>().Monotonic();
    double pause = 0;
    for (const Ref<BundleInfo>& bundle : bundles) {
        for (bool loaded = false; !loaded;) {
            co_await NextFrame();
            if (pause > 0)
                co_await RealSeconds(pause);
            loaded = co_await bundle->Load(&Progress);
            if (!loaded)
                Progress.MarkFailedAttempt();
            // Successive failures give pauses of 1/30, 1/15, 2/15 and so on; the ninth would give
            // 8.53 and is held at 8. A success resets the pause to 0 for the next bundle.
            pause = loaded ? 0 : std::clamp(2 * pause, FirstRetryPause, LongestRetryPause);
        }
    }
    Logger::InfoBy(*this, LoadSummary("hi", bundles.size(), startTime));
}

// The list is taken by value because the routine runs on after Preload's own list is gone. Each
// bundle gets one attempt; one that fails stays unloaded and is picked up again by a later Preload
// if still needed.
Routine LevelsPreloader::LoadLowPriority(Bundles bundles) {
    const double startTime = Service<Clock>().Monotonic();
    for (const Ref<BundleInfo>& bundle : bundles) {
        // Copies from the download cache load at once, and must not all be checked in one frame.
        co_await NextFrame();
        if (!bundle->IsLoaded())
            co_await bundle->Load(&Progress);
    }
    Logger::InfoBy(*this, LoadSummary("low", bundles.size(), startTime));
}

} // namespace game
