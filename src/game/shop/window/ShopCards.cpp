/*
 * Turns a product, or a free list of contents, into a card, and a press on that card into a
 * payout. Init comes first, as it hands over the services; Show and ShowFree then store the
 * contents with their requirement type and meet in ShowContents, which binds the buttons and
 * draws. A press goes through OnClicked, which settles what the type asks for before GetReward
 * pays and raises OnPurchased. Subclasses vary the drawing and GetCount, and as the drawing and
 * the payout both ask GetCount, one override changes both.
 */
#include "game/shop/window/ShopCards.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/collections/CollectionController.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/widgets/RewardViews.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/catalogue/ProductValues.h"
#include "game/shop/catalogue/PurchaseService.h"
#include "game/shop/window/PackArt.h"
#include "game/shop/window/PurchaseButton.h"
#include "game/shop/window/StoreWindow.h"

namespace game {
namespace {

constexpr float ShortOfGemsScrollSeconds = 0.5f;

// Accepts an absent node, since a layout need not fill every field of a card.
void SetActive(const Ref<SceneNode>& node, bool active) {
    if (node)
        node->SetActive(active);
}

template <class Control>
void SetActive(const Ref<Control>& control, bool active) {
    if (control)
        control->Node().SetActive(active);
}

// The single node may be absent, but the entries of the list are used unchecked and must be set.
void HideDiscounts(const Ref<SceneNode>& objects, const std::vector<Ref<SceneNode>>& additional) {
    SetActive(objects, false);
    for (const Ref<SceneNode>& object : additional)
        object->SetActive(false);
}

/// The farm's own amount of soft or water for a rewarded pack, while its progressive configuration is on.
std::optional<int> OptimalFarmCount(const CoreContainer& core, ItemResourceType type) {
    const FarmController& farm = *core.GameManager->MetaManager->FarmController;
    // No value means that the caller keeps the product's own count. That happens with the
    // configuration off, and also for types other than soft and water, such as gems.
    if (!farm.FarmSetup().ProgressiveConfig.Enabled)
        return std::nullopt;
    if (type == ItemResourceType::Soft)
        return farm.GetOptimalRVSoftCount();
    if (type == ItemResourceType::Water)
        return farm.GetOptimalRVWaterCount();
    return std::nullopt;
}

} // namespace

void BaseShopCard::Init(CoreContainer& core) {
    _core = core;
    _purchaseService = core.PurchaseService;
    _itemVisualSpawner = core.GameManager->UIHolder->ItemVisualSpawner;
    _interstitials = core.InterstitialsController;
    // Runs last, so that an override finds the shared services already in place.
    InitRelay(core);
}

void BaseShopCard::Show(const RecognizedProduct& product, bool, CollectableInitiatorId initiatorId) {
    _product = product;
    _initiator = initiatorId;
    const std::vector<Content>* contents = _purchaseService->GetProductContent(product.ProductId());
    // The card keeps its own copy. A product with no content gives an empty list, so the card
    // still appears, but with nothing to pay.
    _contents = contents ? *contents : std::vector<Content>();
    _requirementType = product.RequirementType;
    ShowContents();
}

void BaseShopCard::ShowFree(std::vector<Content> contents, CollectableInitiatorId initiatorId) {
    // A card may have shown a product before; without the reset its id and price would linger on
    // the free card.
    _product.reset();
    _initiator = initiatorId;
    _contents = std::move(contents);
    _requirementType = RecognizedRequirementType::Free;
    ShowContents();
}

// The order matters: the resources are rebuilt first because UpdateVisual reads them, and
// IsShowing is set before UpdateView, which returns at once on a hidden card.
void BaseShopCard::ShowContents() {
    UpdateContentData();
    IsShowing = true;
    Node().SetActive(true);
    BindButtons();
    UpdateView();
}

// Rebuilds the list from scratch, so that showing a card again doesn't pile up resources. Contents
// with no count are dropped, so positions here can differ from those in _contents: of three
// contents whose second has no count, the third lands at index 1.
void BaseShopCard::UpdateContentData() {
    ItemResourceDatas.clear();
    if (_contents.empty()) {
        Logger::ErrorBy(*this, "Content is empty");
        return;
    }
    for (const Content& content : _contents)
        if (const std::optional<int> count = ProductExtensions::ContentCount(content))
            ItemResourceDatas.push_back({PurchaseService::GetItemResourceType(content.Type), *count});
}

void BaseShopCard::BindButtons() {
    const auto bind = [this](const Ref<Button>& button) {
        if (!button)
            return;
        // Binding runs at each show, so the old subscription goes first; otherwise a card shown
        // twice could pay twice for one press.
        button->OnClick.Unsubscribe(*this);
        button->OnClick.Subscribe(*this, &BaseShopCard::OnClicked);
    };
    bind(_panelButton);
    bind(_buyButton ? _buyButton->Button : Ref<Button>());
    bind(_getForRvButton);
    bind(_getForCoinsButton);
}

void BaseShopCard::Hide() {
    IsShowing = false;
    Node().SetActive(false);
}

// Switches everything off before turning one button on, so a card reused for another requirement
// type keeps no button of the old one.
void BaseShopCard::EnableButtonByType() const {
    SetActive(_buyButton, false);
    SetActive(_getForRvButton, false);
    SetActive(_getForCoinsButton, false);
    switch (_requirementType) {
    case RecognizedRequirementType::Free:
        SetActive(_buyButton, true);
        _buyButton->SetText("Free");
        break;
    case RecognizedRequirementType::Iap:
    case RecognizedRequirementType::IapOrRv: SetActive(_buyButton, true); break;
    case RecognizedRequirementType::Rv: SetActive(_getForRvButton, true); break;
    case RecognizedRequirementType::Coins: SetActive(_getForCoinsButton, true); break;
    }
}

void BaseShopCard::UpdateView() {
    if (!IsShowing)
        return;
    EnableButtonByType();
    switch (_requirementType) {
    case RecognizedRequirementType::Free:
        SetActive(_attentionMark, true);
        _buyButton->SetText("Free");
        break;
    case RecognizedRequirementType::Iap:
        SetActive(_attentionMark, false);
        _buyButton->SetText(_product ? _product->Price() : "Loading...");
        break;
    case RecognizedRequirementType::Rv: SetActive(_attentionMark, true); break;
    case RecognizedRequirementType::Coins:
        SetActive(_attentionMark, false);
        // A product without a gem price leaves the label blank rather than showing 0.
        if (_coinsPrice)
            _coinsPrice->SetText(_product && _product->CoinsPrice ? std::to_string(*_product->CoinsPrice) : "");
        break;
    default: Logger::ErrorBy(*this, fmt::format("Wrong product type {}", EnumName(_requirementType))); return;
    }
    UpdateVisual(true);
}

void BaseShopCard::OnClicked() {
    switch (_requirementType) {
    case RecognizedRequirementType::Free: GetReward(); break;
    case RecognizedRequirementType::Rv:
        // The product's id is needed to ask for a video, and the payout waits for the callback: a
        // video that isn't earned pays nothing.
        if (_product)
            _interstitials->ShowAvailableRewarded(_product->ProductId(), {*this, [this](bool earned) {
                                                                              if (earned)
                                                                                  GetReward();
                                                                          }});
        break;
    case RecognizedRequirementType::Coins:
        if (TakeCoinsPrice())
            GetReward();
        break;
    case RecognizedRequirementType::Iap:
    case RecognizedRequirementType::IapOrRv: GetReward(); break;
    }
    // Redraws whatever the outcome, a refused gem price included.
    UpdateView();
}

// The price is taken before anything is paid, and a player who is short of gems is sent to buy some.
bool BaseShopCard::TakeCoinsPrice() const {
    // A missing price counts as 0, and so does a negative one, since taking away -50 would
    // otherwise add 50 gems.
    const int price = std::max(_product && _product->CoinsPrice ? *_product->CoinsPrice : 0, 0);
    ItemResource& gems = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Hard];
    // Holding exactly the price is enough: 100 gems buy a card that costs 100.
    if (gems.ActualCount() < price) {
        StoreWindow& store = *_core->GameManager->UIHolder->WindowsStore;
        // A store that is already open only scrolls to its gems; otherwise it is opened there.
        // Either way the result is false, so OnClicked pays nothing for this press.
        if (store.GetPopUpState() == PopUpState::Opened)
            store.ScrollToAnchor(StoreWindow::Anchor::Hard, ShortOfGemsScrollSeconds, 0);
        else
            store.Show(StoreWindow::Anchor::Hard, _initiator, 1);
        return false;
    }
    gems.AddTotalAmount(-price, _initiator);
    return true;
}

