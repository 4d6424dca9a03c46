#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/core/resources/Collectable.h"

namespace game {

/// Amounts of several resources, at most one of each type, in the order they were added. Operations give a new value.
class CompositeCollectable {
public:
    CompositeCollectable() = default;
    CompositeCollectable(ItemResourceType type, std::int64_t amount) { Put({type, amount}); }
    /// A later collectable of a type replaces an earlier one.
    explicit CompositeCollectable(const std::vector<Collectable>& collectables);
    CompositeCollectable(std::initializer_list<Collectable> collectables)
        : CompositeCollectable(std::vector(collectables)) {}
    template <std::integral Count>
    explicit CompositeCollectable(const OrderedMap<ItemResourceType, Count>& counts) {
        for (const auto& [type, count] : counts)
            Put({type, count});
    }

    const std::vector<Collectable>& Collectables() const { return _collectables; }
    auto begin() const { return _collectables.begin(); }
    auto end() const { return _collectables.end(); }

    /// Entries of 0 do not count.
    bool Empty() const { return TotalCount() == 0; }
    std::int64_t TotalCount() const;
    std::int64_t OfType(ItemResourceType type, std::int64_t defaultValue = 0) const;
    int IntOfType(ItemResourceType type, int defaultValue = 0) const;
    Collectable CollectableOfType(ItemResourceType type, std::int64_t defaultValue = 0) const;
    /// Whether this covers every amount of `others`.
    bool Enough(const CompositeCollectable& others) const;
    /// How much more of the type `others` has.
    std::int64_t Diff(const CompositeCollectable& others, ItemResourceType type) const;

    /// The types, with coins swapped to the front.
    std::vector<ItemResourceType> VisuallyOrderedKeys() const;
    /// For logs; follows the text in `builder`, when there is one, and is appended to it.
    std::string AsVisualString(std::string* builder = nullptr, bool singleLine = true) const;

    [[nodiscard]] CompositeCollectable Increase(ItemResourceType type, std::int64_t amount) const;
    [[nodiscard]] CompositeCollectable Increase(const Collectable& collectable) const;
    [[nodiscard]] CompositeCollectable Increase(const CompositeCollectable& others) const;
    /// A type that has no entry gets none.
    [[nodiscard]] CompositeCollectable Decrease(ItemResourceType type, std::int64_t amount) const;
    [[nodiscard]] CompositeCollectable Decrease(const Collectable& collectable) const;
    [[nodiscard]] CompositeCollectable Decrease(const CompositeCollectable& others) const;
    [[nodiscard]] CompositeCollectable RewriteCount(ItemResourceType type, std::int64_t amount) const;
    [[nodiscard]] CompositeCollectable RemoveEmpty() const;

    CompositeCollectable operator+(const CompositeCollectable& others) const { return Increase(others); }
    CompositeCollectable operator-(const CompositeCollectable& others) const { return Decrease(others); }

private:
    const Collectable* Find(ItemResourceType type) const;
    void Put(Collectable collectable);

    std::vector<Collectable> _collectables;
};

/// Writes a composite as an array of collectables, and also reads the two older object forms.
struct CompositeCollectableConverter {
    static CompositeCollectable Read(const Json& json);
    static Json Write(const CompositeCollectable& composite, const JsonRules& rules);
};

} // namespace game

template <>
struct engine::JsonCodec<game::CompositeCollectable> : game::CompositeCollectableConverter {};
