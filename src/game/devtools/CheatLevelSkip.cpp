#include "game/devtools/CheatLevelSkip.h"

#include <fmt/format.h>

#include "game/board/levels/LevelWrap.h"
#include "game/board/levels/LevelsPreloader.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/core/config/LevelsSetup.h"
#include "game/core/save/CoreProperties.h"

namespace game::CheatLevelSkip {
namespace {

bool IsCollected(const Levels& levels, LevelCyclicId id) {
    return std::ranges::any_of(levels, [id](const Entry& entry) { return entry.Id == id; });
}

Task<std::shared_ptr<const Level>> LoadLevel(Ref<BundleInfo> bundle, LevelId id) {
    if (!bundle)
        throw std::runtime_error(fmt::format("Failed to load bundle for cheat skip: {0}", id));
    bool loaded = bundle->IsLoaded();
    if (!loaded)
        loaded = co_await bundle->Load(nullptr);
    if (!loaded || !bundle || !bundle->IsLoaded())
        throw std::runtime_error(fmt::format("Failed to load bundle for cheat skip: {0}", id));
    std::shared_ptr<const Level> level = bundle->FindLevel(id);
    if (!level)
        throw std::runtime_error(fmt::format("Failed to find level for cheat skip: {0}", id));
    co_return level;
}

} // namespace

LevelCyclicId FirstGameLevel(const LevelsProvider& provider) {
    if (!provider.GameLevels.empty() && provider.GameLevels.front())
        return provider.GameLevels.front()->Id;
    return {LevelId::None, provider.GetLevelsPreloader().CurrentMaxLoop};
}

Task<Levels> Collect(Ref<LevelsProvider> provider, const CoreProperties* save, int count, bool currentLoopOnly) {
    const Ref<LevelsPreloader> preloader = provider->GetLevelsPreloader();
    if (preloader->OrderedConfigs.empty())
        throw std::runtime_error("No levels available for cheat skip.");
    Levels levels;
    for (int loop = FirstGameLevel(*provider).Loop; std::ssize(levels) < count; ++loop) {
        for (const LevelConfig* config : preloader->OrderedConfigs) {
            const LevelCyclicId id{config->LevelId, loop};
            if (LevelExtensions::IsLevelCompleted(id, *save) || IsCollected(levels, id))
                continue;
            const auto bundle = preloader->BundlesByLevel.find(config->LevelId);
            std::shared_ptr<const Level> level =
                co_await LoadLevel(bundle == preloader->BundlesByLevel.end() ? nullptr : bundle->second, id.Id);
            if (!preloader)
                throw std::runtime_error("The game restarted during the cheat skip.");
            levels.push_back({id, std::move(level)});
            if (std::ssize(levels) >= count)
                break;
        }
        if (currentLoopOnly)
            break;
    }
    co_return levels;
}

void Mark(const Levels& levels, CoreProperties& save) {
    for (const auto& [id, level] : levels) {
        LevelProperties& record = save.LevelProperties.GetOrAdd(id, LevelProperties{.Id = id, .IsLevelShowed = true});
        record.IsLevelStarted = record.IsLevelShowed = record.CompletedLevel = record.CompletedPicture = true;
        record.CompletedStickers.clear();
        record.StickerInPicture.clear();
        for (int index = 0; index < level->StickersCount(); ++index) {
            record.CompletedStickers.Add(index);
            record.StickerInPicture.push_back(index);
        }
    }
}

} // namespace game::CheatLevelSkip
