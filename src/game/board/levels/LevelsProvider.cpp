/*
 * Builds the wraps of one game scene from what the preloader worked out and what the save holds.
 * Init must come first, after the preloader's Preload, because the other methods read both. It
 * makes the play window, whose first levels get a model, and then the catalogues, whose wraps have
 * none. Special levels are added later, on request. The provider owns every wrap in one list, and
 * the public lists and maps only refer to them. Models come from MakeParameters, which also adds a
 * missing record to the save.
 */
#include "game/board/levels/LevelsProvider.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "game/board/levels/LevelsPreloader.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/startup/TransitiveContextLinks.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

Ref<LevelSceneParametres> ParametersIn(const std::map<LevelCyclicId, Ref<LevelWrap>>& wraps, LevelCyclicId id) {
    const auto found = wraps.find(id);
    return found == wraps.end() ? nullptr : found->second->SceneParameters.get();
}

} // namespace

void LevelsProvider::Init(CoreContainer& core) {
    Init(core.GetTransitiveContextLinks().GetLevelsPreloader(), core.Save(), core.ConfigParams());
}

// Meant to run once on a fresh provider, since the lists are appended to and not cleared.
void LevelsProvider::Init(LevelsPreloader& preloader, CoreProperties& save, const Params& params) {
    _preloader = preloader;
    _save = &save;
    // Both flags start from the saved board, before BuildWindow, because BeginPlay then refines
    // them: it can only turn the first off and the second on.
    IsFirstGameOpen = save.GameField.StickersInField.empty();
    IsRopesActive = !save.GameField.RopesInField.empty();
    // The window goes before the catalogue: BeginPlay creates records and marks them as shown, and
    // the catalogue wraps made below read that to decide whether they are locked.
    BuildWindow(params.LevelsSetup.LoadLevelsCount);

    for (const LevelConfig* config : preloader.OrderedConfigs) {
        const auto completed = preloader.CompletedLevelLoop.find(config->LevelId);
        // A completed level is shown with the loop of its first completed record, any other with
        // the current loop. With CurrentMaxLoop 2, a level first completed in loop 0 appears as
        // loop 0.
        const int loop = completed == preloader.CompletedLevelLoop.end() ? preloader.CurrentMaxLoop : completed->second;
        CatalogueLevels.push_back(AddCatalogueWrap({config->LevelId, loop}, *config));
    }

    const std::vector<EventConfig>& events = params.EventsSetup.Events;
    // Only the first enabled delivery event gets a catalogue.
    const auto delivery =
        std::ranges::find_if(events, [](const EventConfig& event) { return event.Enable && event.IsDelivery(); });
    if (delivery != events.end())
        BuildDeliveryCatalogue(*delivery);
}

// A level in chapters is played alone: it waits until it is first, and holds back every playable level after it.
void LevelsProvider::BuildWindow(int length) {
    // If A is plain, B has chapters and C is plain, A is open while B and C are locked. Once B is
    // first, it is open and C stays locked.
    bool afterChapters = false;
    for (const LevelCyclicId id : _preloader->Upcoming(length)) {
        const LevelConfig& config = *_preloader->ConfigsByLevel.at(id.Id);
        Owned<LevelSceneParametres> parameters;
        if (std::ssize(GameLevels) < _preloader->AvailableLevelsCount)
            parameters = BeginPlay(id, config);
        if (parameters) {
            afterChapters = afterChapters || parameters->GetChapterController().HasChapters();
            if (afterChapters && !GameLevels.empty())
                parameters->Lock();
        }
        // Read before the model is moved into AddWrap, as the order in which arguments are
        // evaluated is not fixed. A level without a model, whether beyond the playable count or
        // without content, gets a locked wrap. A level held back by chapters keeps its record, so
        // its model is locked but its wrap is not.
        LevelProperties* record = parameters ? &parameters->LevelProperties : nullptr;
        LevelWrap& wrap = AddWrap(id, config, record, std::move(parameters), !record);
        GameLevels.push_back(wrap);
        GameLevelsByLevel[id] = wrap;
    }
}

