/*
 * Builds, reads, edits and compares JSON values, each held in one variant whose active alternative
 * is its kind. Typed reads end in As, which throws JsonError for a wrong kind, while Find and the
 * index operators answer a miss with a null pointer or the shared null from Absent. Set and Add
 * turn a null into the container they need before they append.
 */
#include "engine/json/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include <fmt/format.h>

namespace engine {
namespace {

// One null that lives as long as the program, so a failed lookup can return a reference to it.
const Json& Absent() {
    static const Json null;
    return null;
}

template <class Real>
Real Finite(Real value) {
    constexpr Real Largest = std::numeric_limits<Real>::max();
    // NaN is tested first because every comparison in clamp is false for it, which would let it
    // through.
    return std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest);
}

// The double with the float's shortest digits, where plain widening would turn 0.1f into 0.10000000149011612.
double WidenedByDigits(float value) {
    // A float's shortest text fits well within 32 characters, so to_chars cannot run out of room.
    std::array<char, 32> digits{};
    double wide = 0.0;
    std::from_chars(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr, wide);
    return wide;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(Finite(value)) {}
Json::Json(float value) : _value(WidenedByDigits(Finite(value))) {}
// Without this overload a literal would become true, since a pointer converts to bool more readily
// than to a string class.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // The copy is complete before the old value goes, so a copy that throws changes nothing and
    // `other` may lie inside this value.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // Taken out first, because `other` may be a part of this value.
    auto taken = std::move(other._value);
    _value = std::move(taken);
    return *this;
}

std::string_view Json::KindName() const {
    // Must follow the order of the variant's alternatives, because index() picks the name.
    static constexpr std::array Names = {"Null", "Boolean", "Integer", "Float", "String", "Array", "Object"};
    return Names[_value.index()];
}

template <class T>
const T& Json::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_value)) {
        return *value;
    }
    throw JsonError(fmt::format("Expected {} but found {}.", expected, KindName()));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInt64() const {
    // 2^63 is the first double above the int64 range, so the strict test keeps the cast defined.
    // 3.0 gives 3, while 2.5 falls through to As and throws.
    constexpr double Limit = 0x1p63;
    const double* real = std::get_if<double>(&_value);
    if (real && std::trunc(*real) == *real && std::abs(*real) < Limit) {
        return static_cast<std::int64_t>(*real);
    }
    return As<std::int64_t>("an integer");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) {
        throw JsonError(fmt::format("The number {} is out of range.", number));
    }
    return static_cast<int>(number);
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

float Json::AsFloat() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    // Clamped before narrowing, as a double outside the float range has no defined conversion:
    // 1e300 gives the largest float.
    return static_cast<float>(std::clamp(AsDouble(), -Largest, Largest));
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("an array");
}

Json::Array& Json::AsArray() {
    // Casting const away is sound because this overload runs only on a value that is not const.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto member = std::ranges::find(AsObject(), name, &Member::first);
    return member == AsObject().end() ? nullptr : &member->second;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = Find(name);
    return member ? *member : Absent();
}

const Json& Json::operator[](std::size_t index) const {
    return IsArray() && index < AsArray().size() ? AsArray()[index] : Absent();
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) {
        _value = Object();
    }
    // A null has just become an empty object, so any other kind finds nothing here and makes
    // AsObject throw below.
    if (Json* member = Find(name)) {
        return *member = std::move(value);
    }
    // Growing the vector may move its members, so references from earlier calls must not be kept
    // across an append.
    return AsObject().emplace_back(name, std::move(value)).second;
}

bool Json::Remove(std::string_view name) {
    // Unlike Find, this throws for a value that is not an object, null included.
    return std::erase_if(AsObject(), [&](const Member& member) { return member.first == name; }) > 0;
}

Json& Json::Add(Json value) {
    if (IsNull()) {
        _value = Array();
    }
    return AsArray().emplace_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    // Only an integer against a real is widened, so 1 equals 1.0; two integers compare exactly,
    // without rounding above 2^53.
    if (IsNumber() && other.IsNumber() && GetKind() != other.GetKind()) {
        return AsDouble() == other.AsDouble();
    }
    return _value == other._value;
}

void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.Dump();
}

} // namespace engine
