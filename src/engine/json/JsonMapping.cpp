/*
 * Does the parts of record mapping that need no templates: finding and checking members while
 * reading, storing them while writing, and turning enumerations and numbers into text. A
 * JsonFields reads when it has a source and writes when it has a target, and both are borrowed, so
 * they must outlive it.
 */
#include "engine/json/JsonMapping.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

// AsObject throws here when the value is not an object, before any member is described.
JsonFields::JsonFields(const Json& source) : _source(&source.AsObject()) {}

JsonFields::JsonFields(Json::Object& target, const JsonRules& rules) : _target(&target), _rules(&rules) {}

const Json* JsonFields::Find(std::string_view name) const {
    if (!IsReading()) {
        return nullptr;
    }
    auto member = std::ranges::find(*_source, name, &Json::Member::first);
    if (member == _source->end()) {
        member =
            std::ranges::find_if(*_source, [&](const auto& other) { return EqualsIgnoringCase(other.first, name); });
    }
    // A null counts as absent, and an exact match that is null is not followed by a search in
    // other letter cases.
    return member == _source->end() || member->second.IsNull() ? nullptr : &member->second;
}

void JsonFields::CheckLength(std::string_view name, std::size_t most) const {
    const Json* member = Find(name);
    // An absent member or one of another kind counts as 0 and passes; its own read deals with it.
    const std::size_t length = !member              ? 0
                               : member->IsArray()  ? member->AsArray().size()
                               : member->IsObject() ? member->AsObject().size()
                                                    : 0;
    if (length > most) {
        throw JsonError("More than " + std::to_string(most) + " elements.").InMember(name);
    }
}

void JsonFields::ThrowBelow(std::string_view name, double least, std::optional<std::size_t> index) {
    const JsonError error(fmt::format("Less than {}.", least));
    // The path grows from the inside out, so the index goes on before the name, as in "counts[2]".
    throw(index ? error.InElement(*index) : error).InMember(name);
}

void JsonFields::Expect(std::string_view name) const {
    if (IsReading() && !Has(name)) {
        throw JsonError("A required member is missing.", std::string(name));
    }
}

void JsonFields::Put(std::string_view name, Json value, bool isZeroWhenEmpty) {
    // The flag is set only for record types, whose values are objects, so AsObject does not throw
    // here.
    if (!value.IsNull() && !(isZeroWhenEmpty && _rules->OmitZeros && value.AsObject().empty())) {
        _target->emplace_back(name, std::move(value));
    }
}

namespace json_detail {

void ThrowUnconvertible(const Json& json) {
    throw JsonError(fmt::format("Could not convert the value {}.", json.Dump()));
}

std::string ReadText(const Json& json) {
    // Lets a numeric member such as 5 be read as "5"; kinds other than numbers and strings throw.
    return json.IsNumber() ? json.Dump() : json.AsString();
}

Json WriteEnum(const EnumNames& names, std::int64_t value, bool lowerInitial) {
    std::string name(names.NameOf(value));
    if (name.empty()) {
        return value;
    }
    if (lowerInitial && name[0] >= 'A' && name[0] <= 'Z') {
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    }
    return name;
}

} // namespace json_detail
} // namespace engine
