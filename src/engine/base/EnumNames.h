#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

/// Declares an enumeration that knows its names, at namespace scope. Values must be integer literals:
///     NAMED_ENUM(Rarity, std::int32_t, None = 0, Common, Rare = 5);
/// Any number of the underlying type is a legal value, so never index a table with one.
#define NAMED_ENUM(Type, Underlying, ...)                                                                              \
    enum class Type : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] constexpr const char* EnumeratorsOf(Type) {                                                       \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(std::is_integral_v<Underlying>)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumeratorsOf(value);
};

/// Whether two texts are equal apart from the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

enum class LetterCase { Exact, Any };

/// The names and numbers of one enumeration, in declaration order.
class EnumNames {
public:
    struct Entry {
        std::string_view Name;
        std::int64_t Value;
    };

    /// `enumerators` is the text between the enumeration's braces; it must outlive the table.
    explicit EnumNames(std::string_view enumerators);

    template <NamedEnum E>
    static const EnumNames& Of() {
        static const EnumNames names(EnumeratorsOf(E{}));
        return names;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    /// Empty for a number that has no name.
    std::string_view NameOf(std::int64_t value) const;
    std::string NameOrNumber(std::int64_t value) const;
    /// Takes a name or a decimal number.
    std::optional<std::int64_t> Parse(std::string_view text, LetterCase letterCase) const;

private:
    std::vector<Entry> _entries;
};

/// The name as declared, or the number when the value has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumNames::Of<E>().NameOrNumber(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
bool HasEnumName(E value) {
    return !EnumNames::Of<E>().NameOf(static_cast<std::int64_t>(value)).empty();
}

/// Takes a name, or any number that fits the enumeration.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Any) {
    const std::optional<std::int64_t> number = EnumNames::Of<E>().Parse(text, letterCase);
    if (!number || !std::in_range<std::underlying_type_t<E>>(*number)) {
        return std::nullopt;
    }
    return static_cast<E>(*number);
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumNames::Entry& entry : EnumNames::Of<E>().Entries()) {
        values.push_back(static_cast<E>(entry.Value));
    }
    return values;
}

} // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(E value, Context& context) const {
        return fmt::formatter<std::string_view>::format(engine::EnumName(value), context);
    }
};