// Listeners are told after the payout, so they run when the contents have already been handed out.
void BaseShopCard::GetReward() {
    PayOut();
    OnPurchased.Raise(true);
}

// Walks _contents rather than ItemResourceDatas and skips what has no resource type or no count.
// GetCount is asked anew here, so a farm amount is the one that holds at the moment of the press.
// All items start from the card's place on the screen.
void BaseShopCard::PayOut() {
    const Vec2 from = ScreenPointOf(Node());
    for (const Content& content : _contents) {
        const ItemResourceType type = PurchaseService::GetItemResourceType(content.Type);
        const std::optional<int> count = ProductExtensions::ContentCount(content);
        if (type == ItemResourceType::None || !count)
            continue;
        _itemVisualSpawner->CreateItemsVisual(type, GetCount(type, *count), from, _initiator, {}, {},
                                              ItemVisualSpawner::DropRadius);
    }
}

// The count is the full amount, and the smaller figure is worked back from it. With 100, a
// discount amount of 2 and the format "+{0}", the labels read "+100", "x2" and "+50". A discount
// amount below 1 truncates to 0, and then the count is repeated instead of being divided. Cards
// without the discount label stop after the first text.
void CurrencyShopCard::ShowCount(int count) const {
    _countText->SetText(Formatted(_countFormat, std::to_string(count)));
    if (!_discountCountText)
        return;
    const int discount = static_cast<int>(_discountAmount);
    _discountXCountText->SetText(fmt::format("x{}", discount));
    _discountCountText->SetText(
        Formatted(_countFormat, std::to_string(discount > 0 ? static_cast<int>(count / _discountAmount) : count)));
}

