/*
 * Adds amounts without overflow, orders those of one type, and maps a collectable to text and
 * JSON.
 */
#include "game/core/resources/Collectable.h"

#include <stdexcept>

#include "engine/base/Numeric.h"
#include "engine/json/JsonMapping.h"
#include "game/common/math/ConvertToIntSafe.h"

namespace game {

const Collectable Collectable::Empty;

int Collectable::IntAmount() const {
    return MathUtils::ConvertToIntSafe(_amount);
}

std::string Collectable::ToString() const {
    return fmt::format("{}={}", _type, _amount);
}

Collectable Collectable::operator+(const Collectable& other) const {
    return {_type, SaturatingAdd(_amount, other._amount)};
}

std::strong_ordering Collectable::operator<=>(const Collectable& other) const {
    if (_type != other._type)
        throw std::logic_error("can't compare collectables of different types");
    return _amount <=> other._amount;
}

void Collectable::Describe(JsonFields& fields) {
    fields("type", _type);
    fields("amount", _amount);
    // Reading fills the fields directly, past the constructor's clamp, so the value is built once
    // more: a stored amount of -5 becomes 0.
    if (fields.IsReading())
        *this = Collectable(_type, _amount);
}

} // namespace game
