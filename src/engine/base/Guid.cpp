/*
 * Makes, reads and writes identifiers as 16 bytes in the order of their text, two hexadecimal
 * digits to a byte.
 */
#include "engine/base/Guid.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr std::size_t PlainLength = 32;
constexpr std::size_t GroupedLength = 36;
constexpr std::size_t VersionByte = 6;
constexpr std::size_t VariantByte = 8;

// Four, six, eight and ten bytes are 8, 12, 16 and 20 digits, the places where hyphens go.
bool StartsGroup(std::size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

} // namespace

Guid Guid::NewGuid() {
    Guid guid;
    for (std::uint8_t& byte : guid._bytes) {
        byte = static_cast<std::uint8_t>(Chance().Bits());
    }
    // Puts the version in the upper four bits: 0xb7 becomes 0x47.
    guid._bytes[VersionByte] = (guid._bytes[VersionByte] & 0x0f) | 0x40;
    // Sets the top two bits to 10, so this byte's first digit is 8, 9, a or b.
    guid._bytes[VariantByte] = (guid._bytes[VariantByte] & 0x3f) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != PlainLength && text.size() != GroupedLength) {
        return std::nullopt;
    }
    Guid guid;
    const char* next = text.data();
    for (std::size_t i = 0; i < guid._bytes.size(); ++i, next += 2) {
        // The step past the hyphen happens only in grouped text at the start of a group.
        if (text.size() == GroupedLength && StartsGroup(i) && *next++ != '-') {
            return std::nullopt;
        }
        // Comparing the end pointer refuses a pair with one bad digit, such as "1g", which would
        // otherwise be read as 1.
        if (std::from_chars(next, next + 2, guid._bytes[i], 16).ptr != next + 2) {
            return std::nullopt;
        }
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        text += fmt::format("{}{:02x}", StartsGroup(i) ? "-" : "", _bytes[i]);
    }
    return text;
}

} // namespace engine
