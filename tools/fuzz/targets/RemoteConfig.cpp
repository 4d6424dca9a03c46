// The remote configuration as the native stand-in delivers it, with its topics as objects or as texts. The stand-in
// takes a document that reads as the SDK's record, and keeps it as the last good one only when the game would take each
// of its remote layers whole; the SDK layer reads what it took; and the game lays each layer over the packaged
// configuration or refuses that layer, and never fails.

#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "fuzz/Fuzzing.h"
#include "game/core/config/LocalParamsService.h"
#include "game/core/config/Params.h"
#include "game/core/config/RemoteParamsResolver.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/config/RemoteConfigManager.h"
#include "host/native/RemoteSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUp();
    static const std::string packaged = fuzz::SourceFile("content/config/default.json");
    std::string delivered;
    try {
        const engine::Json document = host::RemoteSource::Prepare(fuzz::TextOf(data, size));
        engine::FromJson<game::RemoteConfig>(document);
        delivered = document.Dump();
    } catch (const engine::JsonError&) {
        return 0;
    }

    game::RemoteConfigManager& manager = game::RemoteConfigManager::Instance();
    manager.ConfigInitialized(delivered);
    const game::RCYebKitGameSettingsDTO& settings = manager.Config().game_settings;
    settings.RiiUiConfig();
    fuzz::ExpectWithinLimits(settings);

    game::LocalParamsService params;
    const game::ParamsLayers layers = settings.Layers(packaged);
    params.Initialize(layers);
    bool isGoodCopy = true;
    try {
        game::RemoteParamsResolver::CheckRemoteLayers(layers);
    } catch (const engine::JsonError&) {
        isGoodCopy = false;
    }
    int refusals = 0;
    const engine::Json resolved = game::RemoteParamsResolver::Resolve(layers, [&](const std::string&) { ++refusals; });
    if (isGoodCopy && refusals > 0)
        fuzz::Fail("A document that would be kept as the last good copy has a layer that the game refuses");
    fuzz::ExpectWithinLimits(*params.Get(), resolved);
    const game::CoreProperties newPlayer(*params.Get());
    return 0;
}
