#pragma once

#include "engine/base/Clock.h"
#include "engine/content/ContentLibrary.h"
#include "engine/json/JsonMapping.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/config/LocalParamsService.h"
#include "game/core/config/Params.h"
#include "game/core/logging/LoggerService.h"
#include "game/core/save/CoreProperties.h"
#include "support/EngineTest.h"

namespace support {

/// An engine with a virtual clock, a changeable copy of the packaged configuration and a new player's save.
class PlayerStateTest : public EngineTest {
protected:
    static const std::string& PackagedText() {
        static const std::string text = engine::ContentLibrary().ReadText(game::ParamsLayers::PackagedFile).value();
        return text;
    }

    static game::Params Resolved(game::ParamsLayers layers = {}) {
        layers.Packaged = PackagedText();
        game::LocalParamsService service;
        service.Initialize(layers);
        return *service.Get();
    }

    template <class Record = game::CoreProperties>
    static Record Read(std::string_view text) {
        return engine::FromJsonText<Record>(text, game::JsonDynamicSettings::Local());
    }

    static engine::Json Written(const auto& record) {
        return engine::ToJson(record, game::JsonDynamicSettings::Local());
    }

    /// Lets time pass on the clock and in the engine, in frames of a tenth of a second.
    void Pass(double seconds) {
        constexpr double Step = 0.1;
        for (long frame = std::lround(seconds / Step); frame > 0; --frame) {
            WallClock.Advance(Step);
            RunFrames(1, Step);
        }
    }

    engine::VirtualClock WallClock;
    game::LoggerService QuietLogger;
    game::Params Config = Resolved();
    game::CoreProperties Save = NewPlayer();

private:
    game::CoreProperties NewPlayer() {
        engine::Provide<engine::Clock>(WallClock);
        return game::CoreProperties(Config);
    }
};

} // namespace support
