#pragma once

/// Maps records to and from JSON. A record declares `void Describe(JsonFields& fields);` in its header, which needs
/// only JsonForward.h, and lists its members once in its source file:
///
///     void Rope::Describe(JsonFields& fields) {
///         fields("durability", Durability);
///         fields("rewards", Rewards);
///     }
///
/// Reading starts from a value-initialised record, so a member that is absent or null keeps its initialiser. Names
/// match exactly first and then in any letter case; unknown members and null elements are ignored.
///
/// A member may be a bool, an integer, a real, a string, a NAMED_ENUM, a DateTime, a TimeSpan, a Guid, a Json, a
/// record, or an optional, shared_ptr, vector, list, array, OrderedSet, map or OrderedMap of those. Specialise
/// JsonCodec for anything else.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Guid.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/json/Json.h"
#include "engine/json/JsonForward.h"

namespace engine {

/// The choices that differ from one kind of document to another.
struct JsonRules {
    /// Leaves out members that are 0, false, an empty text, the zero date or the like. Null ones are always left out.
    bool OmitZeros = false;
    /// Writes "powerBooster" for PowerBooster, except as a map's key and for an enumeration that has, beside it,
    /// `constexpr bool KeepsCaseInJson(TheEnum) { return true; }`.
    bool LowerEnumInitials = false;
    /// Told of a value that does not fit, before the read fails.
    std::function<void(const JsonError&)> OnReadError{};
};

/// How one type is read and written: `static T Read(const Json&)` and `static Json Write(const T&, const JsonRules&)`.
template <class T>
struct JsonCodec;

/// A record that has `static constexpr bool OmittedWhenZero = true` is itself a zero when all its members are.
template <class T>
concept JsonRecord = requires(T record, JsonFields& fields) {
    record.Describe(fields);
};

/// What a record's Describe lists its members to; one list serves reading and writing.
class JsonFields {
public:
    explicit JsonFields(const Json& source);
    JsonFields(Json::Object& target, const JsonRules& rules);

    /// Describe may change the record only while this is true.
    bool IsReading() const { return _source != nullptr; }
    /// Whether the text being read has this member and it is not null.
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (IsReading() || !_rules->OmitZeros || !IsZero(value)) {
            Always(name, value);
        }
    }

    /// Written even when it is zero, for a member whose absence means something else.
    template <class T>
    void Always(std::string_view name, T& value) {
        if (!IsReading()) {
            Put(
                name, JsonCodec<T>::Write(value, *_rules), requires { T::OmittedWhenZero; });
        } else if (const Json* member = Find(name)) {
            value = ReadMember<T>(name, *member);
        }
    }

    /// The read fails without it.
    template <class T>
    void Required(std::string_view name, T& value) {
        Expect(name);
        Always(name, value);
    }

    /// Without it the record means nothing, and the list that holds the record drops it.
    template <class T>
    void Identity(std::string_view name, T& value) {
        _isAnonymous = _isAnonymous || (IsReading() && !Has(name));
        (*this)(name, value);
    }

    /// A list or map from outside that holds at most `most` elements. A longer one fails the read before any of its
    /// elements is read, so that its size costs nothing.
    template <class T>
    void AtMost(std::string_view name, T& value, std::size_t most) {
        if (IsReading()) {
            CheckLength(name, most);
        }
        (*this)(name, value);
    }
    /// The same check, for a record that reads the list's elements itself.
    void CheckLength(std::string_view name, std::size_t most) const;

    /// A count, period or size from outside that means nothing below `least`, or a list of them. A smaller one fails
    /// the read; an absent one keeps its initialiser, which the record's own checks answer for.
    template <class T, class Least>
    void AtLeast(std::string_view name, T& value, Least least) {
        (*this)(name, value);
        if (!Has(name)) {
            return;
        }
        if constexpr (requires { value.begin(); }) {
            for (std::size_t index = 0; const auto& element : value) {
                CheckLeast(name, element, least, index++);
            }
        } else {
            CheckLeast(name, value, least);
        }
    }

    /// A member that is read but never written, such as one of an older format; none while writing.
    template <class T>
    std::optional<T> ReadOnly(std::string_view name) const {
        const Json* member = Find(name);
        return member ? std::optional<T>(ReadMember<T>(name, *member)) : std::nullopt;
    }

    /// A list whose unreadable elements are dropped instead of failing the read.
    template <class T>
    void SkippingUnreadable(std::string_view name, std::vector<T>& list) {
        if (!IsReading()) {
            return Always(name, list);
        }
        for (const Json& element : ReadOnly<Json::Array>(name).value_or(Json::Array())) {
            try {
                list.push_back(JsonCodec<T>::Read(element));
            } catch (const JsonError&) {
                continue;
            }
        }
    }

