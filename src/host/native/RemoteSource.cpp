#include "host/native/RemoteSource.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/content/ContentLibrary.h"
#include "engine/json/JsonMapping.h"
#include "engine/net/Url.h"
#include "game/core/config/RemoteParamsResolver.h"
#include "game/sdk/config/RemoteConfigManager.h"

namespace host {

using namespace engine;

namespace {

constexpr std::string_view NoSource = "none";
constexpr std::uint64_t Largest = game::RemoteConfigManager::LargestDocument;
/// Beside the last good copy: the latest document, when the game reads only some of its layers.
constexpr std::string_view FlawedKind = ".flawed";

bool IsPackaged(std::string_view source) {
    return source == "everything-on" || source == "variants";
}

// The game takes its topics as JSON inside a text, which nobody wants to edit; so a document may hold them as objects.
void QuoteTopics(Json& document) {
    Json* settings = document.Find("game_settings");
    if (settings && settings->IsObject())
        for (auto& [name, value] : settings->AsObject())
            if (value.IsObject())
                value = value.Dump();
}

} // namespace

RemoteSource::RemoteSource(std::string source, const DataFolder& folder, double timeoutSeconds)
    : _source(std::move(source)), _folder(folder), _timeoutSeconds(timeoutSeconds) {
    if (_source != NoSource && !IsPackaged(_source) && !IsWebAddress(_source))
        ReadWholeFile(_source, Largest);
}

Task<std::optional<RemoteSource::Document>> RemoteSource::Fetch() {
    if (_source == NoSource)
        co_return std::nullopt;
    try {
        const std::string text = co_await ReadSource();
        co_return Take(text);
    } catch (const std::runtime_error& failure) {
        Log::Warning(fmt::format("The remote configuration stays as it was: {:.300}", failure.what()));
    }
    co_return LastGood();
}

Task<std::string> RemoteSource::ReadSource() {
    if (IsPackaged(_source))
        co_return Service<ContentLibrary>().ReadText("config/" + _source + ".json").value_or("");
    if (!IsWebAddress(_source))
        co_return ReadWholeFile(_source, Largest);
    const auto answer = Http::Send(*this, {.Url = _source, .TimeoutSeconds = _timeoutSeconds, .MaxBytes = Largest});
    const HttpResponse response = co_await answer;
    if (!response.Succeeded())
        throw std::runtime_error(response.Error.empty() ? fmt::format("Status {}", response.Status) : response.Error);
    co_return response.Body;
}

std::string RemoteSource::CopyName(std::string_view kind) const {
    return fmt::format("native/remote-{:016x}{}.json", std::hash<std::string>()(_source), kind);
}

Json RemoteSource::Prepare(std::string_view text) {
    Json document = Json::Parse(text);
    QuoteTopics(document);
    return document;
}

std::optional<std::string> RemoteSource::FlawOf(const game::RemoteConfig& config) {
    try {
        game::RemoteParamsResolver::CheckRemoteLayers(config.game_settings.Layers(""));
        return std::nullopt;
    } catch (const JsonError& error) {
        return fmt::format("Invalid {}", error.what());
    }
}

RemoteSource::Document RemoteSource::Take(const std::string& text) const {
    const Json document = Prepare(text);
    auto config = FromJson<game::RemoteConfig>(document);
    const std::string bytes = document.Dump();
    // Kept, it would be refused by the game, and at the next start as the last good copy.
    if (bytes.size() > Largest)
        throw StorageError(fmt::format("it is larger than {} bytes", Largest));
    // The game skips such a layer and takes the rest; as the last good copy, it would put the packaged sections in
    // place of what the wholly good one gave to a start whose source fails.
    std::string name = CopyName();
    if (const std::optional<std::string> flaw = FlawOf(config)) {
        Log::Warning(fmt::format("The remote configuration is not kept as the last good copy: {:.300}", *flaw));
        name = CopyName(FlawedKind);
    }
    Document taken{_folder.PathOf(name), std::move(config)};
    if (_folder.SizeOf(taken.Path) != bytes.size() || _folder.Read(taken.Path, bytes.size()) != bytes)
        _folder.Write(taken.Path, bytes);
    return taken;
}

std::optional<RemoteSource::Document> RemoteSource::LastGood() const {
    try {
        const std::string path = _folder.PathOf(CopyName());
        auto config = FromJson<game::RemoteConfig>(Prepare(_folder.Read(path, Largest)));
        if (FlawOf(config))
            return std::nullopt;
        return Document{path, std::move(config)};
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace host