Owned<LevelSceneParametres> LevelsProvider::BeginPlay(LevelCyclicId id, const LevelConfig& config) {
    Owned<LevelSceneParametres> parameters = MakeParameters(id, config);
    if (!parameters)
        return nullptr;
    LevelProperties& record = parameters->LevelProperties;
    // The flag is set in the same step as it is tested, so the event is sent once for each record
    // and not at every restart.
    if (!std::exchange(record.IsLevelShowed, true))
        YebKitTrack::TrackEvent("available_sticker_pack", parameters->Level->LevelName);
    // A level with 3 configured ropes and 2 spawned still has one to come, which turns ropes on
    // even if the board has none.
    IsRopesActive = IsRopesActive || record.SpawnedRopes < std::ssize(config.RopeConfigs);
    parameters->RecalculateRuntimeData({}, {});
    IsFirstGameOpen = IsFirstGameOpen && parameters->CompletedStickersCount() == 0;
    return parameters;
}

void LevelsProvider::BuildDeliveryCatalogue(const EventConfig& event) {
    // The catalogue follows the order of the special configurations, not that of the event's
    // links.
    for (const LevelConfig* config : _preloader->SpecialConfigs)
        if (std::ranges::count(event.LinkedLevels, config->LevelId) > 0)
            DeliveryCatalogueLevels.push_back(
                AddCatalogueWrap({config->LevelId, DeliveryLoopOf(config->LevelId, event)}, *config));
}

// Each run of the event plays the next of its levels, so a level's loop is the run in which its turn comes.
int LevelsProvider::DeliveryLoopOf(LevelId level, const EventConfig& event) const {
    const int iteration = _save->EventsProperties.CurrentIteration(event.EventName);
    if (const auto completed = _preloader->CompletedLevelLoop.find(level);
        completed != _preloader->CompletedLevelLoop.end())
        return completed->second;
    const std::vector<LevelId>& linked = event.LinkedLevels;
    const int count = static_cast<int>(linked.size());
    // A level that is not linked counts as the first.
    const auto positionOf = [&](LevelId id) {
        return static_cast<int>(std::ranges::find(linked, id) - linked.begin()) % count;
    };
    // Adding count keeps the left side of % from going negative. With A, B, C and D linked, C
    // current and iteration 5, C gets loop 5, D gets 6, and A gets (0 - 2 + 4) % 4 = 2 runs more,
    // so 7. The count cannot be 0, since the caller passes only linked levels.
    const int runsAhead =
        (positionOf(level) - positionOf(_save->DeliveryEventProperties.CurrentLevelId) + count) % count;
    return SaturatingAdd(iteration, runsAhead);
}

Owned<LevelSceneParametres> LevelsProvider::MakeParameters(LevelCyclicId id, const LevelConfig& config) const {
    std::shared_ptr<const Level> level = _preloader->BundlesByLevel.at(id.Id)->FindLevel(id.Id);
    // Checked before GetOrAdd, so a level without content leaves no new record in the save.
    if (!level)
        return nullptr;
    LevelProperties& record = _save->LevelProperties.GetOrAdd(id, LevelProperties{.Id = id});
    return MakeOwned<LevelSceneParametres>(std::move(level), record, config, nullptr, GetAbsoluteLevelNumber(id));
}

LevelWrap& LevelsProvider::AddWrap(LevelCyclicId id, const LevelConfig& config, LevelProperties* record,
                                   Owned<LevelSceneParametres> parameters, bool locked) {
    BundleInfo& bundle = *_preloader->BundlesByLevel.at(id.Id);
    // Each wrap is held through its own Owned, so references to it stay valid when the list grows.
    return *_wraps.emplace_back(MakeOwned<LevelWrap>(id, config, bundle, record, std::move(parameters), locked));
}

LevelWrap& LevelsProvider::AddCatalogueWrap(LevelCyclicId id, const LevelConfig& config) {
    // Find, not GetOrAdd: listing a level in the menu must not create a record for it.
    LevelProperties* record = _save->LevelProperties.Find(id);
    return AddWrap(id, config, record, nullptr, !record || !record->IsLevelShowed);
}

int LevelsProvider::CompletedUniqLevelsCount() const {
    return _preloader->CompletedUniqLevelsCount;
}

int LevelsProvider::CompletedAllLevelsCount() const {
    return _preloader->CompletedAllLevelsCount;
}

