// The remote configuration as the native stand-in delivers it, with its topics as objects or as texts. The stand-in
// takes a document, unless the game would refuse one of its remote layers, or keeps the last good one; the SDK layer
// reads what it took; and the game lays each layer over the packaged configuration or refuses that layer, and never
// fails.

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
        const auto config = engine::FromJson<game::RemoteConfig>(document);
        game::RemoteParamsResolver::CheckRemoteLayers(config.game_settings.Layers(packaged));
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
    fuzz::ExpectWithinLimits(*params.Get(), game::RemoteParamsResolver::Resolve(layers));
    const game::CoreProperties newPlayer(*params.Get());
    return 0;
}
