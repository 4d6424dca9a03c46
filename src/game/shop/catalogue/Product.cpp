#include "game/shop/catalogue/Product.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"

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
    fields("contents", Contents);
    fields("tags", Tags);
    fields("requirements", Requirements);
    fields("features", Features);
}

void LeveledProduct::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("level", Level);
    fields("isAllLevels", IsAllLevels);
}

} // namespace game