// Draws only the first resource, though PayOut hands out the others too. With no resources the
// text is cleared and the picture gets a default resource.
void CurrencyShopCard::UpdateVisual(bool) {
    HideDiscounts(_discountObjects, _discountAdditionalObjects);
    const ItemResourceData first = ItemResourceDatas.empty() ? ItemResourceData() : ItemResourceDatas.front();
    if (ItemResourceDatas.empty())
        _countText->SetText("");
    else
        ShowCount(GetCount(first.ItemResourceType, first.Count));
    // The picture is optional, and its heap is sized by the count after GetCount, so a larger farm
    // amount can show more pieces.
    if (PackArt* art = Node().FindInChildren<PackArt>())
        art->Show(_core->GameManager->IconAssetsService->GetSpriteByType(first.ItemResourceType),
                  first.ItemResourceType, GetCount(first.ItemResourceType, first.Count));
}

void DynamicShopCard::UpdateVisual(bool canPurchase) {
    CurrencyShopCard::UpdateVisual(canPurchase);
}

// The farm's amount wins when there is one: 50 configured and 80 from the farm give 80, while
// without a farm amount the 50 stands.
int DynamicShopCard::GetCount(ItemResourceType type, int configured) const {
    return OptimalFarmCount(*_core, type).value_or(configured);
}

int MultiPackShopCard::GetCount(ItemResourceType type, int configured) const {
    return OptimalFarmCount(*_core, type).value_or(configured);
}

void MultiPackShopCard::SetSlotCount(const ResourceData& slot, int count) const {
    slot.SetCountText(count, false, 2, false);
}

