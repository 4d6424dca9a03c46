/*
 * Turns colour text into a Color, trying the exact lower-case names first and then hexadecimal
 * digits after a hash sign.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> Named[] = {
    {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},  {"green", 0x008000},
    {"blue", 0x0000ff},   {"yellow", 0xffff00}, {"cyan", 0x00ffff}, {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"grey", 0x808080}, {"gray", 0x808080},
};

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : Named)
        if (text == name)
            return Hex(rgb);
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Short forms use one digit per part: "#f80" reads 15, 8 and 0, which become 1, about 0.53 and
    // 0, and alpha keeps its default of 1.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t part = 0; part * digits < text.size(); ++part) {
        const char* first = text.data() + part * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends one short and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        parts[part] = value / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

} // namespace engine
