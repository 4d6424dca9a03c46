/*
 * Pairs each configured booster with its button, effect and popups, then runs it from introduction
 * to use. Init comes first; opening the panel refreshes the buttons and offers the next booster
 * not yet introduced. A click leads to a use, paid with one held item, or to a purchase for gems.
 * _popupMode and _activeBooster keep these apart, as clicks are ignored while either is set, and
 * RefreshViews redraws the buttons from the save, the held counts and this state.
 */
#include "game/stickerbook/boosters/StickingHintController.h"

#include "engine/ui/Canvas.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/shop/window/StoreWindow.h"
#include "game/stickerbook/book/StickerBookContainer.h"
#include "game/stickerbook/boosters/BookBoosterEffects.h"
#include "game/stickerbook/boosters/BookBoosterViews.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"

namespace game {
namespace {

constexpr CollectableInitiatorId Initiator = CollectableInitiatorType::HintController;

/// Logs `complaint` when the scene has no such part for the booster.
template <class T>
Ref<T> PartFor(const std::vector<Ref<T>>& parts, BookBoosterId id, std::string_view complaint) {
    // std::invoke reads BoosterId both as a field, in the views and popups, and as a virtual
    // method, in the handlers.
    for (const Ref<T>& part : parts)
        if (std::invoke(&T::BoosterId, *part) == id)
            return part;
    Logger::Error(fmt::format(fmt::runtime(complaint), id, "StickingHintController"));
    return nullptr;
}

} // namespace

void StickingHintController::Init(CoreContainer& core, StickingPanelUI& stickingPanelUI) {
    // On this return _core stays null and _boosters empty, so later calls loop over nothing, and
    // DisableTutorForHintButton tests _core before it touches the save.
    if (!HasSceneParts())
        return;
    _core = core;
    const bool inEvent = dynamic_cast<StickerEventContainer*>(&stickingPanelUI.Book()) != nullptr;
    _context = inEvent ? BookBoosterContext::EventStickerBook : BookBoosterContext::DefaultStickerBook;
    // All boosters are gathered before the next loop, whose handlers keep references to elements
    // of _boosters: a later push_back could move the elements and leave those references dangling.
    for (const BookBoosterSetup& setup : stickingPanelUI.Book().Setup().BookBoosters)
        Gather(setup);

    for (const Booster& booster : _boosters) {
        GetState(booster.Setup->BoosterId);
        booster.InfoPopup->Init(booster.Setup->StartAmount,
                                {*this, [this, &booster] { HandleInfoPopupClosed(booster); }});
        booster.PurchasePopup->Init({*this, [this, &booster] { PurchaseBooster(booster); }},
                                    {*this, &StickingHintController::ClosePopup});
        booster.View->Init({*this, [this, &booster] { HandleBoosterClicked(booster); }});
        booster.Handler->Init(stickingPanelUI);
    }
    RefreshViews();
}

// Tests only that no list is empty. Whether a given booster has all its parts is settled in
// Gather.
bool StickingHintController::HasSceneParts() const {
    const char* lacking = _boosterViews.empty()      ? "BookBoosterButtonView in _boosterViews"
                          : _boosterHandlers.empty() ? "booster handler in _boosterHandlers"
                          : _purchasePopups.empty()  ? "BookBoosterPopupView in _purchasePopups"
                          : _infoPopups.empty()      ? "BookBoosterInfoPopup in _infoPopups"
                                                     : nullptr;
    if (lacking)
        Logger::ErrorBy(*this, fmt::format("StickingHintController requires at least one {}.", lacking));
    return !lacking;
}

// Of two entries for one booster the first holds, and one that the scene cannot show is left out.
void StickingHintController::Gather(const BookBoosterSetup& setup) {
    const BookBoosterId id = setup.BoosterId;
    if (std::ranges::any_of(_boosters, [id](const Booster& known) { return known.Setup->BoosterId == id; }))
        return;
    const Booster booster{&setup, PartFor(_boosterViews, id, "Button view for {0} is not configured on {1}."),
                          PartFor(_boosterHandlers, id, "Effect handler for {0} is not configured on {1}."),
                          PartFor(_purchasePopups, id, "Purchase popup for {0} is not configured on {1}."),
                          PartFor(_infoPopups, id, "Info popup for {0} is not configured on {1}.")};
    if (booster.View && booster.Handler && booster.PurchasePopup && booster.InfoPopup)
        _boosters.push_back(booster);
}

void StickingHintController::OnPanelOpened() {
    RefreshViews();
    TryShowNextUnlockPopup();
}

void StickingHintController::DisableTutorForHintButton() const {
    if (_core)
        HintTutorial() = 1;
    RefreshViews();
}

void StickingHintController::Exit() {
    // A stopped routine never reaches the end of Use, so the active booster and the effect are
    // cleared here instead.
    _useRoutine.Stop();
    _activeBooster = nullptr;
    for (const Booster& booster : _boosters)
        booster.Handler->StopUse();
    ClosePopup();
}

// Adds a fresh entry to the save for a booster it does not know yet, so even a read may change the
// save.
BookBoosterState& StickingHintController::GetState(BookBoosterId id) const {
    auto& states = _core->Save().BookBoosterStates;
    const auto state = std::ranges::find(states, id, &BookBoosterState::BoosterId);
    return state != states.end() ? *state : states.emplace_back(BookBoosterState{id});
}

// Null when the resource manager has no entry for the booster's item; such a booster counts as 0
// and can be neither bought nor granted.
ItemResource* StickingHintController::Held(const Booster& booster) const {
    const ItemResourceManager& resources = *_core->GameManager->ItemResourceManager;
    return resources.ContainsKey(booster.Setup->ItemResourceType) ? &resources[booster.Setup->ItemResourceType]
                                                                  : nullptr;
}

int StickingHintController::GetBoosterCount(const Booster& booster) const {
    return Held(booster) ? Held(booster)->ActualCount() : 0;
}

// The level bound is inclusive: with an UnlockLevel of 5, four completed levels are too few and
// five are enough. The booster must also be enabled for this kind of book.
bool StickingHintController::CanBeUnlocked(const Booster& booster) const {
    return booster.Setup->IsEnabledForContext(_context) &&
           _core->GameManager->LevelsProvider->CompletedUniqLevelsCount() >= booster.Setup->UnlockLevel;
}

// Refers into the save, so assigning to it records the tutorial as done. Zero or less means it is
// still due.
int& StickingHintController::HintTutorial() const {
    return _core->Save().TutorialsProperties.HintTutorial;
}

void StickingHintController::RefreshViews() const {
    for (const Booster& booster : _boosters) {
        const bool introduced = GetState(booster.Setup->BoosterId).UnlockPopupShown;
        const int count = GetBoosterCount(booster);
        booster.View->SetVisible(introduced && CanBeUnlocked(booster));
        booster.View->SetCount(count);
        booster.View->SetBusy(_activeBooster == booster.Handler && _useRoutine.IsRunning());
        booster.View->SetTutorialVisible(booster.Setup->BoosterId == BookBoosterId::Hint && introduced &&
                                         HintTutorial() <= 0 && count >= 1 && _popupMode == PopupMode::None);
    }
}

void StickingHintController::TryShowNextUnlockPopup() {
    // Takes the first match in the order of the setup. Further boosters wait until this popup's
    // closing calls here again.
    const auto next = std::ranges::find_if(_boosters, [this](const Booster& booster) {
        return CanBeUnlocked(booster) && !GetState(booster.Setup->BoosterId).UnlockPopupShown;
    });
    if (_popupMode != PopupMode::None || next == _boosters.end())
        return;
    _popupMode = PopupMode::Unlock;
    next->InfoPopup->Open();
}

void StickingHintController::HandleInfoPopupClosed(const Booster& booster) {
    // Marked before the search for the next popup, which would otherwise find this booster again.
    GetState(booster.Setup->BoosterId).UnlockPopupShown = true;
    AddBooster(booster, booster.Setup->StartAmount);
    // Resets _popupMode, without which TryShowNextUnlockPopup would return at once.
    ClosePopup();
    TryShowNextUnlockPopup();
}

// A purchase that could give nothing takes nothing.
void StickingHintController::PurchaseBooster(const Booster& booster) {
    ItemResource& gems = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Hard];
    // A negative price becomes 0, so that a purchase cannot add gems.
    const int price = std::max(booster.Setup->BuyHardPrice, 0);
    const bool affordable = gems.ActualCount() >= price;
    if (affordable && Held(booster) && booster.Setup->BuyAmount >= 1) {
        gems.AddTotalAmount(-price, Initiator);
        AddBooster(booster, booster.Setup->BuyAmount);
    }
    ClosePopup();
    if (!affordable)
        _core->GameManager->UIHolder->WindowsStore->Show(StoreWindow::Anchor::Hard, Initiator, 1);
}

