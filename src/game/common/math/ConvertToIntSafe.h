#pragma once

#include <cstdint>

namespace game {

namespace MathUtils {

/// The number, or the nearer 32-bit limit with an entry in the exception log.
int ConvertToIntSafe(std::int64_t number);

} // namespace MathUtils

} // namespace game
