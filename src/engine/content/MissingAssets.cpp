/*
 * Keeps one shared set of the assets that were asked for in vain, and logs a warning only when a
 * name is new to it.
 */
#include "engine/content/MissingAssets.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

struct Missing {
    std::set<std::string> Names;
};

} // namespace

const std::set<std::string>& MissingAssets() {
    return Global<Missing>().Names;
}

void ReportMissingAsset(std::string what) {
    if (const auto [name, added] = Global<Missing>().Names.insert(std::move(what)); added)
        Log::Warning("Missing " + *name);
}

} // namespace engine
