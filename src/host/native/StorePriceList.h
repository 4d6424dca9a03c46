#pragma once

#include <map>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/json/JsonForward.h"
#include "game/shop/catalogue/NativeStore.h"

namespace host {

/// The store's prices on the desktop, from a settings file: a packaged list, or the file that the native settings
/// name. The game takes no payments, so this is all that the store is.
class StorePriceList final : public game::NativeStore {
public:
    /// A line of some hundred bytes for each product leaves room for thousands of them.
    static constexpr std::uint64_t LargestFile = 1 << 20;

    struct Entry {
        std::string ProductId;
        std::string Price;
        double Amount = 0;
        std::string Currency;

        void Describe(engine::JsonFields& fields);
    };

    struct Document {
        bool Ready = true;
        std::vector<Entry> Products;

        void Describe(engine::JsonFields& fields);
    };

    /// Throws with one line that names the file and the fault. Without a file, the packaged list, if there is one.
    static StorePriceList Read(const std::string& path, const engine::ContentLibrary& content);

    bool Initialized() const override { return _ready; }
    std::optional<game::NativeStoreEntry> FindEntry(std::string_view productId) const override;

private:
    bool _ready = true;
    std::map<std::string, game::NativeStoreEntry, std::less<>> _entries;
};

} // namespace host
