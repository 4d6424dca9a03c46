/*
 * Narrows a 64-bit number to int; one out of range is logged, not thrown, and then clamped, so
 * 3000000000 gives 2147483647.
 */
#include "game/common/math/ConvertToIntSafe.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "game/Prelude.h"

namespace game {

int MathUtils::ConvertToIntSafe(std::int64_t number) {
    if (!std::in_range<int>(number))
        Log::Exception(std::overflow_error(fmt::format("Can't convert {} to int.", number)));
    return Saturate(number);
}

} // namespace game
