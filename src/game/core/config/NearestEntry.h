#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// The entry of a configured list at an index clamped to it; a zero entry when the list is empty.
template <class T>
T NearestEntry(const std::vector<T>& list, int index) {
    return list.empty() ? T() : list[std::min(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1)];
}

} // namespace game
