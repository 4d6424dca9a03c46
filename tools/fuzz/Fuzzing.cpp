#include "fuzz/Fuzzing.h"

#include <algorithm>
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

// The members that are never below 0 wherever they are taken: the count of a reward line, a farm level's cost and
// water, the farm's unlock, the quests' experience, the sticker book's gems and the farm pack's factor. A farm level's
// cost and anchor are at least 1 once given, but a section that leaves them out takes 0, so only a negative one is a
// fault here.
bool IsNeverNegative(std::string_view name) {
    static constexpr std::string_view names[] = {"count",
                                                 "costAtLevel1",
                                                 "anchorLevel",
                                                 "costAtAnchorLevel",
                                                 "waterOnFirstLevel",
                                                 "waterCountAtTargetLevel",
                                                 "farmUnlockLevel",
                                                 "endlessQuestCompleteExperienceReward",
                                                 "completeExperienceReward",
                                                 "hardPerSticker",
                                                 "multiplierCountCompletedReward",
                                                 "rVModificator"};
    return std::ranges::find(names, name) != std::end(names);
}

void ExpectNoNegativeAmounts(const engine::Json& value, const std::string& path) {
    if (value.IsArray()) {
        for (const engine::Json& element : value.AsArray())
            ExpectNoNegativeAmounts(element, path + "[]");
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject()) {
            if (IsNeverNegative(name) && member.IsNumber() && member.AsDouble() < 0)
                Fail("The configuration took " + member.Dump() + " at " + path + "." + name);
            ExpectNoNegativeAmounts(member, path + "." + name);
        }
    }
}

} // namespace

void ExpectWithinLimits(const game::RemoteParamsWrapper& params) {
    const engine::Json taken = engine::ToJson(params, game::JsonDynamicSettings::Remote());
    ExpectShortLists(taken, "");
    ExpectNoNegativeAmounts(taken, "");
    for (const game::EventConfig& event : params.EventsSetup.Events)
        if (event.Enable && event.EventName != game::EventName::SceneMapEvent && event.MergesPerStickerDrop < 1)
            Fail("An event that is on drops its sticker at every merge");
}

} // namespace fuzz
