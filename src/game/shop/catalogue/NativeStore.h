#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace game {

/// What the platform's store knows of one paid product, for showing its price.
struct NativeStoreEntry {
    std::string LocalizedPrice;
    double Price = 0;
    /// ISO 4217, such as "EUR".
    std::string IsoCurrencyCode;
};

/// The platform's store as the catalogue sees it: Service<NativeStore>(), which the host provides. Without one the
/// catalogue is ready at once and knows no prices.
class NativeStore {
public:
    virtual ~NativeStore() = default;

    virtual bool Initialized() const = 0;
    /// None for a product that the store does not sell.
    virtual std::optional<NativeStoreEntry> FindEntry(std::string_view productId) const = 0;
};

} // namespace game
