#pragma once

#include <optional>
#include <string>

#include "engine/base/EnumNames.h"
#include "game/shop/catalogue/Product.h"
#include "game/shop/catalogue/RecognizedRequirementType.h"

namespace game {

/// What kind of pack a product is; there is no 0.
NAMED_ENUM(RecognizedContentType, std::int32_t, None = -1, NoAds = 1, Energy, Hard, LackyPack, FreeAdsHard,
           WelcomeOffer, SpecialOffer, PowerBoosters, BoostersPack, FreeBoosters, TrailOffer, SceneEventBattlePass,
           Soft, FreeAdsSoft, FreeAdsWater, Water, HalloweenFarmPackOffer, Puzzle, FreeAdsPuzzle, AlbumGoldPack,
           PremiumStickers);

/// Nothing carries parameters yet; the place is kept for products that will.
class IRecognizedProductParameters {
public:
    virtual ~IRecognizedProductParameters() = default;
};

/// A product of the catalogue with what the game made of it: its kind, how it is obtained and its price.
struct RecognizedProduct {
    Product RawProduct;
    RecognizedContentType ContentType = RecognizedContentType::None;
    RecognizedRequirementType RequirementType = RecognizedRequirementType::Free;
    bool Consumable = true;
    bool Active = false;
    int SetIndex = 0;
    /// The gems that a Coins product costs.
    std::optional<int> CoinsPrice;
    std::optional<int> ItemCount = 0;
    const IRecognizedProductParameters* Parameters = nullptr;

    /// Recognises a listed product. Throws when a requirement it reads does not parse.
    static RecognizedProduct RecognizeProduct(Product product);
    static RecognizedContentType RecognizeContentType(const Product& product);

    const std::string& ProductId() const { return RawProduct.ProductId(); }
    /// "Loading..." until the store knows the product.
    std::string Price() const;
    bool IsIAP() const;
    /// The price as it would be without a discount of `multiplier`; "No Wi-Fi" while the store does not know it.
    std::string GetFakePrice(float multiplier) const;
    static int GetDiscountPercents(float multiplier);
};

} // namespace game
