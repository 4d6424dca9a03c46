// Between Json values and text.

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace engine {
namespace {

// Decides what a repeated member name does. With KeepLast, `{"a":1,"a":2}` ends as a single `a` of
// 2; with Refuse the second `a` throws.
enum class Repeats { KeepLast, Refuse };

// Builds a value from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(Repeats repeats) : _repeats(repeats) {}

    Json TakeResult() { return std::move(_root); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        // A value above 2^63 - 1 does not fit the signed range and is kept as a double, which can
        // round its low digits.
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(text); }
    // JSON text has no binary values, so this only completes the interface. Returning false tells
    // the parser to stop.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        Container& object = _open.back();
        Json::Object& members = object.Value.AsObject();
        // An existing entry is left alone, so `place` gives the first occurrence. In
        // `{"a":1,"b":2,"a":3}` the third key finds index 0, and the 3 later overwrites the 1
        // there, leaving `a` before `b`.
        const auto [place, isNew] = object.Places.emplace(name, members.size());
        if (isNew) {
            // The null holds the member's place until Put receives its value, which keeps members
            // in the order of the text.
            members.emplace_back(name, nullptr);
        } else if (_repeats == Repeats::Refuse) {
            throw JsonError(fmt::format("The member '{}' is repeated.", name));
        }
        // The value arrives in a later event, perhaps after whole nested containers, so each open
        // object remembers its own index.
        object.CurrentPlace = place->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library puts a bracketed code before its message. Only the words after it are passed
        // on, or everything if there is no such prefix.
        const std::size_t afterCode = message.find("] ");
        throw JsonError(std::string(afterCode == std::string_view::npos ? message : message.substr(afterCode + 2)));
    }

private:
    // An array or object whose end has not been read yet. Places maps a name to its index among
    // the members, and CurrentPlace is the member awaiting its value; arrays use neither.
    struct Container {
        Json Value;
        std::map<std::string, std::size_t> Places{};
        std::size_t CurrentPlace = 0;
    };

    bool Put(Json value) {
        // With nothing open, the value is the whole document. Otherwise it belongs to the
        // innermost open container.
        if (_open.empty()) {
            _root = std::move(value);
        } else if (Container& parent = _open.back(); parent.Value.IsArray()) {
            parent.Value.Add(std::move(value));
        } else {
            parent.Value.AsObject()[parent.CurrentPlace].second = std::move(value);
        }
        return true;
    }

    bool Open(Json empty) {
        // Checked before pushing, so exactly MaxDepth containers may be open at once. This also
        // bounds how deep Printer recurses into a parsed value.
        if (_open.size() == Json::MaxDepth) {
            throw JsonError(fmt::format("The text is nested more than {} deep.", Json::MaxDepth));
        }
        _open.push_back({std::move(empty)});
        return true;
    }

    bool Close() {
        // The container must leave the stack before Put runs, because Put takes the top of the
        // stack as the parent.
        Json finished = std::move(_open.back().Value);
        _open.pop_back();
        return Put(std::move(finished));
    }

    Repeats _repeats;
    std::vector<Container> _open;
    Json _root;
};

// Lays a value out as text.
class Printer {
public:
    // A negative indent counts as 0, which puts everything on one line without spaces.
    explicit Printer(int indent) : _indent(static_cast<std::size_t>(std::max(indent, 0))) {}

    std::string TakeText() { return std::move(_text); }

    void Print(const Json& json) {
        switch (json.GetKind()) {
        case Json::Kind::Null: _text += "null"; break;
        case Json::Kind::Boolean: _text += json.AsBool() ? "true" : "false"; break;
        case Json::Kind::Integer: _text += fmt::format_int(json.AsInt64()).c_str(); break;
        case Json::Kind::Float: PrintReal(json.AsDouble()); break;
        case Json::Kind::String: PrintString(json.AsString()); break;
        case Json::Kind::Array: PrintAll('[', json.AsArray(), ']'); break;
        case Json::Kind::Object: PrintAll('{', json.AsObject(), '}'); break;
        }
    }

private:
    // PrintAll reaches this overload for the items of an object and the public one for those of an
    // array, so one loop serves both.
    void Print(const Json::Member& member) {
        PrintString(member.first);
        _text += _indent > 0 ? ": " : ":";
        Print(member.second);
    }

    template <class Items>
    void PrintAll(char open, const Items& items, char close) {
        _text += open;
        ++_depth;
        for (const auto& item : items) {
            // The first item is known by its address, so the loop has to take items by reference.
            if (&item != items.data()) {
                _text += ',';
            }
            BreakLine();
            Print(item);
        }
        // Lowered before the last break, so the closing bracket lines up with the line that opened
        // it. An empty container stays `[]` or `{}`.
        --_depth;
        if (!items.empty()) {
            BreakLine();
        }
        _text += close;
    }

    void PrintReal(double value) {
        const std::string digits = fmt::to_string(value);
        _text += digits;
        // Digits with neither point nor exponent would be read back as an integer, so 3 is written
        // as `3.0`, while `0.5` and `1e+20` stay as they are.
        _text += digits.find_first_of(".e") == std::string::npos ? ".0" : "";
    }

    void PrintString(const std::string& text) {
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        // Printable ASCII without quotes or backslashes needs no escaping and is copied directly.
        // The rest goes through the library, which keeps valid UTF-8 and replaces broken sequences
        // instead of throwing.
        if (std::ranges::all_of(text, isPlain)) {
            _text.append(1, '"').append(text).append(1, '"');
        } else {
            _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    void BreakLine() {
        if (_indent > 0) {
            _text.append(1, '\n').append(_depth * _indent, ' ');
        }
    }

    std::size_t _indent;
    std::size_t _depth = 0;
    std::string _text;
};

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder(Repeats::KeepLast);
    // The returned flag can be ignored, since Builder reports errors by throwing.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return builder.TakeResult();
}

Json Json::ParseStrictObject(std::string_view text) {
    // A stream shows where the parser stopped, which would itself skip a comment after the object.
    std::istringstream stream{std::string(text)};
    Builder builder(Repeats::Refuse);
    // Not strict, so the parser stops after the first value and leaves the rest of the text for
    // the check below.
    nlohmann::json::sax_parse(stream, &builder, nlohmann::json::input_format_t::json, /*strict=*/false,
                              /*ignore_comments=*/true);
    Json json = builder.TakeResult();
    json.AsObject();
    // An object ends at its own brace, so the stream stands right behind it. Only blanks may
    // follow: `{} // x` stops at offset 2, finds the slash and throws.
    if (text.find_first_not_of(" \t\r\n", static_cast<std::size_t>(stream.tellg())) != std::string_view::npos) {
        throw JsonError("Unexpected content after the JSON object.");
    }
    return json;
}

std::string Json::Dump(int indent) const {
    Printer printer(indent);
    printer.Print(*this);
    return printer.TakeText();
}

} // namespace engine
