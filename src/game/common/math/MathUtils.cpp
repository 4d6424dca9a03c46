/*
 * Turns floats into ints by a chosen mode, picks runs of decimal digits out of a number and raises
 * to whole powers.
 */
#include "game/common/math/MathUtils.h"

namespace game {

int MathUtils::RoundToInt(float value, RoundMode roundMode) {
    if (roundMode == RoundMode::Floor)
        return engine::FloorToInt(value);
    return roundMode == RoundMode::Ceil ? engine::CeilToInt(value) : engine::RoundToInt(value);
}

// Of 12345, digits 1 to 2 give 4, then 3 * 10, so 34.
int MathUtils::ExtractDigits(int number, int startDigitFromRight, int endDigitFromRight) {
    int digits = 0;
    std::int64_t place = 1;
    for (int digit = 0; number != 0 && digit <= endDigitFromRight; ++digit, number /= 10) {
        if (digit >= startDigitFromRight) {
            digits += static_cast<int>(number % 10 * place);
            place *= 10;
        }
    }
    return digits;
}

int MathUtils::Pow(int number, int exponent) {
    // Unsigned, since signed overflow would be undefined. An exponent of 0 or less gives 1.
    std::uint32_t power = 1;
    for (; exponent > 0; --exponent)
        power *= static_cast<std::uint32_t>(number);
    return static_cast<int>(power);
}

} // namespace game
