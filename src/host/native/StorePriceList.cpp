/*
 * Turns a JSON price list into a lookup from product id to store entry. Read takes the packaged
 * list or a file from disk and parses it through the two Describe methods into a Document. It then
 * copies that into the map that FindEntry searches.
 */
#include "host/native/StorePriceList.h"

#include <cmath>
#include <stdexcept>

#include "engine/json/JsonMapping.h"
#include "engine/storage/DataFolder.h"

namespace host {

using namespace engine;

namespace {

constexpr std::string_view PackagedList = "config/prices.json";

} // namespace

void StorePriceList::Entry::Describe(JsonFields& fields) {
    fields.Required("productId", ProductId);
    fields.Required("price", Price);
    fields("amount", Amount);
    fields("currency", Currency);
    // NaN and positive infinity are not below 0, so the sign test alone would let them in. The
    // check applies to reading only.
    if (fields.IsReading() && (!std::isfinite(Amount) || Amount < 0))
        throw JsonError("Expected a price of 0 or more.", "amount");
}

void StorePriceList::Document::Describe(JsonFields& fields) {
    fields("ready", Ready);
    fields("products", Products);
}

StorePriceList StorePriceList::Read(const std::string& path, const ContentLibrary& content) {
    const std::string name = path.empty() ? std::string(PackagedList) : path;
    try {
        const std::optional<std::string> text =
            path.empty() ? content.ReadText(PackagedList) : ReadWholeFile(path, LargestFile);
        StorePriceList list;
        // A share folder without the list is a store that knows no product.
        if (!text)
            return list;
        const auto document = FromJsonText<Document>(*text);
        list._ready = document.Ready;
        // try_emplace leaves a key that is there already alone, so when a productId is listed
        // twice the first entry counts.
        for (const Entry& entry : document.Products)
            list._entries.try_emplace(entry.ProductId,
                                      game::NativeStoreEntry{entry.Price, entry.Amount, entry.Currency});
        return list;
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

std::optional<game::NativeStoreEntry> StorePriceList::FindEntry(std::string_view productId) const {
    const auto found = _entries.find(productId);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

} // namespace host
