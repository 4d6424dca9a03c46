#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier; all zero when empty.
class Guid {
public:
    /// A version 4 identifier drawn from the process's source of chance, so a seeded run repeats its identifiers.
    static Guid NewGuid();
    /// Takes 32 hexadecimal digits of either case, plain or grouped 8-4-4-4-12.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// 36 characters: lower case, with hyphens.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

} // namespace engine
