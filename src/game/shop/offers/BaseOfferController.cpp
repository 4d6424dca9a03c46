/*
 * Runs one timed offer, from the scene's start to its popup and button. Init wires the parts and
 * starts a routine that waits for the manager, the catalogue and possibly an earlier offer before
 * it calls Activate. Activate checks the conditions, starts or repeats the timed run, then opens
 * the button and may queue the popup. The activity's state decides what is shown, and the saved
 * properties carry the popup counter and the level of the last run.
 */
#include "game/shop/offers/BaseOfferController.h"

#include <cmath>

#include <fmt/format.h>

#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/config/Store.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/OfferProperties.h"
#include "game/shop/catalogue/PurchaseService.h"
#include "game/shop/offers/BaseOfferPopup.h"
#include "game/shop/offers/OffersManager.h"
#include "game/shop/offers/OverlayOfferButton.h"

namespace game {

// The types are written with game:: because members of the same names hide them here.
void BaseOfferController::Init(CoreContainer& core, game::DefaultOfferProperties& properties,
                               const game::DefaultOfferParams* params) {
    _core = core;
    _offersManager = core.GameManager->UIHolder->OffersManager;
    _purchaseService = core.PurchaseService;
    _levelsProvider = core.GameManager->LevelsProvider.get();
    DefaultOfferProperties = &properties;
    DefaultOfferParams = params;
    CurrentActivity = MakeOwned<OffersActivityWrap>(core.GetLocalActivityService(),
                                                    OffersTasksActivitySubject{std::string(EnumName(OfferType))});
    OfferPopup->Init(core, *this);
    OfferButton->Init(*this);
    // A second Init must not leave an earlier activation waiting beside the new one.
    _activation.Stop();
    _activation = Start(*this, Activation());
    InitRelay();
}

bool BaseOfferController::InProgress() const {
    return CurrentActivity && CurrentActivity->GetCurrentState() == WaitActivityWrapState::InProgress;
}

std::optional<float> BaseOfferController::SecondsToGo() const {
    return CurrentActivity ? CurrentActivity->GetRemainingSeconds() : std::nullopt;
}

// Every controller must have its popup and button ready before any of them acts, and a local catalogue is ready at
// once: so the activation waits for the manager as well as for the catalogue.
Routine BaseOfferController::Activation() {
    co_await Until(
        [this] { return _offersManager->IsInitialized() && _purchaseService->AreNativeProductsInitialized(); });
    if (DefaultOfferParams && DefaultOfferParams->ShowAfterOffer != OfferType::None) {
        const Ref<BaseOfferController> before =
            _offersManager->GetOverlayOfferController(DefaultOfferParams->ShowAfterOffer);
        // An earlier offer that has no controller is not waited for, and one that goes away during
        // the wait ends it. One that exists but has not run keeps this offer waiting, since only
        // Completed lets it pass.
        if (before)
            co_await Until([before] {
                return !before || before->CurrentActivity->GetCurrentState() == WaitActivityWrapState::Completed;
            });
    }
    // Activate throws when the parameters are missing. Caught here, the failure is logged with the
    // offer it belongs to.
    try {
        Activate();
    } catch (const std::exception& failure) {
        Logger::ExceptionOccuredBy(failure, *this, "offer activation");
    }
}

void BaseOfferController::Activate() {
    if (!DefaultOfferParams)
        throw std::runtime_error(fmt::format("{} has no parameters", EnumName(OfferType)));
    const game::DefaultOfferParams& params = *DefaultOfferParams;
    const int levels = _levelsProvider->CompletedUniqLevelsCount();
    if (levels < params.LevelIndexShowed || !params.Active || !CanActivate())
        return;
    // Its run waits for a catalogue that holds its products, rather than spend its time on a bare panel.
    if (!OfferPopup->HasOffer(_purchaseService->AllRecognizedProducts())) {
        Logger::ErrorBy(*this, fmt::format("{} has no product in the catalogue, so it stays off", EnumName(OfferType)));
        return;
    }
    // Comes before the state check because it may restart a completed run. If the state is still
    // Completed afterwards, the offer is over and its views are closed.
    StartTimerActivation();
    if (CurrentActivity->GetCurrentState() == WaitActivityWrapState::Completed) {
        OfferButton->Close();
        OfferPopup->Close();
        return;
    }
    OfferPopup->UpdateOffer(_purchaseService->AllRecognizedProducts());
    DefaultOfferProperties->ShownAsButton = true;
    OfferButton->Open();
    // A reference into the saved properties, so assigning it changes the saved counter.
    int& counter = DefaultOfferProperties->PopupOffsetCounter;
    // On the first scene load, ShowOnStart queues the popup whatever the counter says. Otherwise
    // the counter must be down to 0: with a LevelInterval of 3, queueing sets it to 3 and no popup
    // follows while it is above 0. With ShowPopupAfterLevel and a PopupStartLevel of 10, 9
    // completed levels are too few and 10 are enough.
    if (CoreContainer::CountSceneLoaded() <= 1 && params.ShowOnStart) {
        counter = params.LevelInterval;
        _offersManager->OpenPopupQueue(*this);
    } else if (params.ShowLevelInterval && counter <= 0 &&
               (!params.ShowPopupAfterLevel || levels >= params.PopupStartLevel)) {
        counter = params.LevelInterval;
        _offersManager->OpenPopupQueue(*this);
    }
}

// A run in progress passes through here untouched, because the repeat path acts only on a
// completed one.
void BaseOfferController::StartTimerActivation() {
    if (CurrentActivity->GetCurrentState() != WaitActivityWrapState::NotStarted)
        return RepeatOpeningTimerActivation();
    StartRun();
}

void BaseOfferController::RepeatOpeningTimerActivation() {
    const game::DefaultOfferParams& params = *DefaultOfferParams;
    if (!params.RepeatOpen || CurrentActivity->GetCurrentState() != WaitActivityWrapState::Completed)
        return;
    const int completed = _levelsProvider->CompletedAllLevelsCount();
    const std::optional<int>& last = DefaultOfferProperties->LastRepeatLevel;
    // With RepeatEveryLevel at 5, a last run at level 5 repeats at 10 but not at 12, and not again
    // while the count stays at 10. A value below 1 skips both tests, which also keeps the
    // remainder from dividing by zero, and repeats at each activation.
    if (params.RepeatEveryLevel >= 1 && ((last && *last == completed) || completed % params.RepeatEveryLevel != 0))
        return;
    StartRun();
}

// Used for first runs and repeats alike, so the first run's level is also recorded and cannot
// trigger a repeat by itself. A negative, infinite or NaN duration becomes 0.
void BaseOfferController::StartRun() {
    const float seconds = DefaultOfferParams->TimeDuration;
    CurrentActivity->StartActivity(std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f);
    DefaultOfferProperties->ShowTime = DateTime::Now();
    DefaultOfferProperties->LastRepeatLevel = _levelsProvider->CompletedAllLevelsCount();
}

// Acts only on a run in progress, so an offer that has not started yet keeps its first run.
void BaseOfferController::Deactivate() {
    if (!InProgress())
        return;
    CurrentActivity->Complete();
    OfferButton->Close();
    OfferPopup->Close();
    Logger::InfoBy(*this, fmt::format("Offer {} Deactivated", EnumName(OfferType)));
}

} // namespace game
