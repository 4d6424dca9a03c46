/*
 * Finds the levels in a catalogue entry, downloads their bundle and opens it for lookup. Load
 * starts LoadBundle, or joins the one under way; LoadBundle wraps Fetch with progress reports,
 * analytics and error handling, so a failed download ends as false. _loadedBundle alone decides
 * whether the levels are available, and it is filled by Init for installed content or by Fetch at
 * its very end.
 */
#include "game/board/levels/BundleInfo.h"

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/TypeName.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Device.h"
#include "game/common/async/AsyncUtils.h"
#include "game/core/startup/ProgressTracker.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

// An asset counts when the rest of its path after "levels/" is the name of a LevelId; others are
// skipped.
std::vector<LevelId> LevelsOf(const CatalogueEntry& entry) {
    constexpr std::string_view Folder = "levels/";
    std::vector<LevelId> levels;
    for (const std::string_view asset : entry.Assets)
        if (asset.starts_with(Folder))
            if (const std::optional<LevelId> id = ParseEnum<LevelId>(asset.substr(Folder.size())))
                levels.push_back(*id);
    return levels;
}

std::string_view Connection() {
    const Reachability network = Service<Device>().InternetReachability();
    return network == Reachability::LocalNetwork ? "wifi" : network == Reachability::MobileData ? "cellular" : "off";
}

void Track(const std::string& name, const std::string& extra) {
    try {
        YebKit::trackEvent(name, extra);
    } catch (const std::exception&) {
        // Analytics never end a download.
    }
}

} // namespace

/// One attempt, as the tracker and analytics hear of it.
struct BundleInfo::Download {
    // An unknown total gives 0 rather than a division by zero.
    float Share() const { return Total > 0 ? static_cast<float>(Downloaded) / static_cast<float>(Total) : 0.0f; }
    std::string Duration() const {
        // Rounds to milliseconds: 1.23456 s becomes 1.235.
        return fmt::format("{}", std::round((Service<Clock>().Monotonic() - StartTime) * 1000) / 1000);
    }
    std::string Summary() const {
        // The expected size if it is known, otherwise the bytes received.
        return fmt::format("{},bytes={},dur={}", Subject, Total > 0 ? Total : Downloaded, Duration());
    }

    std::string Subject;
    double StartTime = 0;
    std::int64_t Downloaded = 0;
    std::int64_t Total = 0;
};

BundleInfo::BundleInfo(const CatalogueEntry& entry) : _entry(entry), _includedLevels(LevelsOf(entry)) {}

// Drops the earlier state first, so an entry that is no longer installed ends up not loaded.
void BundleInfo::Init() {
    _loadedBundle.reset();
    _loadingTask = {};
    if (Service<ContentLibrary>().IsInstalled(_entry))
        _loadedBundle.emplace(_entry);
}

std::shared_ptr<const Level> BundleInfo::FindLevel(LevelId id) {
    try {
        return _loadedBundle ? _loadedBundle->GetLevel(id) : nullptr;
    } catch (const ContentError& error) {
        Logger::ErrorBy(*this, error.what());
        // With the bundle gone, IsLoaded turns false and Load can start a new download.
        _loadedBundle.reset();
        return nullptr;
    }
}

Future<bool> BundleInfo::Load(ProgressTracker* tracker) {
    if (IsLoaded()) {
        Logger::ErrorBy(*this, "already loaded");
        const Promise<bool> done;
        done.Resolve(true);
        return done.GetFuture();
    }
    // A finished task does not block a retry: after a failure the next call starts afresh. A
    // caller that joins a running download gets its future, but the tracker it passes is not used.
    if (!_loadingTask || _loadingTask.IsDone())
        _loadingTask = Spawn(*this, AsyncUtils::SafeRun(LoadBundle(tracker), "BundleInfo", "LoadBundle"));
    return _loadingTask;
}

// The Download lives in this coroutine's frame, so Fetch can hold a reference to it while
// suspended.
Task<bool> BundleInfo::LoadBundle(ProgressTracker* tracker) {
    Download download;
    download.Subject =
        fmt::format("target={},levels_count={},conn={}", GetTargetKey(), _includedLevels.size(), Connection());
    download.StartTime = Service<Clock>().Monotonic();
    download.Total = static_cast<std::int64_t>(_entry.Size);
    Track("download_assets_started", download.Subject);
    try {
        // A ContentError counts as one failed attempt, while any other standard exception is
        // marked as a persistent error.
        co_await Fetch(download, tracker);
    } catch (const ContentError& error) {
        const std::string reason = fmt::format("[{}]: {}", TypeName(typeid(error)), error.what());
        Logger::ErrorBy(*this, reason);
        if (tracker) {
            tracker->Report(this, download.Downloaded, download.Total, download.Share());
            tracker->MarkFailedAttempt();
        }
        Track("download_assets_failed", fmt::format("{},reason={}", download.Summary(), reason));
        co_return false;
    } catch (const std::exception& error) {
        Logger::ExceptionOccuredBy(error, *this, "LoadBundle exception");
        if (tracker)
            tracker->MarkPersistentError();
        Track("download_assets_failed",
              fmt::format("{},dur={},reason={}", download.Subject, download.Duration(), TypeName(typeid(error))));
        co_return false;
    }
    // Fetch has stored the bundle by now, so listeners can already call FindLevel.
    TellListeners(*this);
    // Reports a full share even when the total is 0, where Share would give 0.
    if (tracker)
        tracker->Report(this, download.Total, download.Total, 1);
    Track("download_assets_completed", download.Summary());
    co_return true;
}

Task<> BundleInfo::Fetch(Download& download, ProgressTracker* tracker) {
    const auto report = [this, &download, tracker](std::int64_t received) {
        download.Downloaded = received;
        if (tracker)
            tracker->Report(this, received, download.Total, download.Share());
    };
    // Lets the tracker know of the attempt before any bytes arrive.
    report(0);
    auto fetching = Service<ContentLibrary>().Fetch(_entry, {*this, report});
    // Held until the function returns, so this reference to the fetched bundle lasts while the
    // LevelBundle is set up.
    const std::shared_ptr<const Bundle> keptOpen = co_await fetching;
    LevelBundle bundle(_entry);
    bundle.Init(_includedLevels);
    // Stored only after its Init has succeeded; an exception before this leaves the bundle not
    // loaded.
    _loadedBundle.emplace(std::move(bundle));
}

std::string BundleInfo::GetTargetKey() const {
    // Named after the first level in the entry's asset order, so reordering the assets can change
    // the key.
    return _includedLevels.empty() ? _entry.Name : fmt::format("level_bundle_{}", _includedLevels.front());
}

// The bundles come back before their Init, so even an installed one is not loaded until the caller
// runs it.
BundlesHandler BundlesHandler::FromCatalogue() {
    BundlesHandler handler;
    for (const CatalogueEntry& entry : Service<ContentLibrary>().Catalogue())
        if (!LevelsOf(entry).empty())
            handler.Bundles.push_back(MakeOwned<BundleInfo>(entry));
    return handler;
}

} // namespace game
