#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

/// One thing in a text that moves the pen. Lengths are in ems.
struct TextItem {
    enum class Kind { Character, Space, Icon };

    Kind Type = Kind::Character;
    char32_t Character = 0;
    /// Of a space tag.
    float Width = 0;
    Sprite Icon;
    /// From the tags that it stands inside.
    std::optional<Color> Tint;
    std::optional<float> Raise;
};

/// A text with its tags read; see TextLayout.
struct Markup {
    /// Put after a "<", this invisible character keeps it from opening a tag.
    static constexpr std::string_view TagBreaker = "\u2060";

    /// `em` is the font's size in the units that tags use. Bytes that are not UTF-8 become question marks.
    Markup(std::string_view text, float em);

    std::vector<TextItem> Items;
    std::string PlainText;
};

} // namespace engine
