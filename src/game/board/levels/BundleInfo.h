#pragma once

#include <optional>

#include "engine/async/Future.h"
#include "game/board/levels/EventHost.h"
#include "game/board/levels/LevelBundle.h"

namespace game {

class ProgressTracker;

/// One bundle of levels, packaged or remote. Any number of requests share one download, and listeners are told when
/// it has arrived.
class BundleInfo final : public Object, public IEventHost<BundleInfo> {
public:
    /// The entry must outlive it.
    explicit BundleInfo(const CatalogueEntry& entry);
    BundleInfo(const BundleInfo&) = delete;

    /// A bundle that came with the game is loaded from here on.
    void Init();
    /// Whether it is loaded in the end. The tracker may be null.
    Future<bool> Load(ProgressTracker* tracker);

    const std::vector<LevelId>& IncludedLevels() const { return _includedLevels; }
    bool IsLoaded() const { return _loadedBundle.has_value(); }
    /// Null until it is loaded. A copy that turns out damaged is logged, and leaves the bundle to be loaded again.
    std::shared_ptr<const Level> FindLevel(LevelId id);

private:
    struct Download;

    Task<bool> LoadBundle(ProgressTracker* tracker);
    Task<> Fetch(Download& download, ProgressTracker* tracker);
    std::string GetTargetKey() const;

    const CatalogueEntry& _entry;
    std::vector<LevelId> _includedLevels;
    std::optional<LevelBundle> _loadedBundle;
    Future<bool> _loadingTask;
};

/// The bundles that hold levels.
struct BundlesHandler {
    /// In the order of the content library's catalogue.
    static BundlesHandler FromCatalogue();

    std::vector<Owned<BundleInfo>> Bundles;
};

} // namespace game