    /// A required member that is one of several records; "$type" beside it holds that record's `JsonTypeName`.
    template <class... Records>
    void OneOf(std::string_view name, std::variant<Records...>& value) {
        std::string type(std::visit([](const auto& record) { return record.JsonTypeName; }, value));
        Required("$type", type);
        if (IsReading() && !((type == Records::JsonTypeName && (value = Records(), true)) || ...)) {
            throw JsonError("Unknown type '" + type + "'.", "$type");
        }
        std::visit([&](auto& record) { Required(name, record); }, value);
    }

    bool LacksIdentity() const { return _isAnonymous; }

    template <class T>
    static T ReadMember(std::string_view name, const Json& member) {
        try {
            return JsonCodec<T>::Read(member);
        } catch (const JsonError& error) {
            throw error.InMember(name);
        }
    }

private:
    template <class T>
    static bool IsZero(const T& value) {
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime> ||
                      std::is_same_v<T, TimeSpan> || std::is_same_v<T, Guid>) {
            return value == T();
        } else {
            return false;
        }
    }

    template <class T, class Least>
    void CheckLeast(std::string_view name, const T& value, Least least, std::optional<std::size_t> index = {}) const {
        if (IsReading() && value < static_cast<T>(least)) {
            ThrowBelow(name, static_cast<double>(least), index);
        }
    }

    const Json* Find(std::string_view name) const;
    void Expect(std::string_view name) const;
    [[noreturn]] static void ThrowBelow(std::string_view name, double least, std::optional<std::size_t> index);
    void Put(std::string_view name, Json value, bool isZeroWhenEmpty);

    const Json::Object* _source = nullptr;
    Json::Object* _target = nullptr;
    const JsonRules* _rules = nullptr;
    bool _isAnonymous = false;
};

/// Throws JsonError, with the path of the value that does not fit.
template <class T>
T FromJson(const Json& json, const JsonRules& rules = {}) {
    try {
        return JsonCodec<T>::Read(json);
    } catch (const JsonError& error) {
        if (rules.OnReadError) {
            rules.OnReadError(error);
        }
        throw;
    }
}

template <class T>
Json ToJson(const T& value, const JsonRules& rules = {}) {
    return JsonCodec<T>::Write(value, rules);
}

template <class T>
T FromJsonText(std::string_view text, const JsonRules& rules = {}) {
    return FromJson<T>(Json::Parse(text), rules);
}

template <class T>
std::string ToJsonText(const T& value, const JsonRules& rules = {}) {
    return ToJson(value, rules).Dump();
}

namespace json_detail {

[[noreturn]] void ThrowUnconvertible(const Json& json);
/// A number reads as its text.
std::string ReadText(const Json& json);
Json WriteEnum(const EnumNames& names, std::int64_t value, bool lowerInitial);

template <class T>
T ValueOrThrow(std::optional<T> value, const Json& json) {
    if (!value) {
        ThrowUnconvertible(json);
    }
    return *value;
}

/// None for an element that its list drops.
template <class T>
std::optional<T> ReadElement(const Json& json) {
    if (json.IsNull()) {
        return std::nullopt;
    }
    if constexpr (JsonRecord<T>) {
        std::optional<T> record(std::in_place);
        JsonFields fields(json);
        record->Describe(fields);
        return fields.LacksIdentity() ? std::nullopt : std::move(record);
    } else {
        return JsonCodec<T>::Read(json);
    }
}

} // namespace json_detail

template <>
struct JsonCodec<Json> {
    static Json Read(const Json& json) { return json; }
    static Json Write(const Json& value, const JsonRules&) { return value; }
};

template <>
struct JsonCodec<std::string> {
    static std::string Read(const Json& json) { return json_detail::ReadText(json); }
    static Json Write(const std::string& value, const JsonRules&) { return value; }
};

template <class T>
requires std::is_arithmetic_v<T>
struct JsonCodec<T> {
    static T Read(const Json& json) {
        if constexpr (std::is_same_v<T, bool>) {
            return json.AsBool();
        } else if constexpr (std::is_same_v<T, float>) {
            return json.AsFloat();
        } else if constexpr (std::is_same_v<T, double>) {
            return json.AsDouble();
        } else {
            const std::int64_t number = json.AsInt64();
            if (!std::in_range<T>(number)) {
                json_detail::ThrowUnconvertible(json);
            }
            return static_cast<T>(number);
        }
    }
    static Json Write(T value, const JsonRules&) { return value; }
};

