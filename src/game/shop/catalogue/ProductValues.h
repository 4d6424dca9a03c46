#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/TypeName.h"
#include "game/shop/catalogue/Product.h"

namespace game {

namespace ValuesExtensions {

/// Each throws std::invalid_argument for a text that is not wholly its kind, or out of its range.
bool ParseBool(const std::string& text);
std::int32_t ParseInt(const std::string& text);
std::int64_t ParseLong(const std::string& text);
double ParseDouble(const std::string& text);
DateTime ParseDate(const std::string& text);

/// Reads a setting's text as a T. A missing provider or text gives T's default; a text that is not a T throws.
template <class T, IValueProvider Provider>
T As(const Provider* provider) {
    if (!provider || !provider->Value)
        return T{};
    const std::string& text = *provider->Value;
    if constexpr (std::same_as<T, bool>)
        return ParseBool(text);
    else if constexpr (std::same_as<T, std::int32_t>)
        return ParseInt(text);
    else if constexpr (std::same_as<T, std::int64_t>)
        return ParseLong(text);
    else if constexpr (std::same_as<T, float>)
        return static_cast<float>(ParseDouble(text));
    else if constexpr (std::same_as<T, double>)
        return ParseDouble(text);
    else if constexpr (std::same_as<T, DateTime>)
        return ParseDate(text);
    else if constexpr (std::same_as<T, std::string>)
        return text;
    else
        throw std::invalid_argument("can't cast value to " + TypeName(typeid(T)) + ", not supported");
}

template <class T, IValueProvider Provider>
T As(const Provider& provider) {
    return As<T>(&provider);
}

} // namespace ValuesExtensions

/// What the catalogue, cards and filters read off a configured product.
namespace ProductExtensions {

/// The first requirement of the kind, or null.
const Requirement* Find(const Product& product, RequirementType type);
bool Has(const Product& product, RequirementType type);

/// Zero without a requirement of the family; else the first one's value in its unit.
TimeSpan Rollback(const Product& product);
TimeSpan Duration(const Product& product);
TimeSpan Recurring(const Product& product);
TimeSpan DeleteAfter(const Product& product);
/// The first of the two paid kinds; false and NonConsumable when there is none.
bool AnyNativeType(const Product& product, RequirementType& consumability);
Product WithNative(const Product& product, std::optional<NativeStoreEntry> entry, Product::FindNative lookup);

/// The store's price text, "Loading..." until the store knows the product.
std::string NativePriceText(const Product& product);
/// The store's price, 0 until it knows the product.
float NativePriceValue(const Product& product);

/// The price as text or as a float; no other kind.
template <class T>
T NativePrice(const Product& product) {
    if constexpr (std::same_as<T, std::string>)
        return NativePriceText(product);
    else if constexpr (std::same_as<T, float>)
        return NativePriceValue(product);
    else
        throw std::invalid_argument("only <float> and <string> prices are supported");
}

/// Empty until the store knows the product.
std::string NativeCurrency(const Product& product);

/// A content's count: none for a content without one. A count that is not a 32-bit integer is logged and gives none.
std::optional<int> ContentCount(const Content& content);

} // namespace ProductExtensions

} // namespace game
