#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/shop/catalogue/RecognizedProduct.h"

namespace game {

class BaseOfferPopup;
class BaseShopCard;
class CurrencyShopCard;
class MultiPackShopCard;
class ShopLuckyPack;
class ShopNoAdsPack;

/// Where the shop's list scrolls to when it opens.
NAMED_ENUM(StoreAnchor, std::int32_t, NotScroll = 1, Start = 8, NoAds = 16, Hard = 32, Soft = 35, Water = 40,
           Energy = 64, Boosters = 67, Daily = 70);

/// The shop: a list of cards in groups, with the lucky-pack and no-ads panels and the running offers at its top.
/// Every lack of gems, energy or boosters in the game leads here, scrolled to the group that would help.
class StoreWindow final : public OverlayWindow {
public:
    using Anchor = StoreAnchor;
    /// The clip of every card that pops in as the shop opens.
    static constexpr const char* ShowingClip = "ShopCardShowing";

    /// Where the list scrolls to for an anchor: the group's heading, at the top of the view.
    struct AnchorScrollAmount {
        StoreAnchor Anchor;
        float NormalizedScroll = 1;
        Ref<SceneNode> Group;
    };

    void Init(CoreContainer& core);
    /// Fills the cards from the catalogue and opens, unless the catalogue is not ready. `openedByPlayer` is 1 or 2
    /// for analytics; any other value is worked out from the anchor.
    void Show(Anchor anchor, std::optional<CollectableInitiatorId> showerName, int openedByPlayer);
    void ScrollToAnchor(Anchor anchor, float duration, float delay);
    void UpdateScrollRect() const;

    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void Update() override;

private:
    friend void LayOut(StoreWindow& window, Ui ui);

    Routine Showing(Anchor anchor, CollectableInitiatorId initiator, int openedByPlayer);
    void UpdateProducts(bool storeWindowWillBeShown, int openedByPlayer);
    void HideUnavailable(std::vector<Ref<BaseShopCard>>& available) const;
    void HideForDisabledBoosters() const;
    void HideInactiveGroups() const;
    Ref<BaseShopCard> RecognizeCard(const RecognizedProduct& product,
                                    const std::vector<Ref<BaseShopCard>>& availableCards) const;
    bool IsEnableBoostersPack() const;
    bool IsPuzzleOfferRunning() const;
    bool AreCollectionsActive() const;
    bool IsFarmUnlocked() const;
    Routine PopIn();

    Ref<CoreContainer> _core;
    CollectableInitiatorId _initiator = CollectableInitiatorType::ShopCard;
    Tween _scrolling;

    // Set by the layout.
    Ref<SceneNode> _rebuildableLayout;
    Ref<ScrollView> _scrollRect;
    std::vector<AnchorScrollAmount> _anchorScrollAmounts;
    Ref<ShopLuckyPack> _shopLuckyPack;
    Ref<ShopNoAdsPack> _shopNoAdsPack;
    std::vector<Ref<BaseOfferPopup>> _offerPopups;
    std::vector<Ref<BaseShopCard>> _hardCards;
    std::vector<Ref<BaseShopCard>> _energyCards;
    Ref<BaseShopCard> _freePowerBoosterCard;
    std::vector<Ref<BaseShopCard>> _boostersCards;
    std::vector<Ref<BaseShopCard>> _packBoostersCards;
    std::vector<Ref<BaseShopCard>> _freeBoostersCards;
    std::vector<Ref<BaseShopCard>> _dailyCards;
    std::vector<Ref<BaseShopCard>> _albumPackCards;
    Ref<BaseShopCard> _puzzleCard;
    Ref<SceneNode> _boosterDivider;
    Ref<SceneNode> _contentTransform;
    Ref<SceneNode> _albumSplitter;
    std::vector<Ref<ClipPlayer>> _showingAnimationPanels;

    std::vector<Ref<BaseShopCard>> _cards;
    float _defaultContentHeight = 0;
};

} // namespace game
