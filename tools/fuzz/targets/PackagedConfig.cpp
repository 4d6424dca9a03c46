// The configuration that is packaged with the game. A text that cannot be one gives a JsonError, and nothing worse; one
// that is taken gives a configuration that a new player starts from.

#include "engine/json/JsonError.h"
#include "fuzz/Fuzzing.h"
#include "game/core/config/LocalParamsService.h"
#include "game/core/config/Params.h"
#include "game/core/config/RemoteParamsResolver.h"
#include "game/core/save/CoreProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUp();
    game::LocalParamsService params;
    const game::ParamsLayers layers{.Packaged = std::string(fuzz::TextOf(data, size))};
    try {
        params.Initialize(layers);
    } catch (const engine::JsonError&) {
        return 0;
    }
    fuzz::ExpectWithinLimits(*params.Get(), game::RemoteParamsResolver::Resolve(layers));
    const game::CoreProperties newPlayer(*params.Get());
    return 0;
}
