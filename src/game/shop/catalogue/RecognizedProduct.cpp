/*
 * Derives from a configured product what kind of pack it is and how the player obtains it.
 * RecognizeProduct takes the product over, reads the kind from its contents and tags, then settles
 * the requirement and any gem price. The price methods work later from the product's store entry,
 * so their result can change once the store knows the product.
 */
#include "game/shop/catalogue/RecognizedProduct.h"

#include <fmt/format.h>

#include "game/shop/catalogue/ProductValues.h"

namespace game {
namespace {

// A run of tags, both ends included, that share one kind. The test compares enum values, so a tag
// inserted between First and Last in ProductTag joins the run.
struct KindOfTags {
    ProductTag First;
    ProductTag Last;
    RecognizedContentType Kind;
};

// Tags that are not here (the pack numbers, the treasure hunt) say nothing of the kind.
constexpr KindOfTags TagKinds[] = {
    {ProductTag::LuckyPack, ProductTag::LuckyPack, RecognizedContentType::LackyPack},
    {ProductTag::HardPackType, ProductTag::HardPackType, RecognizedContentType::Hard},
    {ProductTag::EnergyPackType, ProductTag::EnergyPackType, RecognizedContentType::Energy},
    {ProductTag::WelcomeOfferType, ProductTag::WelcomeOfferType, RecognizedContentType::WelcomeOffer},
    {ProductTag::SpecialOfferType, ProductTag::SpecialOfferType, RecognizedContentType::SpecialOffer},
    {ProductTag::PowerBooster1, ProductTag::PowerBooster2, RecognizedContentType::PowerBoosters},
    {ProductTag::FreeAdsHard, ProductTag::FreeAdsHard, RecognizedContentType::FreeAdsHard},
    {ProductTag::BoosterPack1, ProductTag::BoosterPack3, RecognizedContentType::BoostersPack},
    {ProductTag::FreeAdsAutoMergeBooster, ProductTag::FreeAdsPowerBooster2, RecognizedContentType::FreeBoosters},
    {ProductTag::SoftPackType, ProductTag::SoftPackType, RecognizedContentType::Soft},
    {ProductTag::FreeAdsSoft, ProductTag::FreeAdsSoft, RecognizedContentType::FreeAdsSoft},
    {ProductTag::WaterPackType, ProductTag::WaterPackType, RecognizedContentType::Water},
    {ProductTag::FreeAdsWater, ProductTag::FreeAdsWater, RecognizedContentType::FreeAdsWater},
    {ProductTag::HalloweenFarmPackOffer, ProductTag::HalloweenFarmPackOffer,
     RecognizedContentType::HalloweenFarmPackOffer},
    {ProductTag::TrailOfferType, ProductTag::Progressive10, RecognizedContentType::TrailOffer},
    {ProductTag::SceneEventBattlePass, ProductTag::SceneEventBattlePass, RecognizedContentType::SceneEventBattlePass},
    {ProductTag::Puzzle, ProductTag::Puzzle, RecognizedContentType::Puzzle},
    {ProductTag::FreeAdsPuzzle, ProductTag::FreeAdsPuzzle, RecognizedContentType::FreeAdsPuzzle},
    {ProductTag::AlbumGoldPackType, ProductTag::AlbumGoldPack2, RecognizedContentType::AlbumGoldPack},
    {ProductTag::PremiumStickers, ProductTag::PremiumStickers, RecognizedContentType::PremiumStickers},
};

// The first row that holds the tag wins, so row order matters if two runs overlap.
std::optional<RecognizedContentType> KindOf(ProductTag tag) {
    for (const KindOfTags& kind : TagKinds)
        if (tag >= kind.First && tag <= kind.Last)
            return kind.Kind;
    return std::nullopt;
}

// Tests from the strongest claim down: a paid kind, then free, then ads, then gems. A product with
// both Ads and HardValue and no paid kind is therefore Rv and gets no CoinsPrice, while one with a
// paid kind and Ads is IapOrRv.
void RecognizeRequirementType(RecognizedProduct& recognized) {
    using enum RequirementType;
    const Product& product = recognized.RawProduct;
    RequirementType paidKind{};
    if (ProductExtensions::AnyNativeType(product, paidKind)) {
        recognized.Consumable = paidKind == Consumable;
        recognized.RequirementType =
            ProductExtensions::Has(product, Ads) ? RecognizedRequirementType::IapOrRv : RecognizedRequirementType::Iap;
        return;
    }
    recognized.Consumable = true;
    if (!product.Requirements || ProductExtensions::Has(product, Free)) {
        recognized.RequirementType = RecognizedRequirementType::Free;
    } else if (ProductExtensions::Has(product, Ads)) {
        recognized.RequirementType = RecognizedRequirementType::Rv;
    } else if (const Requirement* price = ProductExtensions::Find(product, HardValue)) {
        recognized.RequirementType = RecognizedRequirementType::Coins;
        // A value of "50" gives a price of 50, and a missing value gives 0. Text that is not an
        // integer throws, and PurchaseService then leaves the product out.
        recognized.CoinsPrice = ValuesExtensions::As<std::int32_t>(*price);
    } else {
        // Requirements that name none of the kinds above also end as Rv.
        recognized.RequirementType = RecognizedRequirementType::Rv;
    }
}

} // namespace

// A "noAds" content decides before the tags are looked at. After that the product's own tag order
// counts, not the table's: LuckyPack followed by HardPackType gives LackyPack, and the reverse
// gives Hard. Tags without a kind are passed over.
RecognizedContentType RecognizedProduct::RecognizeContentType(const Product& product) {
    if (std::ranges::find(product.Contents, "noAds", &Content::Type) != product.Contents.end())
        return RecognizedContentType::NoAds;
    for (const ProductTag tag : product.Tags.value_or(std::vector<ProductTag>()))
        if (const auto kind = KindOf(tag))
            return *kind;
    return RecognizedContentType::None;
}

RecognizedProduct RecognizedProduct::RecognizeProduct(Product product) {
    RecognizedProduct recognized{.RawProduct = std::move(product)};
    // Read from RawProduct from here on, because the parameter has been moved from.
    recognized.ContentType = RecognizeContentType(recognized.RawProduct);
    recognized.Active = recognized.RawProduct.Active;
    RecognizeRequirementType(recognized);
    return recognized;
}

std::string RecognizedProduct::Price() const {
    return ProductExtensions::NativePrice<std::string>(RawProduct);
}

bool RecognizedProduct::IsIAP() const {
    return RequirementType == RecognizedRequirementType::Iap || RequirementType == RecognizedRequirementType::IapOrRv;
}

std::string RecognizedProduct::GetFakePrice(float multiplier) const {
    const auto& entry = RawProduct.Native();
    if (!entry)
        return "No Wi-Fi";
    std::string text = entry->LocalizedPrice;
    // The cast is needed because isdigit is undefined for negative chars, which the bytes of a
    // sign such as "€" can be.
    const auto isNumeric = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '.'; };
    const auto first = std::ranges::find_if(text, isNumeric);
    if (first == text.end())
        return text;
    // The reverse search finds the last numeric character and base() gives the position after it,
    // so separators inside the number are replaced along with it.
    const auto last = std::find_if(text.rbegin(), text.rend(), isNumeric).base();
    text.replace(first, last, fmt::format("{}", static_cast<float>(entry->Price * multiplier)));
    return text;
}

// The inverse view of the fake price: a multiplier of 2 gives 50, and 3 gives 66, as 66.67 is
// rounded down. A multiplier of 1 gives 0 and one below 1 gives a negative number. The negated
// test also sends NaN to 0.
int RecognizedProduct::GetDiscountPercents(float multiplier) {
    if (!(multiplier > 0))
        return 0;
    return static_cast<int>(std::floor((1.0 - 1.0 / multiplier) * 100.0));
}

} // namespace game
