/*
 * Maps a saved purchase to its two JSON keys, productId and purchasedAt.
 */
#include "game/shop/catalogue/Purchase.h"

#include "engine/json/JsonMapping.h"

namespace game {

void Purchase::Describe(JsonFields& fields) {
    fields("productId", ProductId);
    fields("purchasedAt", PurchasedAt);
}

} // namespace game
