/*
 * Cuts an SVG text into its view, metadata entries and body by searching for markers, without an
 * XML parser, and later turns that body into coloured elements. Colouring layers values, with the
 * first palette at the bottom, then the chosen palette, then the caller's options, fills the
 * $names from them and swaps literal colours last. Problems are reported through the Entry to
 * blame, and the code after each Refuse relies on it not returning.
 */
#include "bake/SvgSource.h"

#include "bake/art/Image.h"

#include <cctype>
#include <fmt/format.h>
#include <set>

namespace bake {
namespace {

// Shades lean towards the ink of the game's text, which keeps them lively where black would muddy them.
constexpr Pixel Shade{43, 32, 84, 255};

// Returns the first position from `at` whose character fails the test, or the text's size. The
// cast matters because the <cctype> functions are undefined for negative char values, which UTF-8
// bytes can be.
size_t SkipWhile(const std::string& text, size_t at, int (*test)(int)) {
    while (at < text.size() && test(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// Counts from zero, so callers add the number of the line where the text begins.
int LinesBefore(const std::string& text, size_t end) {
    return static_cast<int>(std::ranges::count(std::string_view(text).substr(0, end), '\n'));
}

// The sign of `percent` picks the colour to lean towards and its magnitude how far: '#ffffff' at
// -100 becomes Shade itself, '#2b2054'. Mix clamps the share, so anything beyond 100 acts as 100.
std::string Tinted(const std::string& color, int percent, const Entry& user) {
    // Reaching position 7 means that all six characters after the '#' are hex digits, so stoul
    // below cannot fail.
    if (color.size() != 7 || color[0] != '#' || SkipWhile(color, 1, std::isxdigit) != 7) {
        user.Refuse(fmt::format("'{}' cannot be shaded: it is not a #rrggbb colour", color));
    }
    const unsigned long rgb = std::stoul(color.substr(1), nullptr, 16);
    const Pixel mixed = Mix(Pixel(rgb >> 16, (rgb >> 8) & 255, rgb & 255, 255), percent > 0 ? White : Shade,
                            static_cast<float>(std::abs(percent)) / 100);
    return fmt::format("#{:02x}{:02x}{:02x}", mixed.r, mixed.g, mixed.b);
}

// "$name" is the value, "$name+20" that colour 20% lighter and "$name-20" 20% darker.
std::string FillNames(const SvgSource& source, const Options& values) {
    const std::string& body = source.Body;
    std::string result;
    size_t at = 0;
    for (size_t sign = 0; (sign = body.find('$', at)) != body.npos;) {
        result.append(body, at, sign - at);
        // A name ends at the first character that is not a letter or digit, so a '-' or '+' after
        // it is never part of it.
        at = SkipWhile(body, sign + 1, std::isalnum);
        const std::string name = body.substr(sign + 1, at - sign - 1);
        const Entry use{source.File, source.BodyLine + LinesBefore(body, sign), {"$" + name}, {}};
        const auto value = values.find(name);
        if (value == values.end())
            use.Refuse("the first palette has no such name");
        const size_t end = SkipWhile(body, at + 1, std::isdigit);
        // The sign counts as a tint only when digits follow and the value is a colour. Otherwise
        // `at` stays on the sign and the text is copied as it stands, so '$x+10' with the value
        // '5' gives '5+10'.
        if ((body[at] == '+' || body[at] == '-') && end > at + 1 && value->second.starts_with('#')) {
            result += Tinted(value->second, std::stoi(body.substr(at, end - at)), use);
            at = end;
        } else {
            result += value->second;
        }
    }
    return result.append(body, at);
}

// Only names already in `values` may be overridden, so the first palette fixes the full set of
// names and a misspelt one is refused instead of being ignored.
void Override(Options& values, const Options& overrides, const Entry& user, const std::string& file) {
    for (const auto& [name, value] : overrides) {
        // Options that start with '#' are colour swaps, not names; Colored passes the caller's on
        // to SwapColors.
        if (name.starts_with('#'))
            continue;
        if (!values.contains(name))
            user.Refuse(fmt::format("{} has nothing named '{}'", file, name));
        values[name] = value;
    }
}

} // namespace

SvgSource SvgSource::Parse(const std::string& text, const std::string& file) {
    const Entry root{file, 1, {"svg"}, {}};
    // Gives the position just past the marker, so calls can be nested to find one marker behind
    // another.
    const auto after = [&](std::string_view marker, size_t from) {
        const size_t found = text.find(marker, from);
        if (found == text.npos)
            root.Refuse(fmt::format("{} is missing", marker));
        return found + marker.size();
    };
    SvgSource source;
    source.File = file;
    const size_t viewStart = after("viewBox=\"", after("<svg", 0));
    // `after` ends one past the closing quote, hence the 1 taken off the length.
    std::string view = text.substr(viewStart, after("\"", viewStart) - 1 - viewStart);
    std::ranges::replace(view, ' ', ',');
    const std::vector<float> numbers = root.Numbers(view, 4);
    if (numbers[2] <= 0 || numbers[3] <= 0)
        root.Refuse("the viewBox is empty");
    // A viewBox holds a corner and a size, a Box two corners: '10 20 100 50' becomes (10, 20) to
    // (110, 70).
    source.View = {{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};

    // This is the end of the <svg> tag. With metadata the body starts after </metadata> instead,
    // so whatever stands before that is not drawn.
    size_t bodyStart = after(">", viewStart);
    if (text.find("<metadata>") != text.npos) {
        const size_t start = after("<metadata>", 0);
        bodyStart = after("</metadata>", start);
        const std::string metadata = text.substr(start, text.find("</metadata>") - start);
        for (Entry& entry : ParseEntries(metadata, file, 1 + LinesBefore(text, start))) {
            (entry.Words[0] == "palette" ? source.Palettes : source.OtherMetadata).push_back(std::move(entry));
        }
    }
    // Called only for its refusal: it proves that a closing tag follows the body's start, so the
    // length below cannot wrap round. The last one is then taken, which keeps nested <svg>
    // elements whole.
    after("</svg>", bodyStart);
    source.Body = text.substr(bodyStart, text.rfind("</svg>") - bodyStart);
    source.BodyLine = 1 + LinesBefore(text, bodyStart);
    return source;
}

std::string SvgSource::Colored(Options options, const Entry& user) const {
    Options values = Palettes.empty() ? Options{} : Palettes.front().Options;
    // The entry is taken out, not just read, because Override would refuse 'palette' as an unknown
    // name.
    if (const auto chosen = options.extract("palette")) {
        const auto palette = std::ranges::find(Palettes, chosen.mapped(),
                                               [](const Entry& entry) { return entry.Word(1, "the palette's name"); });
        if (palette == Palettes.end())
            user.Refuse(fmt::format("{} has no palette '{}'", File, chosen.mapped()));
        Override(values, palette->Options, *palette, "the first palette");
    }
    Override(values, options, user, File);
    std::erase_if(options, [](const auto& option) { return !option.first.starts_with('#'); });
    // Names are filled first, so a swap can also match a colour that came from a palette or a
    // tint.
    return SwapColors(FillNames(*this, values), options, user);
}

// Goes through the text once and never looks at a replacement again, so two colours can trade
// places. Colours are compared as text, so case and length must match.
std::string SwapColors(const std::string& elements, const Options& swaps, const Entry& user) {
    std::string result;
    std::set<std::string> found;
    size_t at = 0;
    for (size_t sign = 0; (sign = elements.find('#', at)) != elements.npos;) {
        result.append(elements, at, sign - at);
        at = SkipWhile(elements, sign + 1, std::isalnum);
        const std::string color = elements.substr(sign, at - sign);
        const auto swap = swaps.find(color);
        result += swap == swaps.end() ? color : swap->second;
        // A '#' after a bracket, as in 'url(#id)', refers to an element, so it neither satisfies a
        // swap nor appears in the list of colours.
        if (elements.substr(sign - std::min<size_t>(sign, 1), 1) != "(")
            found.insert(color);
    }
    // Whatever was found starts with '#', so this also refuses options that are not swaps at all.
    for (const auto& [color, replacement] : swaps) {
        if (found.contains(color))
            continue;
        user.Refuse(fmt::format("the drawing has no '{}'; its colours are {}", color, fmt::join(found, " ")));
    }
    return result.append(elements, at);
}

} // namespace bake
