/*
 * Names the JSON fields of the catalogue's records, and answers for a product's tags and its entry
 * in the platform's store.
 */
#include "game/shop/catalogue/Product.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

void Content::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("value", Value);
}

void Requirement::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("value", Value);
}

void Feature::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("value", Value);
}

const std::optional<NativeStoreEntry>& Product::Native() const {
    // Only a found entry is kept, so an unknown product is asked for again on each call. This
    // writes the cache although the method is const, so calls on one product must not overlap
    // between threads.
    if (!NativeCached && FindNativeFunc)
        NativeCached = FindNativeFunc(ProductIdAndroid);
    return NativeCached;
}

bool Product::HasTag(ProductTag tag) const {
    return Tags && std::ranges::find(*Tags, tag) != Tags->end();
}

void Product::Describe(JsonFields& fields) {
    fields("productIdIos", ProductIdIos);
    fields("productIdAndroid", ProductIdAndroid);
    fields("active", Active);
    // ConfigBounds::Parts is the bound for each of the four lists.
    fields.AtMost("contents", Contents, ConfigBounds::Parts);
    fields.AtMost("tags", Tags, ConfigBounds::Parts);
    fields.AtMost("requirements", Requirements, ConfigBounds::Parts);
    fields.AtMost("features", Features, ConfigBounds::Parts);
}

void LeveledProduct::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("level", Level);
    fields("isAllLevels", IsAllLevels);
}

} // namespace game
