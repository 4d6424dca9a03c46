/*
 * Keeps a short list of typed amounts and does lookup, arithmetic and JSON on it. Entries go in
 * through Put, which holds each type to one entry, and lookups by type go through Find, a linear
 * scan. Increase and Decrease both end in RewriteCount, which changes a copy, so the operands stay
 * as they were. The converter writes one shape and reads three.
 */
#include "game/core/resources/CompositeCollectable.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "engine/json/JsonMapping.h"
#include "game/common/math/ConvertToIntSafe.h"

namespace game {

CompositeCollectable::CompositeCollectable(const std::vector<Collectable>& collectables) {
    for (const Collectable& collectable : collectables)
        Put(collectable);
}

const Collectable* CompositeCollectable::Find(ItemResourceType type) const {
    const auto found = std::ranges::find(_collectables, type, &Collectable::Type);
    // Points into the vector, so it holds only until the list changes; null means no entry, which
    // differs from an entry of 0.
    return found == _collectables.end() ? nullptr : &*found;
}

// Replaces in place, so a type keeps its position when its amount changes.
void CompositeCollectable::Put(Collectable collectable) {
    const auto found = std::ranges::find(_collectables, collectable.Type(), &Collectable::Type);
    if (found == _collectables.end())
        _collectables.push_back(collectable);
    else
        *found = collectable;
}

// The sum starts as type None and mixes all types, which works because Collectable's + keeps the
// left type; it saturates.
std::int64_t CompositeCollectable::TotalCount() const {
    Collectable total;
    for (const Collectable& collectable : _collectables)
        total = total + collectable;
    return total.Amount();
}

std::int64_t CompositeCollectable::OfType(ItemResourceType type, std::int64_t defaultValue) const {
    const Collectable* found = Find(type);
    return found ? found->Amount() : defaultValue;
}

int CompositeCollectable::IntOfType(ItemResourceType type, int defaultValue) const {
    return MathUtils::ConvertToIntSafe(OfType(type, defaultValue));
}

Collectable CompositeCollectable::CollectableOfType(ItemResourceType type, std::int64_t defaultValue) const {
    // The constructor clamps, so a negative default comes back as 0 here, while OfType returns it
    // unchanged.
    return {type, OfType(type, defaultValue)};
}

bool CompositeCollectable::Enough(const CompositeCollectable& others) const {
    // A type missing here counts as 0, so it covers only a demand of 0; empty `others` are always
    // covered.
    return std::ranges::all_of(others,
                               [&](const Collectable& other) { return OfType(other.Type()) >= other.Amount(); });
}

std::int64_t CompositeCollectable::Diff(const CompositeCollectable& others, ItemResourceType type) const {
    // With 3 here and 10 in `others` the result is 7; the other way round it is -7.
    return others.OfType(type) - OfType(type);
}

std::vector<ItemResourceType> CompositeCollectable::VisuallyOrderedKeys() const {
    std::vector<ItemResourceType> types;
    for (const Collectable& collectable : _collectables) {
        types.push_back(collectable.Type());
        // A swap, not a shift: Energy, Hard, Soft becomes Soft, Hard, Energy, and types added
        // later follow behind.
        if (collectable.Type() == ItemResourceType::Soft)
            std::swap(types.front(), types.back());
    }
    return types;
}

std::string CompositeCollectable::AsVisualString(std::string* builder, bool singleLine) const {
    // Returns before `builder` is touched, so nothing is appended for a composite whose entries
    // are all 0.
    if (Empty())
        return "Empty composite collectable";

    std::string text = singleLine ? "" : "\n";
    for (const Collectable& entry : _collectables) {
        // Compares addresses, not values; this works because the loop takes entries by reference.
        const char* separator = &entry == &_collectables.back() ? ";" : ", ";
        text += singleLine ? fmt::format("{{{}: {}}}{}", entry.Type(), entry.Amount(), separator)
                           : fmt::format(" - {}: {}\n", entry.Type(), entry.Amount());
    }
    // With a builder the result is a copy of its whole text, not just of the part added here.
    return builder ? builder->append(text) : text;
}

CompositeCollectable CompositeCollectable::Increase(ItemResourceType type, std::int64_t amount) const {
    // A negative amount lowers the count, and Collectable's constructor stops it at 0: 3 with -5
    // gives 0.
    return RewriteCount(type, SaturatingAdd(OfType(type), amount));
}

CompositeCollectable CompositeCollectable::Increase(const Collectable& collectable) const {
    return Increase(collectable.Type(), collectable.Amount());
}

CompositeCollectable CompositeCollectable::Increase(const CompositeCollectable& others) const {
    CompositeCollectable sum = *this;
    for (const Collectable& other : others)
        sum = sum.Increase(other);
    return sum;
}

CompositeCollectable CompositeCollectable::Decrease(ItemResourceType type, std::int64_t amount) const {
    // Without the Find test, a missing type would gain an entry of 0. The saturating negation
    // keeps the lowest 64-bit amount from overflowing.
    return Find(type) ? Increase(type, SaturatingMultiply(amount, -1)) : *this;
}

CompositeCollectable CompositeCollectable::Decrease(const Collectable& collectable) const {
    return Decrease(collectable.Type(), collectable.Amount());
}

CompositeCollectable CompositeCollectable::Decrease(const CompositeCollectable& others) const {
    CompositeCollectable rest = *this;
    for (const Collectable& other : others)
        rest = rest.Decrease(other);
    return rest;
}

CompositeCollectable CompositeCollectable::RewriteCount(ItemResourceType type, std::int64_t amount) const {
    CompositeCollectable changed = *this;
    changed.Put({type, amount});
    return changed;
}

CompositeCollectable CompositeCollectable::RemoveEmpty() const {
    CompositeCollectable changed = *this;
    std::erase_if(changed._collectables, [](const Collectable& collectable) { return collectable.Amount() == 0; });
    return changed;
}

CompositeCollectable CompositeCollectableConverter::Read(const Json& json) {
    if (json.IsArray())
        return CompositeCollectable(FromJson<std::vector<Collectable>>(json));
    if (!json.IsObject())
        throw JsonError(fmt::format("Cannot deserialize CompositeCollectable from token type {}", json.KindName()));

    const JsonFields fields(json);
    if (const auto list = fields.ReadOnly<std::vector<Collectable>>("collectables"))
        return CompositeCollectable(*list);

    OrderedMap<ItemResourceType, std::int64_t> counts;
    if (const auto table = fields.ReadOnly<OrderedMap<std::string, Json>>("collectablesInternal")) {
        // The key decides the type and the value gives only the amount. A name that is no longer
        // in the enum is skipped, so its amount is dropped and the rest still loads.
        for (const auto& [name, value] : *table) {
            if (const auto type = ParseEnum<ItemResourceType>(name, LetterCase::Exact))
                counts[*type] = JsonFields::ReadMember<Collectable>(name, value).Amount();
        }
    }
    return CompositeCollectable(counts);
}

Json CompositeCollectableConverter::Write(const CompositeCollectable& composite, const JsonRules& rules) {
    // Only the array is written, so data read from an object form changes to the array form when
    // it is next written.
    return ToJson(composite.Collectables(), rules);
}

} // namespace game
