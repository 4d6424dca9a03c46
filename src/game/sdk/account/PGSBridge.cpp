/*
 * Hands named data to the native side as JSON text and turns text that comes back into JSON
 * values, without letting a parse error escape to the caller.
 */
#include "game/sdk/account/PGSBridge.h"

#include "engine/json/Json.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {

void PGSBridge::SetExternalData(const std::string& name, const Json& data) const {
    PKBridgeManager::SetExternalData(name, data.Dump());
}

Json PGSBridge::GetData(const std::string&) const {
    YebKitDebug::Log("[PGSBridge][GetData] Getting native data is not supported yet.");
    return nullptr;
}

Json PGSBridge::DeserializeData(const std::string& name, const std::string& json) {
    try {
        // An empty text counts as no data, so it reaches neither the parser nor the error log.
        return json.empty() ? Json() : Json::Parse(json);
    } catch (const JsonError& error) {
        YebKitDebug::LogError(
            fmt::format("[PGSBridge][DeserializeData] name: {}, message: {}", name, WithTrace(error)));
        return json;
    }
}

} // namespace game
