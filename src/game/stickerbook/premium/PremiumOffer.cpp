/*
 * Picks one of three buttons for a level's premium stickers and turns a click on it into a saved
 * grant. Offer notes the level and shows the button, and for a purchase starts the look-up of the
 * product. A click on any of them goes through BeginRequest, which keeps the level in
 * _requestedFor, and ends in Settle, which clears it again and writes the save. Init has to run
 * before Offer, since it sets the container that the choice is made from.
 */
#include "game/stickerbook/premium/PremiumOffer.h"

#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/kit/Kit.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/window/PurchaseButton.h"

namespace game {

void PremiumOffer::Init(CoreContainer& core) {
    _coreContainer = core;
    _rvButton->OnClick.Subscribe(*this, &PremiumOffer::ClickRvButton);
    _freeButton->OnClick.Subscribe(*this, &PremiumOffer::ClickFreeButton);
    // Nothing keeps the handle of this routine, so the Stop in Offer ends a look-up but never a
    // purchase that is under way.
    _purchaseButton->Button->OnClick.Subscribe(*this, [this] { Start(*this, BuyStickers()); });
}

PremiumOffer::Form PremiumOffer::Offer(const LevelSceneParametres& level, bool mayBeFree) {
    _level = level.Id();
    // Free is tested first, so it wins even on a level that would otherwise be sold.
    const bool free = mayBeFree && _coreContainer->GameManager->LevelsProvider->CompletedUniqLevelsCount() <= 0;
    const Form form = free ? Form::Free : IsSoldInApp(level) ? Form::Purchase : Form::Video;
    _freeButton->Node().SetActive(form == Form::Free);
    _rvButton->Node().SetActive(form == Form::Video);
    _purchaseButton->Node().SetActive(form == Form::Purchase);
    // An earlier look-up that is still waiting would otherwise run on beside the new one, and both
    // would write _product and the button.
    _lookUp.Stop();
    if (form == Form::Purchase)
        _lookUp = Start(*this, InitPurchase());
    return form;
}

bool PremiumOffer::IsSoldInApp(const LevelSceneParametres& level) const {
    const BookStickingSetup& setup = _coreContainer->ConfigParams().BookStickingSetup;
    const auto number = _coreContainer->GameManager->LevelsProvider->GetAbsoluteLevelNumber(level.Id());
    // The number counts from zero, hence the + 1: with InAppEveryLevel at 5, the numbers 4, 9 and
    // 14 are sold and 5 is not. The test against 0 must stand before the remainder, and the 64-bit
    // sum cannot overflow at the largest int.
    return number && setup.EnableInAppPremiumStickers && setup.InAppEveryLevel != 0 &&
           (std::int64_t{*number} + 1) % setup.InAppEveryLevel == 0;
}

Routine PremiumOffer::InitPurchase() {
    // While this is empty BuyStickers returns at once, so the product of an earlier offer cannot
    // be bought during the wait.
    _product.reset();
    _purchaseButton->Button->SetInteractable(false);
    _purchaseButton->SetActiveLoadingPanel(true);
    co_await _coreContainer->PurchaseService->WaitForNativeProductsInitialize();
    _product = _coreContainer->PurchaseService->GetProductByTag(ProductTag::PremiumStickers);
    if (!_product)
        Logger::ErrorBy(*this, "No product has the tag PremiumStickers");
    _purchaseButton->SetText(_product ? _product->Price() : "Not available");
    _purchaseButton->Button->SetInteractable(_product.has_value());
    _purchaseButton->SetActiveLoadingPanel(false);
}

LevelProperties& PremiumOffer::RecordOf(LevelCyclicId level) const {
    return _coreContainer->Save().LevelProperties[level];
}

bool PremiumOffer::BeginRequest() {
    if (IsPending() || RecordOf(_level).ActiveAdditionalStickers)
        return false;
    // A copy, because Offer may set _level to another picture before the answer arrives.
    _requestedFor = _level;
    return true;
}

void PremiumOffer::ClickRvButton() {
    if (BeginRequest())
        _coreContainer->InterstitialsController->ShowAvailableRewarded(AdPlaceIds::GetMoreBookStickersPlaceId,
                                                                       {*this, &PremiumOffer::Settle});
}

void PremiumOffer::ClickFreeButton() {
    if (BeginRequest())
        Settle(true);
}

Routine PremiumOffer::BuyStickers() {
    // The product is tested first: BeginRequest marks the request as pending, and a return after
    // that without Settle would leave it so.
    if (!_product || !BeginRequest())
        co_return;
    Task<bool> purchase = _coreContainer->PurchaseService->BuyProduct(
        _product->ProductId(), CollectableInitiatorType::GetMoreBookStickers, true);
    bool bought = false;
    // A failure counts as not bought. Settle has to be reached either way, or IsPending would stay
    // true and refuse each later click.
    try {
        bought = co_await purchase;
    } catch (const std::exception& failure) {
        Logger::Exception(failure);
    }
    Settle(bought);
}

// By now the player may have gone home, or on to another picture.
void PremiumOffer::Settle(bool granted) {
    // Emptied before anything else, so listeners of OnGranted already find no request pending, and
    // a second answer to the same request grants nothing.
    const auto level = std::exchange(_requestedFor, std::nullopt);
    if (!granted || !level)
        return;
    // Goes to the level that was asked for, not the one on show: if A was requested and B is now
    // offered, A's record is set and OnGranted stays silent.
    RecordOf(*level).ActiveAdditionalStickers = true;
    if (*level == _level && Node().IsActiveInHierarchy())
        OnGranted.Raise();
}

void LayOut(PremiumOffer& offer, Ui ui) {
    using namespace kit;
    ui.Become(Row(PlainButton(offer._freeButton, "Free"), VideoButton(offer._rvButton, "Get"),
                  Part<PurchaseButton>(offer._purchaseButton).Name("Buy")));
}

} // namespace game