/// A number without a name is kept, and written back as that number.
template <NamedEnum E>
struct JsonCodec<E> {
    static E Read(const Json& json) {
        return json_detail::ValueOrThrow(ParseEnum<E>(json_detail::ReadText(json)), json);
    }
    static Json Write(E value, const JsonRules& rules) {
        constexpr bool KeepsCase = requires {
            KeepsCaseInJson(value);
        };
        return json_detail::WriteEnum(EnumNames::Of<E>(), static_cast<std::int64_t>(value),
                                      rules.LowerEnumInitials && !KeepsCase);
    }
};

template <class T>
requires std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan> || std::is_same_v<T, Guid>
struct JsonCodec<T> {
    static T Read(const Json& json) { return json_detail::ValueOrThrow(T::Parse(json.AsString()), json); }
    static Json Write(const T& value, const JsonRules&) { return value.ToString(); }
};

template <JsonRecord T>
struct JsonCodec<T> {
    static T Read(const Json& json) {
        T record = T();
        JsonFields fields(json);
        record.Describe(fields);
        return record;
    }
    static Json Write(const T& record, const JsonRules& rules) {
        Json::Object members;
        JsonFields fields(members, rules);
        const_cast<T&>(record).Describe(fields);
        return members;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static std::optional<T> Read(const Json& json) {
        return json.IsNull() ? std::nullopt : std::optional<T>(JsonCodec<T>::Read(json));
    }
    static Json Write(const std::optional<T>& value, const JsonRules& rules) {
        return value ? ToJson(*value, rules) : Json();
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const Json& json) {
        return json.IsNull() ? nullptr : std::make_shared<T>(JsonCodec<std::remove_const_t<T>>::Read(json));
    }
    static Json Write(const std::shared_ptr<T>& value, const JsonRules& rules) {
        return value ? ToJson(*value, rules) : Json();
    }
};

/// Reads and writes a container as an array; a fixed-size one needs exactly its number of elements.
template <class List>
struct JsonListCodec {
    using Element = typename List::value_type;

    static List Read(const Json& json) {
        List list{};
        const Json::Array& elements = json.AsArray();
        if (!list.empty() && list.size() != elements.size()) {
            throw JsonError("Expected " + std::to_string(list.size()) + " elements.");
        }
        for (std::size_t i = 0; i < elements.size(); ++i) {
            try {
                if (std::optional<Element> element = json_detail::ReadElement<Element>(elements[i])) {
                    Put(list, i, std::move(*element));
                }
            } catch (const JsonError& error) {
                throw error.InElement(i);
            }
        }
        return list;
    }

    static Json Write(const List& list, const JsonRules& rules) {
        Json::Array elements;
        elements.reserve(list.size());
        for (const Element& element : list) {
            elements.push_back(JsonCodec<Element>::Write(element, rules));
        }
        return elements;
    }

private:
    static void Put(List& list, std::size_t index, Element&& element) {
        if constexpr (requires { list.Add(element); }) {
            list.Add(element);
        } else if constexpr (requires { list.clear(); }) {
            list.push_back(std::move(element));
        } else {
            list[index] = std::move(element);
        }
    }
};

template <class T>
struct JsonCodec<std::vector<T>> : JsonListCodec<std::vector<T>> {};
template <class T>
struct JsonCodec<std::list<T>> : JsonListCodec<std::list<T>> {};
template <class T, std::size_t Size>
struct JsonCodec<std::array<T, Size>> : JsonListCodec<std::array<T, Size>> {};
template <class T>
struct JsonCodec<OrderedSet<T>> : JsonListCodec<OrderedSet<T>> {};

/// Reads and writes a map as an object; its keys are texts or enumerations.
template <class Map, class Key, class Value>
struct JsonMapCodec {
    static Map Read(const Json& json) {
        Map map;
        for (const auto& [name, member] : json.AsObject()) {
            if (!member.IsNull()) {
                map[JsonFields::ReadMember<Key>(name, name)] = JsonFields::ReadMember<Value>(name, member);
            }
        }
        return map;
    }

    static Json Write(const Map& map, const JsonRules& rules) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            members.emplace_back(json_detail::ReadText(ToJson(key)), ToJson(value, rules));
        }
        return members;
    }
};

template <class Key, class Value>
struct JsonCodec<OrderedMap<Key, Value>> : JsonMapCodec<OrderedMap<Key, Value>, Key, Value> {};
template <class Key, class Value, class Less>
struct JsonCodec<std::map<Key, Value, Less>> : JsonMapCodec<std::map<Key, Value, Less>, Key, Value> {};

} // namespace engine
