/*
 * Checks the shop catalogue from product recognition to filtering with hand-built products and
 * fixed UTC times, so no result hangs on the real clock or a real store. A product's requirements
 * and tags drive nearly every result: recognition sorts it into a kind and a way to get it, the
 * extensions read typed values from it, and the filters decide whether it is offered. The rules
 * pinned down here concern the order of entries, lists that are missing rather than empty, and
 * text that does not parse. Bad text throws in some readers and is logged and skipped in others,
 * and each test fixes which.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonMapping.h"
#include "game/core/config/Store.h"
#include "game/shop/catalogue/Filters.h"
#include "game/shop/catalogue/ProductValues.h"
#include "game/shop/catalogue/PurchaseService.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using enum RequirementType;

// Every list is present here even when it is empty, so a test that needs a missing list resets the
// optional afterwards. The fixed id "id" is the one the purchase history in the filter test
// records.
Product Make(std::vector<Requirement> requirements, std::vector<ProductTag> tags = {},
             std::vector<Content> contents = {}) {
    return {.ProductIdAndroid = "id",
            .Active = true,
            .Contents = std::move(contents),
            .Tags = std::move(tags),
            .Requirements = std::move(requirements)};
}

// Text that does not parse makes value() throw, so a mistyped time fails the test instead of
// comparing against a default.
DateTime At(const char* text) {
    return DateTime::Parse(text).value();
}

TEST(ShopCatalogue, RecognisesTheKindFromContentsFirstAndThenTheFirstTagThatHasOne) {
    using enum ProductTag;
    // The first case carries a tag for a hard pack, yet its noAds content decides, and it wins
    // over the hard content behind it. With no contents the tags are read: {HardPack1,
    // HardPackType} still gives Hard.
    const struct {
        std::vector<ProductTag> Tags;
        std::vector<Content> Contents;
        RecognizedContentType Kind;
    } cases[] = {
        {{HardPackType}, {{"noAds", ""}, {"hard", "100"}}, RecognizedContentType::NoAds},
        {{TreasureHuntType, TreasureHuntOffer1}, {}, RecognizedContentType::None},
        {{FreeAdsPowerBooster, FreeAdsPowerBooster2}, {}, RecognizedContentType::FreeBoosters},
        {{HardPack1, HardPackType}, {}, RecognizedContentType::Hard},
        {{Progressive7}, {}, RecognizedContentType::TrailOffer},
        {{AlbumGoldPack2}, {}, RecognizedContentType::AlbumGoldPack},
    };
    for (const auto& each : cases)
        EXPECT_EQ(RecognizedProduct::RecognizeProduct(Make({}, each.Tags, each.Contents)).ContentType, each.Kind);
    // A missing tag list is a different state from an empty one, and recognition must give None
    // for it without reading through the empty optional.
    Product untagged = Make({});
    untagged.Tags.reset();
    EXPECT_EQ(RecognizedProduct::RecognizeProduct(untagged).ContentType, RecognizedContentType::None);
}

TEST(ShopCatalogue, RecognisesHowAProductIsObtained) {
    using enum RecognizedRequirementType;
    // Combinations matter more than single entries: Consumable with Ads becomes IapOrRv, and Free
    // wins although Ads stands before it. A lone StockLimit says nothing of how to pay and falls
    // to Rv. Only NonConsumable makes the product not consumable, and only HardValue yields a coin
    // price, 50 in the last case; the empty braces elsewhere stand for no price.
    const struct {
        std::vector<Requirement> Requirements;
        RecognizedRequirementType Kind;
        bool Consumable;
        std::optional<int> CoinsPrice;
    } cases[] = {
        {{{RequirementType::Consumable}, {Ads}}, IapOrRv, true, {}},
        {{{RequirementType::NonConsumable}}, Iap, false, {}},
        {{{Ads}, {RequirementType::Free}}, Free, true, {}},
        {{{StockLimit, "1"}}, Rv, true, {}},
        {{{HardValue, "50"}}, Coins, true, 50},
    };
    for (const auto& each : cases) {
        const RecognizedProduct product = RecognizedProduct::RecognizeProduct(Make(each.Requirements));
        EXPECT_EQ(product.RequirementType, each.Kind);
        EXPECT_EQ(product.Consumable, each.Consumable);
        EXPECT_EQ(product.CoinsPrice, each.CoinsPrice);
    }
    Product bare = Make({});
    bare.Requirements.reset();
    EXPECT_EQ(RecognizedProduct::RecognizeProduct(bare).RequirementType, Free);
    // The price is parsed during recognition, so bad text throws here and not later when
    // CoinsPrice is read.
    EXPECT_THROW(RecognizedProduct::RecognizeProduct(Make({{HardValue, "fifty"}})), std::invalid_argument);
}

TEST(ShopCatalogue, SpansTakeTheFirstOfTheirFamilyAndValuesReadByKind) {
    // Members of one family are not added up: hours stand before minutes, so the duration is 2
    // hours and not 2 hours 30. The plain Rollback entry has no unit and yields a zero span, while
    // RecurringDays gives one day.
    const Product product =
        Make({{DurationHours, "2"}, {DurationMinutes, "30"}, {Rollback, "10"}, {RecurringDays, "1"}});
    EXPECT_EQ(ProductExtensions::Duration(product), TimeSpan::FromHours(2));
    EXPECT_EQ(ProductExtensions::Rollback(product), TimeSpan());
    EXPECT_EQ(ProductExtensions::Recurring(product), TimeSpan::FromDays(1));
    Product bare = Make({});
    bare.Requirements.reset();
    // Starts at the value that is not expected, so the check below proves that the call writes its
    // out parameter even when it returns false.
    RequirementType kind = Consumable;
    EXPECT_FALSE(ProductExtensions::AnyNativeType(bare, kind));
    EXPECT_EQ(kind, NonConsumable);

    // A requirement without a value reads as the zero of the requested type instead of throwing;
    // only text that is there and does not fit is an error.
    const Requirement absent{Level};
    EXPECT_EQ(ValuesExtensions::As<int>(absent), 0);
    EXPECT_EQ(ValuesExtensions::As<std::string>(absent), "");
    EXPECT_TRUE(ValuesExtensions::As<bool>(Requirement{Level, "TRUE"}));
    // The number is 2 to the power 32, which would become 0 if it were cut down to 32 bits, so the
    // range has to be checked.
    EXPECT_THROW(ValuesExtensions::As<int>(Requirement{Level, "4294967296"}), std::invalid_argument);
}

TEST(ShopCatalogue, AContentCountThatIsNoWholeNumberIsLoggedAndCountsAsNone) {
    support::LogCapture log;
    EXPECT_EQ(ProductExtensions::ContentCount({"hard", "170"}), 170);
    // One fraction, one word and one whole number above the int limit of 2147483647. Each must add
    // exactly one line to the log.
    for (const char* bad : {"12.5", "lots", "3000000000"})
        EXPECT_EQ(ProductExtensions::ContentCount({"hard", bad}), std::nullopt) << bad;
    // An empty value also gives no count but is not an error: the log still holds three lines
    // afterwards.
    EXPECT_EQ(ProductExtensions::ContentCount({"noAds", ""}), std::nullopt);
    EXPECT_EQ(log.Count("no whole number"), 3);
}

TEST(ShopCatalogue, PricesComeFromTheStoreOnceItKnowsTheProduct) {
    int asked = 0;
    // The lookup knows nothing on its first call and has the entry from the second on. Neither
    // attaching it nor recognising the product may call it, or the first price below would no
    // longer be "No Wi-Fi".
    Product product = ProductExtensions::WithNative(Make({}), std::nullopt, [&](const std::string&) {
        ++asked;
        return asked < 2 ? std::nullopt : std::optional(NativeStoreEntry{"US$1.99", 1.99, "USD"});
    });
    const RecognizedProduct recognized = RecognizedProduct::RecognizeProduct(product);
    EXPECT_EQ(recognized.GetFakePrice(2), "No Wi-Fi");
    EXPECT_EQ(recognized.Price(), "US$1.99");
    EXPECT_EQ(asked, 2) << "Once known, the entry is kept";
    // The kept entry is scaled: 2 times 1.99 is 3.98, written in the store's own currency style.
    EXPECT_EQ(recognized.GetFakePrice(2), "US$3.98");
    // A price raised 1.5 times makes the real one look 1 - 1/1.5 = 33 percent off. A factor of 0
    // has no such quotient and must give 0.
    EXPECT_EQ(RecognizedProduct::GetDiscountPercents(1.5f), 33);
    EXPECT_EQ(RecognizedProduct::GetDiscountPercents(0), 0);
    EXPECT_EQ(ProductExtensions::NativePrice<std::string>(Make({})), "Loading...");
}

TEST(ShopCatalogue, FiltersPassWhatLacksTheirRequirementAndReadTheFirstOne) {
    auto history = std::make_shared<PurchaseHistory>(
        PurchaseHistory{{"id", At("2026-01-05T10:00:00Z")}, {"id", At("2026-01-05T12:00:00Z")}, {"x", {}}});
    // One second short of 24 hours after the later purchase of "id", which puts the rollback cases
    // on either side of their limit.
    const auto now = At("2026-01-06T11:59:59Z");
    // Limits are tested at their edges. Two purchases use up a stock of 2 but not of 3, and a
    // start date equal to now passes. One hour open and 23 closed repeat every 24 hours from
    // January 1, so 00:59:59 on January 6 is inside and 01:00:00 is already outside. Zero lengths
    // give a cycle of zero, which must fail rather than divide. AdsFilter rejects a product
    // without its requirement, unlike the filters that only restrict.
    const struct {
        FilterPtr Filter;
        std::vector<Requirement> Requirements;
        bool Passes;
    } cases[] = {
        {std::make_shared<StockLimitFilter>(history), {{StockLimit, "2"}}, false},
        {std::make_shared<StockLimitFilter>(history), {{StockLimit, "3"}}, true},
        {std::make_shared<DependencyFilter>(history), {{Dependency, "x"}}, true},
        {std::make_shared<DependencyFilter>(history), {{Dependency, "X"}}, false},
        {std::make_shared<RollbackFilter>(history, now), {{RollbackHours, "24"}}, false},
        {std::make_shared<RollbackFilter>(history, now + TimeSpan::FromSeconds(1)), {{RollbackHours, "24"}}, true},
        {std::make_shared<DateFilter>(now), {{StartDate, "2026-01-06T11:59:59Z"}}, true},
        {std::make_shared<DateFilter>(now), {{EndDate, "2026-01-06T11:59:58Z"}}, false},
        {std::make_shared<DurationFilter>(At("2026-01-06T00:59:59Z"), At("2026-01-01T00:00:00Z")),
         {{DurationHours, "1"}, {RecurringHours, "23"}},
         true},
        {std::make_shared<DurationFilter>(At("2026-01-06T01:00:00Z"), At("2026-01-01T00:00:00Z")),
         {{DurationHours, "1"}, {RecurringHours, "23"}},
         false},
        {std::make_shared<DurationFilter>(now, DateTime()), {{DurationHours, "0"}, {RecurringHours, "0"}}, false},
        {std::make_shared<HardValueFilter>(49), {{HardValue, "50"}}, false},
        {std::make_shared<SessionFilter>(0), {{Session, "0"}}, true},
        {std::make_shared<AdsFilter>(), {}, false},
        {std::make_shared<TagsFilter>(std::vector<ProductTag>{}), {}, true},
    };
    for (int index = 0; const auto& each : cases)
        EXPECT_EQ(each.Filter->Apply(Make(each.Requirements)), each.Passes) << "case " << index++;

    // A missing list acts like an empty one: the rollback has nothing to hold against the product,
    // while FreeFilter demands an entry and fails.
    Product bare = Make({});
    bare.Requirements.reset();
    EXPECT_TRUE(RollbackFilter(history, now).Apply(bare));
    EXPECT_FALSE(FreeFilter().Apply(bare));
    EXPECT_FALSE(TagsFilter({ProductTag::LuckyPack}).Apply(Product{}));
}

TEST(ShopCatalogue, ACompositeStopsAtTheFirstFailureAndABuilderKeepsItsList) {
    // The unreadable level is a trap: LevelFilter throws if it is ever reached, so a plain false
    // proves that ActiveFilter ended the chain before it.
    Product inactive = Make({{Level, "not a number"}});
    inactive.Active = false;
    const CompositeFilter composite({std::make_shared<ActiveFilter>(), std::make_shared<LevelFilter>(1)});
    EXPECT_FALSE(composite.Apply(inactive));

    CompositeFilter::Builder builder(composite);
    const FilterPtr built = builder.Disable<ActiveFilter>().Build();
    EXPECT_THROW(built->Apply(inactive), std::invalid_argument);
    // With both filters disabled the composite is empty and passes everything, the inactive
    // product included.
    builder.Disable<LevelFilter>();
    EXPECT_TRUE(built->Apply(inactive)) << "What the builder changes later shows in what it built";
}

TEST(ShopCatalogue, AProductThatCannotBeReadIsLoggedAndLeftOut) {
    support::LogCapture log;
    // Only "a" can be read. The others have an unknown tag, an unknown requirement type and a
    // number in place of a list; each costs its own product and one log line, not the whole store.
    const auto store = FromJsonText<Store>(R"({"products": [
        {"productIdAndroid": "a", "tags": ["HardPackType"]},
        {"productIdAndroid": "b", "tags": ["NoSuchTag"]},
        {"productIdAndroid": "c", "requirements": [{"type": "Sometimes"}]},
        {"productIdAndroid": "d", "contents": 7}]})");
    ASSERT_EQ(store.Products.size(), 1u);
    EXPECT_EQ(store.Products[0].ProductId(), "a");
    EXPECT_EQ(log.Count("is left out"), 3);
}

// Names match by case and in mixed styles, "energy" but "AlbumGoldPack", so normalising the case
// of the input would break the lookup. An unknown name gives None and a log line, not an
// exception.
TEST(ShopCatalogue, ContentTypesMapToResourcesExactly) {
    EXPECT_EQ(PurchaseService::GetItemResourceType("energy"), ItemResourceType::Energy);
    EXPECT_EQ(PurchaseService::GetItemResourceType("AlbumGoldPack"), ItemResourceType::AlbumGoldPack);
    support::LogCapture log;
    EXPECT_EQ(PurchaseService::GetItemResourceType("Energy"), ItemResourceType::None);
    EXPECT_EQ(log.Count("Logic for product 'Energy' not found"), 1);
}

} // namespace
} // namespace game
