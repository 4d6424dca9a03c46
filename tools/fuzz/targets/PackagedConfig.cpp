// The configuration that is packaged with the game. A text that cannot be one gives a JsonError, and nothing worse; one
// that is taken gives a configuration that a new player starts from.

#include "engine/json/JsonError.h"
#include "fuzz/Fuzzing.h"
#include "game/core/config/LocalParamsService.h"
#include "game/core/config/Params.h"
#include "game/core/save/CoreProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUp();
    game::LocalParamsService params;
    try {
        params.Initialize({.Packaged = std::string(fuzz::TextOf(data, size))});
    } catch (const engine::JsonError&) {
        return 0;
    }
    fuzz::ExpectWithinLimits(*params.Get());
    const game::CoreProperties newPlayer(*params.Get());
    return 0;
}