void StickingHintController::ClosePopup() {
    // Forced closings are not reported, so leaving with an introduction open grants nothing, and
    // the booster is introduced again when the panel next opens.
    for (const Booster& booster : _boosters) {
        booster.PurchasePopup->ForceClose();
        booster.InfoPopup->ForceClose();
    }
    _popupMode = PopupMode::None;
    RefreshViews();
}

void StickingHintController::AddBooster(const Booster& booster, int amount) const {
    if (amount > 0 && Held(booster))
        _core->GameManager->UIHolder->ItemVisualSpawner->CreateItemsVisual(
            booster.Setup->ItemResourceType, amount, _purchasePopups.front()->GetRewardSpawnScreenPosition(), Initiator,
            {}, ScreenPointOf(booster.View));
}

void StickingHintController::HandleBoosterClicked(const Booster& booster) {
    if (_popupMode != PopupMode::None || _activeBooster)
        return;
    // The first click ends the tutorial even if no hint is held and the click leads to a purchase.
    if (booster.Setup->BoosterId == BookBoosterId::Hint && HintTutorial() <= 0)
        DisableTutorForHintButton();
    if (GetBoosterCount(booster) > 0)
        return StartUsingBooster(booster);
    _popupMode = PopupMode::Purchase;
    booster.PurchasePopup->ShowPurchase(std::max(booster.Setup->BuyHardPrice, 0), booster.Setup->BuyAmount);
}

void StickingHintController::StartUsingBooster(const Booster& booster) {
    // Tested before the item is taken, so a click with no sticker waiting costs nothing.
    if (!booster.Handler->CanUse())
        return;
    // Held cannot be null here, because the caller has just found a count above 0.
    Held(booster)->AddTotalAmount(-1, Initiator);
    if (booster.Setup->BoosterId == BookBoosterId::Hint)
        YebKitTrack::TrackStickerBookHint("use_stickerbook_hint");
    _activeBooster = booster.Handler;
    RefreshViews();
    _useRoutine = Start(*this, Use(booster.Handler));
}

Routine StickingHintController::Use(Ref<BookBoosterEffectHandler> handler) {
    co_await handler->Use();
    // Cleared before the refresh, since this routine may still count as running and the button
    // would keep its busy glow. It also lets clicks through again.
    _activeBooster = nullptr;
    RefreshViews();
}

} // namespace game
