#include "game/shop/catalogue/Product.h"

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

void Product::Describe(JsonFields& fields) {
    fields("productIdIos", ProductIdIos);
    fields("productIdAndroid", ProductIdAndroid);
    fields("active", Active);
    fields("contents", Contents);
    fields("tags", Tags);
    fields("requirements", Requirements);
    fields("features", Features);
}

} // namespace game
