/*
 * Keeps the ropes in a list whose front is the one in play. Init restores the saved ropes first
 * and then adds those that unlocked levels still lack, so restored ropes stay ahead of new ones.
 * Merges wear down the front rope; when it runs out it leaves the list, and the next one gets its
 * padlock and sets the sticker limit. Save writes the list back with the merges that each rope
 * still needs.
 */
#include "game/board/ropes/RopeManager.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelsPreloader.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/ropes/RopeController.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/YebKit.h"

namespace game {

FieldObjectHolder& RopeManager::Board() const {
    return *_core->GameManager->ItemManager->FieldObjectHolder;
}

void RopeManager::Init(CoreContainer& core) {
    _core = core;
    if (YebKit::gameConfig().enable_ropes_levels != 1)
        return;
    core.OnSaveApplication.Subscribe(*this, &RopeManager::Save);
    for (RopeProperties saved : ItemManager::Restored(*this, core.Save().GameField.RopesInField, "ropes")) {
        // A merge counts down only a rope that has merges left, so one saved with none would hold the board for good.
        saved.Durability = std::max(saved.Durability, 1);
        // A rope without a config is not hung, so the next Save no longer contains it.
        if (const RopeConfig* config = ConfigOf(saved))
            Hang(saved, *config);
        else
            Logger::WarningBy(*this, fmt::format("There is no rope {} in {}", saved.RopeID, saved.LevelId.ToString()));
    }
    for (const Ref<LevelWrap>& wrap : core.GameManager->LevelsProvider->GameLevels)
        if (wrap->SceneParameters && !wrap->SceneParameters->IsLevelLocked)
            SpawnRopes(*wrap->SceneParameters);
    ActivateCurrent();
}

const RopeConfig* RopeManager::ConfigOf(const RopeProperties& rope) const {
    const auto& levels = _core->GameManager->LevelsProvider->GetLevelsPreloader().ConfigsByLevel;
    const auto level = levels.find(rope.LevelId.Id);
    // RopeID is an index into the level's config list, so a saved one can lie outside a list that
    // has become shorter.
    if (level == levels.end() || rope.RopeID < 0 || rope.RopeID >= std::ssize(level->second->RopeConfigs))
        return nullptr;
    return &level->second->RopeConfigs[rope.RopeID];
}

void RopeManager::SpawnRopes(LevelSceneParametres& level) {
    const std::vector<RopeConfig>& configs = level.LevelConfig.RopeConfigs;
    int& spawned = level.LevelProperties.SpawnedRopes;
    // The counter holds how many ids have been dealt with, so a rope that has already fallen is
    // not hung again. With 1 spawned and 3 configs, ids 1 and 2 are visited and the counter ends
    // at 3. It also moves past an id whose rope is already hanging from the save.
    for (int id = std::max(spawned, 0); id < std::ssize(configs); spawned = ++id) {
        const auto isThisOne = [&](const Ref<RopeController>& rope) {
            return rope->GetProperties().LevelId == level.Id() && rope->GetProperties().RopeID == id;
        };
        if (std::ranges::none_of(_ropes, isThisOne))
            Hang({configs[id].Durability, level.Id(), id}, configs[id]);
    }
}

void RopeManager::Hang(const RopeProperties& properties, const RopeConfig& config) {
    RopeController& rope = *_core->GameManager->Factory->CreateFieldObject(ItemType::Rope)->LogicAs<RopeController>();
    // Setup reads the core that Init stores, so Init comes first.
    rope.Init(*_core);
    rope.Setup(properties, config);
    rope.Activate(false);
    _ropes.push_back(rope);
    Board().Hold(rope.FieldObject);
}

void RopeManager::ActivateCurrent() const {
    ApplyStickerLimit();
    if (!_ropes.empty())
        _ropes.front()->Activate(true);
}

void RopeManager::ApplyStickerLimit() const {
    // Event stickers take no places: a rope limit of 15 with 2 of them on the board gives 17.
    const std::size_t uncounted = Board().GetAllEventStickers().size();
    if (_ropes.empty())
        Board().ResetMaxStickersInField(uncounted);
    else
        Board().SetMaxStickersInField(SaturatingAdd(_ropes.front()->MaxStickersOnField, Saturate(uncounted)));
}

void RopeManager::OnMerge() {
    if (_ropes.empty() || _ropes.front()->MergesNeed() <= 0)
        return;
    RopeController& rope = *_ropes.front();
    rope.OnMerge();
    if (rope.MergesNeed() > 0)
        return;
    rope.Unlock();
    // Wearing the rope down has just written a 0 on the padlock; this clears it. The reference
    // outlives the erase below because Unlock destroys the node only after a delay.
    rope.UpdateText("");
    rope.Activate(false);
    _ropes.erase(_ropes.begin());
    Board().RemoveFieldObject(*rope.FieldObject);
    ActivateCurrent();
}

void RopeManager::Save() {
    std::vector<RopeProperties>& saved = _core->Save().GameField.RopesInField;
    saved.clear();
    for (const Ref<RopeController>& rope : _ropes)
        saved.push_back(rope->GetProperties());
}

} // namespace game
