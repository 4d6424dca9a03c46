#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/SceneNode.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

struct BoosterSetup;
class CoreContainer;
struct ItemBoosterProperties;
class ItemResource;

/// One of the board's boosters. Spending one starts a run, which is saved and so goes on after a restart.
class IBoosterController : public Component {
public:
    virtual void Init(CoreContainer& core) = 0;

    /// Unlocked. Both are false before Init.
    bool IsEnableBooster() const;
    bool IsBoosting() const;
    ItemResource& GetItemResource() const;
    ItemBoosterProperties& GetItemBoosterProperties() const { return *_properties; }
    int MaxCountSpawn() const;
    int CurrentCountSpawn() const;
    /// What is left of the run.
    virtual std::string GetTextBoostButton() const;

    /// Does nothing when none is held.
    void StartBoosting();
    void StopBoosting();
    /// The player has answered its introduction.
    void BoosterShowed() const;

    /// For analytics.
    const char* const BoosterName;
    const game::ItemResourceType ItemResourceType;
    const game::CollectableInitiatorId CollectableInitiatorId = CollectableInitiatorType::PowerBoosterButton;
    Signal<> OnActivationBooster;
    Signal<> OnDisableBooster;
    /// After each counted action, with the run's count.
    Signal<int> OnBoostSpawned;

protected:
    IBoosterController(const char* name, game::ItemResourceType type) : BoosterName(name), ItemResourceType(type) {}

    void InitBooster(CoreContainer& core, const BoosterSetup& setup, ItemBoosterProperties& properties);
    /// Counts one action of a run, and ends the run with its last.
    void CountAction();
    /// A run has started or ended, and nobody has been told yet.
    virtual void UpdateState() {}

    Ref<CoreContainer> _core;

private:
    void ShowInfoPopup() const;

    const BoosterSetup* _setup = nullptr;
    ItemBoosterProperties* _properties = nullptr;
};

} // namespace game
