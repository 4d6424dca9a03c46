/*
 * Turns the text values of requirements and contents into numbers, truth values, dates and time
 * spans, and answers questions about a product from them. The parsers throw std::invalid_argument
 * on text they do not accept. The span functions share SpanOf, which picks the unit from the
 * requirement's type, and the price functions go through Product::Native, so they may ask the
 * store.
 */
#include "game/shop/catalogue/ProductValues.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "game/core/logging/Logger.h"

namespace game {
namespace ValuesExtensions {
namespace {

template <class Number>
Number ParseNumber(const std::string& text) {
    // Leading and trailing spaces are allowed, as a number parse of the invariant culture allows them.
    const auto first = text.find_first_not_of(' ');
    // For " +42 " first is 1 and last is 3; the text between them, without the plus, gives 42.
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        throw std::invalid_argument("'" + text + "' is not a number");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars takes a minus sign but not a plus, so the plus is stepped over.
    if (*begin == '+')
        ++begin;
    Number value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // A parse that stops early is refused as well, so "12x" fails instead of giving 12, and so
    // does "3.5" as an integer. A number too large for its type fails through the error code.
    if (error != std::errc() || stop != end)
        throw std::invalid_argument("'" + text + "' is not a number of its kind");
    return value;
}

} // namespace

bool ParseBool(const std::string& text) {
    std::string lower = text;
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold. Spaces are not trimmed here, so " true" throws.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    throw std::invalid_argument("'" + text + "' is not a truth value");
}

std::int32_t ParseInt(const std::string& text) {
    return ParseNumber<std::int32_t>(text);
}

std::int64_t ParseLong(const std::string& text) {
    return ParseNumber<std::int64_t>(text);
}

double ParseDouble(const std::string& text) {
    return ParseNumber<double>(text);
}

DateTime ParseDate(const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date)
        throw std::invalid_argument("'" + text + "' is not a date");
    return *date;
}

} // namespace ValuesExtensions

namespace ProductExtensions {
namespace {

struct SpanFamily {
    RequirementType Minutes;
    RequirementType Hours;
    RequirementType Days;
};

TimeSpan SpanOf(const Product& product, SpanFamily family) {
    if (!product.Requirements)
        return {};
    // The first of the family in the list wins and units are not added up: 2 hours followed by 30
    // minutes gives 2 hours. A missing family gives a zero span, just as a configured 0 does, so
    // telling them apart takes a separate check for presence.
    const auto first = std::ranges::find_if(*product.Requirements, [&](const Requirement& requirement) {
        return requirement.Type == family.Minutes || requirement.Type == family.Hours ||
               requirement.Type == family.Days;
    });
    if (first == product.Requirements->end())
        return {};
    const int value = ValuesExtensions::As<std::int32_t>(*first);
    if (first->Type == family.Minutes)
        return TimeSpan::FromMinutes(value);
    return first->Type == family.Hours ? TimeSpan::FromHours(value) : TimeSpan::FromDays(value);
}

} // namespace

const Requirement* Find(const Product& product, RequirementType type) {
    if (!product.Requirements)
        return nullptr;
    // The pointer leads into the product's own list, so it is valid only while the product lives
    // and that list is unchanged.
    const auto found = std::ranges::find(*product.Requirements, type, &Requirement::Type);
    return found == product.Requirements->end() ? nullptr : &*found;
}

bool Has(const Product& product, RequirementType type) {
    return Find(product, type) != nullptr;
}

TimeSpan Rollback(const Product& product) {
    using enum RequirementType;
    return SpanOf(product, {RollbackMinutes, RollbackHours, RollbackDays});
}

TimeSpan Duration(const Product& product) {
    using enum RequirementType;
    return SpanOf(product, {DurationMinutes, DurationHours, DurationDays});
}

TimeSpan Recurring(const Product& product) {
    using enum RequirementType;
    return SpanOf(product, {RecurringMinutes, RecurringHours, RecurringDays});
}

TimeSpan DeleteAfter(const Product& product) {
    using enum RequirementType;
    return SpanOf(product, {DeleteAfterMinutes, DeleteAfterHours, DeleteAfterDays});
}

bool AnyNativeType(const Product& product, RequirementType& consumability) {
    // Set before the early returns, so the out parameter holds NonConsumable whenever the answer
    // is false.
    consumability = RequirementType::NonConsumable;
    if (!product.Requirements)
        return false;
    const auto paid = std::ranges::find_if(*product.Requirements, [](const Requirement& requirement) {
        return requirement.Type == RequirementType::Consumable || requirement.Type == RequirementType::NonConsumable;
    });
    if (paid == product.Requirements->end())
        return false;
    consumability = paid->Type;
    return true;
}

Product WithNative(const Product& product, std::optional<NativeStoreEntry> entry, Product::FindNative lookup) {
    Product bound = product;
    bound.NativeCached = std::move(entry);
    bound.FindNativeFunc = std::move(lookup);
    return bound;
}

std::string NativePriceText(const Product& product) {
    const auto& entry = product.Native();
    // As Native keeps asking until an entry is found, a later call can give the price in place of
    // this text.
    return entry ? entry->LocalizedPrice : "Loading...";
}

float NativePriceValue(const Product& product) {
    const auto& entry = product.Native();
    return entry ? static_cast<float>(entry->Price) : 0.0f;
}

std::string NativeCurrency(const Product& product) {
    const auto& entry = product.Native();
    return entry ? entry->IsoCurrencyCode : std::string();
}

std::optional<int> ContentCount(const Content& content) {
    // A missing count is passed over silently; only text that fails to parse is logged. This check
    // also makes the dereference of Value in the log message valid.
    if (!content.Value || content.Value->empty())
        return std::nullopt;
    try {
        return ValuesExtensions::As<std::int32_t>(content);
    } catch (const std::invalid_argument&) {
        Logger::Error(fmt::format("Content {} has the count '{}', which is no whole number; it is skipped",
                                  content.Type, *content.Value));
        return std::nullopt;
    }
}

} // namespace ProductExtensions
} // namespace game
