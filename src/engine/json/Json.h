#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/json/JsonError.h"

namespace engine {

/// A JSON value whose objects keep their members in order; its numbers are always finite.
class Json {
public:
    enum class Kind { Null, Boolean, Integer, Float, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    /// Deeper text is refused, so nothing that walks a parsed value can exhaust the stack.
    static constexpr std::size_t MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// NaN becomes 0 and an infinity the largest number. A float keeps its shortest digits: 0.1f is written 0.1.
    Json(double value);
    Json(float value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);

    /// Out of line, to keep the files that use values quick to compile.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Reads any value, allowing comments; a repeated member keeps its last value. Throws JsonError.
    static Json Parse(std::string_view text);
    /// Reads one object with no repeated member and nothing but white space after it. Throws JsonError.
    static Json ParseStrictObject(std::string_view text);

    /// Compact, or a member to a line when `indent` is above 0. Bytes that are not UTF-8 are written as U+FFFD.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    std::string_view KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Boolean; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Float; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// These throw JsonError for a value of another kind. A whole real counts as an integer.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of exactly that name; none when it is absent or this is not an object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// Null where there is no such member or element, so lookups can be chained.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;

    /// Replaces a member in its place or appends it, and returns the stored value. Null turns into an object.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);
    /// Appends an element and returns it. Null turns into an array.
    Json& Add(Json value);

    /// Numbers compare by value, and objects member by member in order.
    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

/// Lets a failed test show the value.
void PrintTo(const Json& json, std::ostream* stream);

} // namespace engine
