/*
 * Builds one configuration document from layered texts, and can check the remote ones without
 * building anything. Resolve starts from the packaged text, lays the sections of remote_params
 * over it and then those of the topics, so a topic wins over remote_params for the same section. A
 * layer is taken or refused as a whole, because Apply converts it to the typed form before it
 * touches the document.
 */
#include "game/core/config/RemoteParamsResolver.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/config/Params.h"

namespace game {
namespace {

using RemoteParamsResolver::Topic;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// Names are compared exactly, and a known name whose value is not an object does not count as a
// section.
bool IsSectionOf(const Topic& topic, const Json::Member& member) {
    return member.second.IsObject() && std::ranges::count(topic.Sections, member.first) > 0;
}

// Lenient: unknown members and known ones that are not objects are dropped, and the rest of the
// layer still applies.
Json KnownSections(std::string_view text) {
    Json layer = RemoteParamsResolver::ParseObject(text);
    std::erase_if(layer.AsObject(), [](const Json::Member& member) {
        return std::ranges::none_of(RemoteParamsResolver::Topics(),
                                    [&](const Topic& topic) { return IsSectionOf(topic, member); });
    });
    return layer;
}

// Strict, unlike KnownSections: one member outside the topic refuses the whole text.
Json TopicSections(const Topic& topic, std::string_view text) {
    Json layer = RemoteParamsResolver::ParseObject(text);
    for (const Json::Member& member : layer.AsObject()) {
        if (!IsSectionOf(topic, member)) {
            throw JsonError(fmt::format("Invalid section '{}'.", member.first));
        }
    }
    return layer;
}

// Throws before it changes anything. The SDK caches layers, so one that failed later would fail every launch.
void Apply(Json layer, Json& document) {
    // The converted value is thrown away; the call is made for the errors it raises.
    FromJson<RemoteParamsWrapper>(layer, JsonDynamicSettings::Remote());
    for (auto& [key, section] : layer.AsObject()) {
        document.Set(key, std::move(section));
    }
}

} // namespace

// A new section of RemoteParamsWrapper has to be listed here as well, or remote_params drops it
// and a topic that carries it is refused. No section stands under two topics, so their order does
// not affect the result.
const std::vector<Topic>& RemoteParamsResolver::Topics() {
    static const std::vector<Topic> topics = {
        {"gameplay",
         {"levelsSetup", "BubblesSetup", "stoneSetup", "generalSettingsSetup", "bookStickingSetup"},
         &ParamsLayers::Gameplay},
        {"economy",
         {"store", "itemDropSetup", "waterDropSetup", "softDropSetup", "boostersSetup", "itemResourcesSetup"},
         &ParamsLayers::Economy},
        {"farm", {"farmSetup", "questsSetup"}, &ParamsLayers::Farm},
        {"events", {"eventsSetup"}, &ParamsLayers::Events},
        {"collections", {"collectionsSetup"}, &ParamsLayers::Collections},
    };
    return topics;
}

Json RemoteParamsResolver::Resolve(const ParamsLayers& layers, const Warning& warning) {
    const auto refuse = [&](const std::string& prefix, const JsonError& error) {
        if (warning) {
            warning(prefix + error.what());
        }
    };

    // Parsed outside the try blocks: without a packaged document there is nothing to fall back on,
    // so an error here reaches the caller.
    Json document = Json::Parse(layers.Packaged);
    try {
        if (!IsBlank(layers.RemoteParams) && layers.RemoteParams != layers.Packaged) {
            Apply(KnownSections(layers.RemoteParams), document);
        }
    } catch (const JsonError& error) {
        refuse("[Params] Invalid remote_params; using packaged defaults: ", error);
    }
    // Each topic has its own try, so a broken one costs only its own sections and the later topics
    // still apply.
    for (const Topic& topic : Topics()) {
        try {
            if (!IsBlank(layers.*topic.Read)) {
                Apply(TopicSections(topic, layers.*topic.Read), document);
            }
        } catch (const JsonError& error) {
            refuse("[Params] Invalid '" + std::string(topic.Key) + "' config; keeping fallback settings: ", error);
        }
    }
    return document;
}

// Throws at the first bad layer, where Resolve warns and goes on. The document is not built, and
// the packaged text is not looked at.
void RemoteParamsResolver::CheckRemoteLayers(const ParamsLayers& layers) {
    if (!IsBlank(layers.RemoteParams)) {
        const Json layer = ParseObject(layers.RemoteParams);
        // KnownSections would silently drop a known section that is not an object, so this loop
        // reports it first. A levelsSetup of 5 throws here, while an unknown name passes.
        for (const Json::Member& member : layer.AsObject()) {
            const bool isSection = std::ranges::any_of(
                Topics(), [&](const Topic& topic) { return std::ranges::count(topic.Sections, member.first) > 0; });
            if (isSection && !member.second.IsObject()) {
                throw JsonError(fmt::format("remote_params: Invalid section '{}'.", member.first));
            }
        }
        try {
            FromJson<RemoteParamsWrapper>(KnownSections(layers.RemoteParams), JsonDynamicSettings::Remote());
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("remote_params: {}", error.what()));
        }
    }
    for (const Topic& topic : Topics()) {
        // The catch adds the topic's key, so the message tells which text failed.
        try {
            if (!IsBlank(layers.*topic.Read)) {
                FromJson<RemoteParamsWrapper>(TopicSections(topic, layers.*topic.Read), JsonDynamicSettings::Remote());
            }
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("'{}' config: {}", topic.Key, error.what()));
        }
    }
}

Json RemoteParamsResolver::ParseObject(std::string_view text) {
    return Json::ParseStrictObject(text);
}

} // namespace game
