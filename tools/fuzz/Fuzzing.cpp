#include "fuzz/Fuzzing.h"

#include <cstdio>
#include <cstdlib>

#include "engine/app/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/platform/Device.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/core/config/ConfigBounds.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/config/Params.h"

namespace fuzz {

void SetUp() {
    static const bool done = [] {
        static engine::VirtualClock clock;
        static engine::Device phone;
        static engine::Preferences preferences;
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Provide<engine::Clock>(clock);
        engine::Provide<engine::Device>(phone);
        engine::Provide<engine::Preferences>(preferences);
        // What the game posts for the main thread runs in the scene, which needs the frame loop.
        static engine::Engine loop;
        return true;
    }();
    (void)done;
}

std::string SourceFile(std::string_view path) {
    return engine::ReadWholeFile(std::string(STICKLEBACK_SOURCE_DIR "/") + std::string(path));
}

void Fail(std::string_view what) {
    std::fprintf(stderr, "\n%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

namespace {

// Only the lists of levels may be as long as there are levels; every other list is one of entries or of their parts.
std::size_t LongestList(std::string_view path) {
    for (const std::string_view levels : {".levelsConfig", ".specialConfig", ".disableLevelsList"})
        if (path.ends_with(levels))
            return game::ConfigBounds::Levels;
    return game::ConfigBounds::Entries;
}

void ExpectShortLists(const engine::Json& value, const std::string& path) {
    if (value.IsArray()) {
        if (value.AsArray().size() > LongestList(path))
            Fail("The configuration took a list of " + std::to_string(value.AsArray().size()) + " at " + path);
        for (const engine::Json& element : value.AsArray())
            ExpectShortLists(element, path + "[]");
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject())
            ExpectShortLists(member, path + "." + name);
    }
}

// Every count of a reward line, of an item or of plants, pays at least nothing.
void ExpectNoNegativeCounts(const engine::Json& value, const std::string& path) {
    if (value.IsArray()) {
        for (const engine::Json& element : value.AsArray())
            ExpectNoNegativeCounts(element, path + "[]");
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject()) {
            if (name == "count" && member.IsNumber() && member.AsDouble() < 0)
                Fail("The configuration took a count of " + member.Dump() + " at " + path + ".count");
            ExpectNoNegativeCounts(member, path + "." + name);
        }
    }
}

} // namespace

void ExpectWithinLimits(const game::RemoteParamsWrapper& params) {
    const engine::Json taken = engine::ToJson(params, game::JsonDynamicSettings::Remote());
    ExpectShortLists(taken, "");
    ExpectNoNegativeCounts(taken, "");
    for (const game::EventConfig& event : params.EventsSetup.Events)
        if (event.Enable && event.EventName != game::EventName::SceneMapEvent && event.MergesPerStickerDrop < 1)
            Fail("An event that is on drops its sticker at every merge");
}

} // namespace fuzz