Ref<LevelSceneParametres> LevelsProvider::CurrentLevel() const {
    // Only the front of the window counts: if that level has no model, the result is empty even
    // when a later one has.
    return GameLevels.empty() ? nullptr : GameLevels.front()->SceneParameters.get();
}

Ref<LevelSceneParametres> LevelsProvider::FindParameters(LevelCyclicId id) const {
    const Ref<LevelSceneParametres> regular = ParametersIn(GameLevelsByLevel, id);
    return regular ? regular : ParametersIn(SpecialGameLevelsByLevel, id);
}

Ref<LevelSceneParametres> LevelsProvider::GetSceneParameters(LevelCyclicId id) {
    const Ref<LevelSceneParametres> playing = ParametersIn(GameLevelsByLevel, id);
    return playing ? playing : FromRecord(id, _preloader->ConfigsByLevel);
}

Ref<LevelSceneParametres> LevelsProvider::GetSpecialSceneParameters(LevelCyclicId id) {
    const Ref<LevelSceneParametres> playing = ParametersIn(SpecialGameLevelsByLevel, id);
    return playing ? playing : FromRecord(id, _preloader->SpecialConfigsByLevel);
}

Ref<LevelSceneParametres> LevelsProvider::FromRecord(LevelCyclicId id,
                                                     const std::map<LevelId, const LevelConfig*>& configs) {
    const auto config = configs.find(id.Id);
    // The record is checked here because MakeParameters would add one. Both public getters share
    // _madeFromRecord, so a call to either can replace the model that the other returned.
    if (config == configs.end() || !_save->LevelProperties.Contains(id))
        return nullptr;
    _madeFromRecord = MakeParameters(id, *config->second);
    return _madeFromRecord.get();
}

Ref<LevelWrap> LevelsProvider::GetSpecialLevelWrap(LevelCyclicId id) {
    // A repeated request gets the same wrap, so its model keeps following the board. A failed
    // request is not remembered and is tried afresh next time.
    if (const auto known = SpecialGameLevelsByLevel.find(id); known != SpecialGameLevelsByLevel.end())
        return known->second;
    const auto config = _preloader->SpecialConfigsByLevel.find(id.Id);
    if (config == _preloader->SpecialConfigsByLevel.end()) {
        Log::Error(fmt::format("has no config : {} count: {}", id.ToString(), _preloader->SpecialConfigs.size()));
        return nullptr;
    }
    Owned<LevelSceneParametres> parameters = MakeParameters(id, *config->second);
    if (!parameters) {
        Logger::ErrorBy(*this, "has no content : " + id.ToString());
        return nullptr;
    }
    parameters->RecalculateRuntimeData({}, {});
    LevelProperties* record = &parameters->LevelProperties;
    LevelWrap& wrap = AddWrap(id, *config->second, record, std::move(parameters), false);
    SpecialLevels.push_back(wrap);
    return SpecialGameLevelsByLevel[id] = wrap;
}

std::optional<int> LevelsProvider::GetAbsoluteLevelNumber(LevelCyclicId id) const {
    const std::vector<const LevelConfig*>& ordered = _preloader->OrderedConfigs;
    const auto found = std::ranges::find(ordered, id.Id, &LevelConfig::LevelId);
    if (found == ordered.end())
        return std::nullopt;
    // With 10 levels, the third one in loop 2 gets 2 + 10 * 2 = 22. The sum is made in a wider
    // type and then limited to the range of int. The number follows the sorted order, so it can
    // change after another Preload.
    return Saturate((found - ordered.begin()) + std::ssize(ordered) * id.Loop);
}

void LevelsProvider::RecalculateRuntimeData(std::span<const StickerId> stickers, std::span<const StickerId> stones) {
    // Catalogue wraps are left out because they carry no model; window levels beyond the playable
    // ones have none either, hence the check.
    for (const std::vector<Ref<LevelWrap>>* wraps : {&SpecialLevels, &GameLevels})
        for (const Ref<LevelWrap>& wrap : *wraps)
            if (wrap->SceneParameters)
                wrap->SceneParameters->RecalculateRuntimeData(stickers, stones);
}

} // namespace game
