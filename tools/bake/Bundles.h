#pragma once

#include "bake/Content.h"

namespace bake {

// Bakes everything into packaged/, bundles/ and catalogue.json under `out`, and removes bundles of earlier bakes.
std::vector<CatalogueEntry> WriteBundles(const Content& content, const Studio& studio, const Path& out);

} // namespace bake
