// Builds a remote document from overlays: stickleback-config OUT PACKAGED OVERLAY...
//
// A remote layer replaces whole sections of the configuration, so changing one value means shipping its section. An
// overlay names only what differs, under "game_settings"."remote_params", and this fills in the rest from PACKAGED.

#include <algorithm>
#include <fstream>
#include <span>

#include <fmt/format.h>

#include "engine/json/Json.h"

using engine::Json;

namespace {

Json ReadObject(const char* path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be read", path));
    try {
        return Json::ParseStrictObject(std::string(std::istreambuf_iterator<char>(file), {}));
    } catch (const engine::JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

// A member of an object, or the first element of a list whose first member has that text; added when there is none.
Json& PartOf(Json& whole, const std::string& key) {
    if (!whole.IsArray())
        return whole.Find(key) ? *whole.Find(key) : whole.Set(key, nullptr);
    const auto element = std::ranges::find_if(whole.AsArray(), [&](const Json& candidate) {
        return !candidate.AsObject().empty() && candidate.AsObject().front().second == key;
    });
    return element != whole.AsArray().end() ? *element : whole.Add(nullptr);
}

// An object changes only the parts that it names; any other value replaces the target.
void Overlay(Json& target, const Json& changes) {
    if (!changes.IsObject() || target.IsNull()) {
        target = changes;
        return;
    }
    for (const auto& [key, change] : changes.AsObject())
        Overlay(PartOf(target, key), change);
}

Json BuildDocument(const Json& packaged, std::span<char*> overlayPaths) {
    Json document;
    const auto sections = [&]() -> Json& { return PartOf(PartOf(document, "game_settings"), "remote_params"); };
    sections() = packaged;
    for (const char* path : overlayPaths)
        Overlay(document, ReadObject(path));

    std::erase_if(sections().AsObject(),
                  [&](const Json::Member& section) { return section.second == packaged[section.first]; });
    sections() = sections().Dump();
    return document;
}

} // namespace

int main(int argc, char** argv) {
    constexpr int FirstOverlay = 3;
    try {
        if (argc <= FirstOverlay)
            throw std::runtime_error("Usage: stickleback-config OUT PACKAGED OVERLAY...");
        const Json document = BuildDocument(ReadObject(argv[2]), {argv + FirstOverlay, argv + argc});
        if (!(std::ofstream(argv[1]) << document.Dump(2) << std::endl))
            throw std::runtime_error(fmt::format("{}: cannot be written", argv[1]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
