#pragma once

#include <map>
#include <span>

#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelWrap.h"

namespace game {

class CoreContainer;
struct EventConfig;
class LevelsPreloader;
struct Params;

/// The levels of one game scene: the play window, the catalogue of the level menu, and the events' special levels.
class LevelsProvider final : public Object {
public:
    void Init(CoreContainer& core);
    void Init(LevelsPreloader& preloader, CoreProperties& save, const Params& params);

    LevelsPreloader& GetLevelsPreloader() const { return *_preloader; }
    /// Both stay as they are until the next restart.
    int CompletedUniqLevelsCount() const;
    int CompletedAllLevelsCount() const;

    /// The model of the first level of the window; empty when there is none to play.
    Ref<LevelSceneParametres> CurrentLevel() const;
    /// The model that follows the board for a level of the window or a special one; empty when there is none.
    Ref<LevelSceneParametres> FindParameters(LevelCyclicId id) const;
    /// The window's model, or else one made from the level's record; empty without a record or without content.
    /// One that is made does not follow the board, and lasts until the next is made.
    Ref<LevelSceneParametres> GetSceneParameters(LevelCyclicId id);
    Ref<LevelSceneParametres> GetSpecialSceneParameters(LevelCyclicId id);
    /// Makes the wrap and its record on first request. Empty, with an error in the log, when there is no such level.
    Ref<LevelWrap> GetSpecialLevelWrap(LevelCyclicId id);
    /// From 0, over all loops; none for what is not a regular level.
    std::optional<int> GetAbsoluteLevelNumber(LevelCyclicId id) const;

    /// Brings every model in line with the board: all its stickers, and those hidden in its stones.
    void RecalculateRuntimeData(std::span<const StickerId> stickers, std::span<const StickerId> stones);

    /// The next play-throughs, of which the first few have a model.
    std::vector<Ref<LevelWrap>> GameLevels;
    std::map<LevelCyclicId, Ref<LevelWrap>> GameLevelsByLevel;
    /// One for each regular level, and one for each level of the delivery event.
    std::vector<Ref<LevelWrap>> CatalogueLevels;
    std::vector<Ref<LevelWrap>> DeliveryCatalogueLevels;
    std::vector<Ref<LevelWrap>> SpecialLevels;
    std::map<LevelCyclicId, Ref<LevelWrap>> SpecialGameLevelsByLevel;
    /// The saved board has no sticker, and no playable level a completed one.
    bool IsFirstGameOpen = false;
    /// The saved board has a rope, or a playable level has one to come.
    bool IsRopesActive = false;

private:
    void BuildWindow(int length);
    Owned<LevelSceneParametres> BeginPlay(LevelCyclicId id, const LevelConfig& config);
    void BuildDeliveryCatalogue(const EventConfig& event);
    int DeliveryLoopOf(LevelId level, const EventConfig& event) const;
    Owned<LevelSceneParametres> MakeParameters(LevelCyclicId id, const LevelConfig& config) const;
    Ref<LevelSceneParametres> FromRecord(LevelCyclicId id, const std::map<LevelId, const LevelConfig*>& configs);
    LevelWrap& AddWrap(LevelCyclicId id, const LevelConfig& config, LevelProperties* record,
                       Owned<LevelSceneParametres> parameters, bool locked);
    LevelWrap& AddCatalogueWrap(LevelCyclicId id, const LevelConfig& config);

    Ref<LevelsPreloader> _preloader;
    CoreProperties* _save = nullptr;
    std::vector<Owned<LevelWrap>> _wraps;
    Owned<LevelSceneParametres> _madeFromRecord;
};

} // namespace game
