/*
 * Reads a text from front to back into Items, for layout, and PlainText, which leaves the tags
 * out. At each position Markup tries the tag breaker, then a tag, then a single character.
 * TagReader holds the open colours and the raise, and stamps them on each item it adds. Whatever
 * is not a valid tag is read as ordinary characters, so no input is an error.
 */
#include "engine/text/Markup.h"

#include <array>
#include <bit>
#include <charconv>

namespace engine {

namespace {

/// Below these, a sequence of that many bytes is an overlong form, which is not UTF-8.
constexpr std::array<char32_t, 5> SmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t LargestCharacter = 0x10ffff;

// These code points serve only as halves of UTF-16 pairs, and UTF-8 forbids them.
bool IsSurrogate(char32_t character) {
    return character >= 0xd800 && character <= 0xdfff;
}

/// Takes one character off the front of `text`; none for a byte that starts no valid one.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // The text must not be empty, which the loop in Markup ensures.
    const auto lead = std::uint8_t(text.front());
    // The leading one bits give the length of the sequence: none for ASCII, 3 for 0xE2, and 1 for
    // a continuation byte, which cannot come first.
    const std::size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return std::nullopt;
    // The bytes E2 82 AC give 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7f >> length);
    for (const std::uint8_t next : text.substr(0, length - 1)) {
        // Only the lead byte is gone at this point, so reading resumes right after it and a valid
        // character there is not lost.
        if (std::countl_one(next) != 1)
            return std::nullopt;
        character = character << 6 | (next & 0x3f);
    }
    if (character < SmallestOfLength[length] || character > LargestCharacter || IsSurrogate(character))
        return std::nullopt;
    text.remove_prefix(length - 1);
    return character;
}

// A number with "px" or no unit is divided by `em`: at 20, both "10" and "10px" give 0.5, as does
// "0.5em". The final comparison also refuses infinities and NaN, for which it is false.
std::optional<float> ParseEms(std::string_view text, float em) {
    constexpr float Longest = 1000;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view unit = text.substr(end - text.data());
    if (error != std::errc() || !(unit.empty() || unit == "px" || unit == "em"))
        return std::nullopt;
    const float ems = unit == "em" ? value : value / em;
    return std::abs(ems) <= Longest ? std::optional(ems) : std::nullopt;
}

Sprite IconNamed(std::string_view name) {
    const Sprite icon = Sprite::Find("icons/" + std::string(name));
    return icon ? icon : Sprite::Named(name);
}

/// Keeps track of the open tags while a text is read.
class TagReader {
public:
    TagReader(std::vector<TextItem>& items, float em) : _items(items), _em(em) {}

    TextItem& Add(TextItem::Kind kind) {
        return _items.emplace_back(TextItem{
            .Type = kind, .Tint = _colors.empty() ? std::nullopt : std::optional(_colors.back()), .Raise = _raise});
    }

    /// Takes a tag off the front of `text`, if that is what stands there.
    bool Take(std::string_view& text) {
        // A second opening bracket before the closing one means that the first is plain text, and
        // a tag may still start at the second.
        const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : text.npos;
        if (end == text.npos || text[end] != '>')
            return false;
        const std::string_view tag = text.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (!Apply(tag.substr(0, equals), value))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    // False leaves the tag in the text as written, as for an unknown name or a bad value. Colours
    // nest, and closing one returns to the one around it, or does nothing when none is open. The
    // raise does not nest: closing it clears it whatever came before.
    bool Apply(std::string_view name, std::string_view value) {
        const std::optional<float> ems = ParseEms(value, _em);
        if (const std::optional<Color> color = name == "color" ? Color::Parse(value) : std::nullopt)
            _colors.push_back(*color);
        else if (name == "/color")
            _colors.resize(std::max<std::size_t>(_colors.size(), 1) - 1);
        else if (name == "voffset" && ems)
            _raise = ems;
        else if (name == "/voffset")
            _raise.reset();
        else if (name == "space" && ems)
            Add(TextItem::Kind::Space).Width = *ems;
        else if ((name == "sprite" || name == "sprite name") && !value.empty())
            Add(TextItem::Kind::Icon).Icon = IconNamed(value);
        else
            return false;
        return true;
    }

    std::vector<TextItem>& _items;
    float _em;
    std::vector<Color> _colors;
    std::optional<float> _raise;
};

} // namespace

Markup::Markup(std::string_view text, float em) {
    // Each item uses up at least one byte, so the list never has to grow beyond this.
    Items.reserve(text.size());
    TagReader tags(Items, em);
    while (!text.empty()) {
        if (text.starts_with(TagBreaker)) {
            text.remove_prefix(TagBreaker.size());
        } else if (!tags.Take(text)) {
            // What was taken is the difference between the two views, so PlainText gets the
            // original bytes, or a question mark for an invalid one.
            const std::string_view before = text;
            const std::optional<char32_t> character = TakeCharacter(text);
            PlainText += character ? before.substr(0, before.size() - text.size()) : "?";
            // A carriage return stays in PlainText but makes no item, and a tab becomes a space
            // only in its item.
            if (character != U'\r')
                tags.Add(TextItem::Kind::Character).Character = character == U'\t' ? U' ' : character.value_or(U'?');
        }
    }
}

} // namespace engine
