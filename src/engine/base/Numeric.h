#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

// Conversions that are defined for every input, for numbers that come from a save, a configuration or the network.
namespace engine {

/// `value` as a `To`, clamped to its range. Reals are cut towards zero, and NaN counts as 0.
template <std::integral To = int, class From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (value != value)
            return 0;
        if (value >= static_cast<From>(Limits::max()))
            return Limits::max();
        return value <= static_cast<From>(Limits::min()) ? Limits::min() : static_cast<To>(value);
    } else {
        if (std::cmp_greater(value, Limits::max()))
            return Limits::max();
        return std::cmp_less(value, Limits::min()) ? Limits::min() : static_cast<To>(value);
    }
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The nearest integer, halves to the even neighbour.
inline int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

inline int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

} // namespace engine
