#pragma once

#include <set>
#include <string>

namespace engine {

/// What this run has asked for in vain, such as "sprite ui/papr" or "glyph U+4E2D".
const std::set<std::string>& MissingAssets();

/// Adds to that list, and logs the first time.
void ReportMissingAsset(std::string what);

} // namespace engine
