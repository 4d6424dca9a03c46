/*
 * Damages a JSON document in one random place, walking down from the root and overwriting the
 * value where it stops.
 */
#pragma once

#include "engine/base/Random.h"
#include "engine/json/Json.h"

namespace support {

/// Replaces one value somewhere below the root by a hostile one.
inline void Mangle(engine::Json& json, engine::Random& random) {
    static const engine::Json hostile = engine::Json::Parse(R"([null, true, -1, 0, 2147483647, -2147483648, 1e300, 0.5,
        9223372036854775807, "", "x", "9999-12-31T23:59:59Z", "10675199.02:48:05", [], [null], [[]], {}, {"": 1}])");
    const auto pick = [&](auto& items) -> auto& {
        return items[random.Range(0, static_cast<int>(items.size()))];
    };
    const auto hasParts = [](const engine::Json& value) {
        return (value.IsObject() && !value.AsObject().empty()) || (value.IsArray() && !value.AsArray().empty());
    };

    engine::Json* victim = &json;
    // The first step is taken unchecked, so the root must be a non-empty object or array. After
    // that, a draw of 0 out of 0 to 5 stops the walk early, as does a value without parts.
    do
        victim = victim->IsObject() ? &pick(victim->AsObject()).second : &pick(victim->AsArray());
    while (hasParts(*victim) && random.Range(0, 6) > 0);
    *victim = pick(hostile.AsArray());
}

} // namespace support