// Slots and resources are matched by index. With four slots and two resources, the first two slots
// are filled and the last two hidden; resources beyond the last slot aren't drawn, though they are
// still paid.
void MultiPackShopCard::UpdateVisual(bool) {
    HideDiscounts(_discountObjects, _discountAdditionalObjects);
    const IconAssetsService& icons = *_core->GameManager->IconAssetsService;
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        const Ref<ResourceData>& slot = _slots[index];
        // An absent slot still uses up its index, so the resource at that place is passed over
        // rather than moved to the next slot.
        if (!slot)
            continue;
        slot->Node().SetActive(index < ItemResourceDatas.size());
        if (index >= ItemResourceDatas.size())
            continue;
        const ItemResourceData& resource = ItemResourceDatas[index];
        // Without this flag the slot keeps the icon it already has.
        if (LoadResourceIcons)
            slot->SetIcon(icons.GetSpriteByType(resource.ItemResourceType));
        SetSlotCount(*slot, GetCount(resource.ItemResourceType, resource.Count));
    }
}

void HalloweenMultiPackShopCard::InitRelay(CoreContainer& core) {
    _modificator = core.ConfigParams().Store.Offers.HalloweenFarmPackOffer.RVModificator;
}

// Only a farm amount is multiplied: 40 from the farm with a modificator of 3 gives 120, but a
// configured 40 stays 40.
int HalloweenMultiPackShopCard::GetCount(ItemResourceType type, int configured) const {
    const std::optional<int> optimal = OptimalFarmCount(*_core, type);
    return optimal ? SaturatingMultiply(*optimal, _modificator) : configured;
}

void HalloweenMultiPackShopCard::SetSlotCount(const ResourceData& slot, int count) const {
    slot.SetCountText(count, false, 2, true);
}

// The resource manager keeps ownership of the gold packs; the card holds a plain pointer that is
// null until this runs, which is why the methods below check it. The subscriptions are made here
// without removing earlier ones, so Init is meant to run once per card.
void AlbumPackShopCard::InitRelay(CoreContainer& core) {
    _gameManager = core.GameManager;
    _goldPacks = &(*core.GameManager->ItemResourceManager)[ItemResourceType::AlbumGoldPack];
    _openButton->OnClick.Subscribe(*this, &AlbumPackShopCard::OpenPack);
    _goldPacks->OnVisualCountChanged.Subscribe(*this, &AlbumPackShopCard::ShowHeld);
}

// The panels are refreshed along with the text, because a count that moves between 0 and 1 swaps
// buying for opening.
void AlbumPackShopCard::ShowHeld(int count) {
    _remainText->SetText(fmt::format("You have: {}", count));
    UpdateVisual(true);
}

void AlbumPackShopCard::UpdateVisual(bool canPurchase) {
    // A change in the held count can arrive before a product has been shown, and then there is
    // nothing to draw yet.
    if (!_goldPacks || ItemResourceDatas.empty())
        return;
    // One panel shows at a time: while a pack is held the card offers to open it, and buying
    // returns when none is left.
    const bool held = _goldPacks->VisualCount() > 0;
    _openPack->SetActive(held);
    _purchasePanel->SetActive(!held);
    CurrencyShopCard::UpdateVisual(canPurchase);
}

// The held pack is spent only once its stickers are rolled, so that a roll that fails costs nothing.
void AlbumPackShopCard::OpenPack() {
    // The actual count decides here, whereas the panels follow the visual count, so a visible open
    // button alone doesn't allow a pack to be opened.
    if (!_goldPacks || _goldPacks->ActualCount() <= 0)
        return;
    std::optional<PackOpenResult> result;
    try {
        result = _gameManager->CollectionController->OpenPackAndApply(PackId::Gold, false, false);
    } catch (const std::exception& failure) {
        Logger::ExceptionOccuredBy(failure, *this, "opening a held gold pack");
        return;
    }
    // Reached only with a result, since a failed roll has already returned. The pack is taken
    // before the opening is tracked and the scene shown.
    _goldPacks->AddTotalAmount(-1, _initiator);
    YebKitTrack::TrackAlbumPackOpen(*result, "Store");
    _gameManager->PackSceneView->Show(*result, true);
}

} // namespace game
