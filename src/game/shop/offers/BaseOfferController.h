#pragma once

#include "game/common/UiForward.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "game/shop/offers/OfferType.h"

namespace game {

class BaseOfferPopup;
class LevelsProvider;
class OffersManager;
class OverlayOfferButton;
class PurchaseService;
struct DefaultOfferParams;
struct DefaultOfferProperties;

/// One timed offer: it starts once the player has come far enough, runs while its saved timer does, also while the
/// game is closed, and shows its HUD button and queues its popup at the moments its parameters name.
class BaseOfferController : public Component {
public:
    /// Starts the activation, which waits until the manager has initialised every controller and the catalogue is
    /// ready. Without parameters the activation logs its failure.
    void Init(CoreContainer& core, DefaultOfferProperties& properties, const DefaultOfferParams* params);
    bool InProgress() const;
    /// Ends a running offer at once.
    void Deactivate();
    /// None before Init.
    std::optional<float> SecondsToGo() const;

    game::OfferType OfferType = OfferType::None;
    Ref<BaseOfferPopup> OfferPopup;
    Ref<OverlayOfferButton> OfferButton;
    Owned<OffersActivityWrap> CurrentActivity;
    game::DefaultOfferProperties* DefaultOfferProperties = nullptr;
    const game::DefaultOfferParams* DefaultOfferParams = nullptr;

protected:
    virtual void InitRelay() {}
    /// False keeps the offer off for this scene, as when its configuration cannot make it.
    virtual bool CanActivate() const { return true; }
    virtual void StartTimerActivation();
    virtual void RepeatOpeningTimerActivation();
    void StartRun();

    Ref<CoreContainer> _core;
    Ref<OffersManager> _offersManager;
    Ref<PurchaseService> _purchaseService;
    LevelsProvider* _levelsProvider = nullptr;

private:
    Routine Activation();
    void Activate();

    RoutineHandle _activation;
};

} // namespace game
