/*
 * Turns the layered texts into the typed configuration and keeps it for Get. Initialize resolves
 * the layers to one document, converts it and stores the result last, so an error thrown on the
 * way leaves the previous state in place.
 */
#include "game/core/config/LocalParamsService.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/config/Params.h"
#include "game/core/config/RemoteParamsResolver.h"
#include "game/core/logging/Logger.h"

namespace game {
namespace {

// Fills only the base part of Params; Ads stays empty.
Params AsModel(RemoteParamsWrapper wrapper) {
    return {std::move(wrapper)};
}

} // namespace

void LocalParamsService::Initialize(const ParamsLayers& layers) {
    Logger::Info("[Params]: initializing...");
    const JsonRules& rules = JsonDynamicSettings::Remote();
    const Json document = RemoteParamsResolver::Resolve(layers, Logger::Warning);
    RemoteParamsWrapper wrapper = FromJson<RemoteParamsWrapper>(document, rules);
    // The dumps are built only when they will be logged, and before the wrapper is moved from
    // below.
    if (Logger::IsVerbose()) {
        Logger::Verbose("[Params]: input json: " + document.Dump());
        Logger::Verbose("[Params]: result serialized json: " + ToJsonText(wrapper, rules));
    }
    _currentParams = std::make_shared<const Params>(AsModel(std::move(wrapper)));
}

} // namespace game
