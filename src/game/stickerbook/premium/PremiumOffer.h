#pragma once

#include "engine/base/Signal.h"
#include "game/common/UiForward.h"
#include "game/core/save/LevelProperties.h"
#include "game/shop/catalogue/PurchaseService.h"

namespace game {

class LevelSceneParametres;
class PurchaseButton;

/// The ways to a level's premium stickers: free, for a video, or as a product. It shows the one button that applies,
/// and writes the grant into the save the moment that it is earned.
class PremiumOffer final : public Component {
public:
    enum class Form { Free, Video, Purchase };

    void Init(CoreContainer& core);
    /// With `mayBeFree`, a player who has completed no level pays nothing.
    Form Offer(const LevelSceneParametres& level, bool mayBeFree);

    /// While a video or a purchase has not been answered.
    bool IsPending() const { return _requestedFor.has_value(); }

    /// Not raised for a request that is answered after its offer has left the screen.
    Signal<> OnGranted;

private:
    friend void LayOut(PremiumOffer& offer, Ui ui);

    bool IsSoldInApp(const LevelSceneParametres& level) const;
    Routine InitPurchase();
    /// False while one is pending, and once the stickers are the player's.
    bool BeginRequest();
    LevelProperties& RecordOf(LevelCyclicId level) const;
    void ClickRvButton();
    void ClickFreeButton();
    Routine BuyStickers();
    void Settle(bool granted);

    Ref<Button> _rvButton;
    Ref<Button> _freeButton;
    Ref<PurchaseButton> _purchaseButton;

    Ref<CoreContainer> _coreContainer;
    LevelCyclicId _level;
    std::optional<LevelCyclicId> _requestedFor;
    std::optional<RecognizedProduct> _product;
    RoutineHandle _lookUp;
};

} // namespace game
