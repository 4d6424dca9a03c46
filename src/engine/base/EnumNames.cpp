/*
 * Builds a table of names and numbers from the source text of an enumeration and searches it in
 * both directions. The names are views into that text, not copies. Searches run in declaration
 * order, so the first match wins.
 */
#include "engine/base/EnumNames.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

// Changes ASCII letters only, whatever the locale.
char Lowered(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::int64_t> ParseNumber(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12x" stops early and gives none, as does a value too
    // large for 64 bits.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lowered, Lowered);
}

EnumNames::EnumNames(std::string_view enumerators) {
    std::int64_t next = 0;
    // Stopping at a blank remainder allows a trailing comma.
    while (!Trimmed(enumerators).empty()) {
        const std::string_view enumerator = enumerators.substr(0, enumerators.find(','));
        // The last enumerator has no comma after it, and the minimum keeps the cut inside the
        // text.
        enumerators.remove_prefix(std::min(enumerator.size() + 1, enumerators.size()));

        const std::size_t equals = enumerator.find('=');
        const std::optional<std::int64_t> value =
            equals == std::string_view::npos ? next : ParseNumber(Trimmed(enumerator.substr(equals + 1)));
        if (!value) {
            throw std::logic_error(fmt::format("The value of '{}' is not a decimal literal", Trimmed(enumerator)));
        }
        _entries.push_back({Trimmed(enumerator.substr(0, equals)), *value});
        // As in C++, an enumerator without a value follows its predecessor: "A = 5, B" makes B 6.
        next = *value + 1;
    }
}

std::string_view EnumNames::NameOf(std::int64_t value) const {
    // When two names share a value, the one declared first is given.
    const auto entry = std::ranges::find(_entries, value, &Entry::Value);
    return entry == _entries.end() ? "" : entry->Name;
}

std::string EnumNames::NameOrNumber(std::int64_t value) const {
    const std::string_view name = NameOf(value);
    return name.empty() ? std::to_string(value) : std::string(name);
}

std::optional<std::int64_t> EnumNames::Parse(std::string_view text, LetterCase letterCase) const {
    const auto entry = std::ranges::find_if(_entries, [&](const Entry& candidate) {
        return letterCase == LetterCase::Exact ? candidate.Name == text : EqualsIgnoringCase(candidate.Name, text);
    });
    // Names are tried before numbers, and a number need not belong to an entry.
    return entry == _entries.end() ? ParseNumber(text) : entry->Value;
}

} // namespace engine
