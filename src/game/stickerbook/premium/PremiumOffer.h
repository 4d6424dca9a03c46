#pragma once

#include "engine/base/Signal.h"
#include "game/common/UiForward.h"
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
    Form Offer(LevelSceneParametres& level, bool mayBeFree);

    /// From a request until it has failed. The buttons are dead meanwhile.
    bool IsBusy() const { return _busy; }

    Signal<> OnGranted;

private:
    friend void LayOut(PremiumOffer& offer, Ui ui);

    bool IsSoldInApp(const LevelSceneParametres& level) const;
    Routine InitPurchase();
    void ClickRvButton();
    void ClickFreeButton();
    Routine BuyStickers();
    void Settle(bool granted);

    Ref<Button> _rvButton;
    Ref<Button> _freeButton;
    Ref<PurchaseButton> _purchaseButton;

    Ref<CoreContainer> _coreContainer;
    Ref<LevelSceneParametres> _level;
    std::optional<RecognizedProduct> _product;
    RoutineHandle _lookUp;
    bool _busy = false;
};

} // namespace game
