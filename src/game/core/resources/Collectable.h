#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// An amount of one resource, never negative.
class Collectable {
public:
    static const Collectable Empty;

    constexpr Collectable() = default;
    constexpr Collectable(ItemResourceType type, std::int64_t amount) : _type(type), _amount(amount < 0 ? 0 : amount) {}

    ItemResourceType Type() const { return _type; }
    std::int64_t Amount() const { return _amount; }
    /// Saturates, with an entry in the log.
    int IntAmount() const;
    /// "Soft=10"
    std::string ToString() const;

    /// These keep the left type and do not look at the right one.
    Collectable operator+(const Collectable& other) const;
    Collectable operator-(const Collectable& other) const { return {_type, _amount - other._amount}; }

    bool operator==(const Collectable&) const = default;
    /// Throws std::logic_error across types.
    std::strong_ordering operator<=>(const Collectable& other) const;

    void Describe(JsonFields& fields);

private:
    ItemResourceType _type = ItemResourceType::None;
    std::int64_t _amount = 0;
};

} // namespace game

template <>
struct std::hash<game::Collectable> {
    std::size_t operator()(const game::Collectable& collectable) const noexcept {
        return static_cast<std::size_t>(collectable.Amount()) * 397 ^ static_cast<std::size_t>(collectable.Type());
    }
};
