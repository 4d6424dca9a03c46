/*
 * Keeps one live document in memory and moves it to and from a preferences key as JSON text. Init
 * creates the root object and calls Inflate, which parses the stored text and, when that fails,
 * tries the copy from before the last save point and then a new player's document. Persist goes
 * the other way: ExportRuntime stamps and serialises the document, then ImportStatic stores and
 * flushes the text. The static calls touch just the preferences and work without Init, while
 * Storage and whatever uses it need Init first.
 */
#include "game/core/save/CoreBufferedStorage.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/Global.h"
#include "engine/json/JsonMapping.h"
#include "engine/storage/Preferences.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/logging/Logger.h"
#include "game/core/save/CoreProperties.h"

namespace game {
namespace {

void LogContent(std::string_view content) {
    // The text is the whole save, so the message is built only when verbose logging will show it.
    if (Logger::IsVerbose())
        Logger::Info(fmt::format("[CoreStorage]: content: {}", content));
}

void LogFailure(std::string_view operation, const std::exception& error) {
    Logger::Warning(fmt::format("[CoreStorage]: Failed to {} storage. {}", operation, error.what()));
    Logger::Error(error.what());
}

void OnReadingFromJsonError(const JsonError& error) {
    Logger::Warning(fmt::format("[CoreBufferedStorage]:\nReading from json error:\nPath: {};\nMessage: {};\n",
                                error.Path(), error.Message()));
}

CoreProperties ConvertFromJson(std::string_view content) {
    try {
        return FromJsonText<CoreProperties>(content, JsonDynamicSettings::Local());
    } catch (const JsonError& cause) {
        // Callers catch std::exception, so the parse error is turned into a std::runtime_error
        // whose message says which step failed.
        const std::runtime_error error(
            fmt::format("[CoreBufferedStorage]: error converting from json: {}", cause.what()));
        Logger::Warning(error.what());
        throw error;
    }
}

// Copy 0 has the plain key, copy 1 ends in ".2" and copy 2 in ".3".
std::string UnreadableKey(std::size_t copy) {
    return copy == 0 ? std::string(CoreBufferedStorage::UnreadableKey)
                     : fmt::format("{}.{}", CoreBufferedStorage::UnreadableKey, copy + 1);
}

// Oldest first, and only the newest few: a save that is damaged at every launch would otherwise grow the preferences
// past what they may hold, and no save point could write them.
void KeepUnreadable(Preferences& preferences, const std::string& text) {
    std::vector<std::string> kept;
    // The scan stops at the first missing key, so the copies must stay numbered without a gap; the
    // loop below rewrites them from 0 for that reason.
    for (std::size_t copy = 0; preferences.HasKey(UnreadableKey(copy)); ++copy)
        kept.push_back(preferences.GetString(UnreadableKey(copy)));
    if (std::ranges::find(kept, text) != kept.end())
        return;
    kept.push_back(text);
    // With three copies stored and a new one added, kept holds 4 and dropped is 1: texts 1 to 3
    // move to copies 0 to 2, and the key of copy 3 is deleted. With fewer than three stored,
    // dropped is 0 and the new text just takes the next key.
    const std::size_t dropped = kept.size() - std::min(kept.size(), CoreBufferedStorage::KeptUnreadable);
    for (std::size_t copy = 0; copy < kept.size(); ++copy)
        if (copy + dropped < kept.size())
            preferences.SetString(UnreadableKey(copy), kept[copy + dropped]);
        else
            preferences.DeleteKey(UnreadableKey(copy));
}

// A launch that ends before its first save point meets the same texts again, which need no second copy. This flush
// replaces the copy before the last save point, so the text that play goes on from is stored at once, and when that
// copy does not read either it is kept too.
void SetAside(const std::string& content, const std::string& previous, bool previousReads) {
    Preferences& preferences = Service<Preferences>();
    if (!content.empty())
        KeepUnreadable(preferences, content);
    if (previousReads)
        preferences.SetString(CoreBufferedStorage::ContentKey, previous);
    else if (!previous.empty() && previous != content)
        KeepUnreadable(preferences, previous);
    preferences.Flush();
}

// The copy from before the last save point, when the present one cannot be read.
std::optional<CoreProperties> ReadPrevious(const std::string& content, std::string& previous) {
    // Filled in even when nothing is returned, because SetAside needs the text to keep it.
    previous = Service<Preferences>().GetPreviousString(CoreBufferedStorage::ContentKey);
    // The same text would fail in the same way again.
    if (previous.empty() || previous == content)
        return std::nullopt;
    try {
        CoreProperties document = ConvertFromJson(previous);
        Logger::Warning("[CoreStorage]: Play goes on from the save before the last save point.");
        return document;
    } catch (const std::exception& error) {
        LogFailure("inflate the previous", error);
        return std::nullopt;
    }
}

void ThrowIfCancelled(const std::stop_token& cancellation) {
    if (cancellation.stop_requested())
        throw std::runtime_error("The operation was cancelled");
}

} // namespace

// Defined here, where CoreProperties is a complete type; the header only declares it, and the
// unique_ptr must be able to delete it.
CoreBufferedStorage::CoreBufferedStorage() = default;
CoreBufferedStorage::~CoreBufferedStorage() = default;

void CoreBufferedStorage::Init(const Params& parameters) {
    // Kept as a pointer because each later Inflate may need a new player's values again.
    _parameters = &parameters;
    Logger::Info("[CoreStorage]: Initializing...");
    _internalStorage = std::make_unique<CoreProperties>();
    Inflate();
}

void CoreBufferedStorage::Inflate() {
    // The root object is assigned to and not replaced, so references to the root itself survive a
    // second Inflate.
    CoreProperties& document = Storage();
    Logger::Info("[CoreStorage]: starting inflating storage");
    const std::string content = ExportStatic();
    // Set before any parsing, so that errors reported while reading reach the log.
    JsonDynamicSettings::Local().OnReadError = OnReadingFromJsonError;
    try {
        // A new player, or one who wiped the save, has no key at all; a key that holds no text was damaged.
        if (content.empty() && Service<Preferences>().HasKey(ContentKey))
            throw std::runtime_error("[CoreBufferedStorage]: the save's key holds no text");
        // Empty text gets this far only when the key is absent, which means a new player.
        document = content.empty() ? CoreProperties(*_parameters) : ConvertFromJson(content);
        Logger::Info("[CoreStorage]: storage inflate success");
    } catch (const std::exception& error) {
        LogFailure("inflate", error);
        std::string previous;
        std::optional<CoreProperties> recovered = ReadPrevious(content, previous);
        // Runs before play goes on, since the next save point overwrites ContentKey and the
        // unreadable text would be lost with it.
        SetAside(content, previous, recovered.has_value());
        document = recovered ? std::move(*recovered) : CoreProperties(*_parameters);
    }
}

CoreProperties& CoreBufferedStorage::Storage() const {
    if (!_internalStorage)
        throw std::logic_error("The save has not been read yet");
    return *_internalStorage;
}

bool CoreBufferedStorage::Persist() {
    Logger::Info("[CoreStorage]: starting storage persist");
    try {
        // Before Init, Storage throws inside ExportRuntime; the catch below turns that into false
        // and a reason, and nothing is written.
        const bool persisted = ImportStatic(ExportRuntime());
        const std::string& reason = Service<Preferences>().FlushFailure();
        _persistFailure = persisted ? "" : reason.empty() ? "the preferences could not be written" : reason;
        return persisted;
    } catch (const std::exception& error) {
        LogFailure("persist", error);
        _persistFailure = error.what();
        return false;
    }
}

std::string CoreBufferedStorage::ExportRuntime() {
    // Stamped before serialising, so that the text carries the time of this save.
    Storage().ExitDateTime = DateTime::Now();
    return ToJsonText(Storage(), JsonDynamicSettings::Local());
}

Task<> CoreBufferedStorage::PersistAsync(std::stop_token cancellation) {
    // Cancellation is looked at once, before the work starts; after that the save runs to its end.
    // The result of Persist is not passed on, so a caller has to ask PersistFailure.
    ThrowIfCancelled(cancellation);
    Persist();
    co_return;
}

Task<std::string> CoreBufferedStorage::ConvertToJsonAsync(std::stop_token cancellation) {
    ThrowIfCancelled(cancellation);
    co_return ExportRuntime();
}

bool CoreBufferedStorage::ImportStatic(std::string content) {
    LogContent(content);
    Preferences& preferences = Service<Preferences>();
    preferences.SetString(ContentKey, std::move(content));
    // SetString alone does not count as saved: success is reported only once the flush has gone
    // through.
    if (!preferences.Flush()) {
        LogFailure("persist", std::runtime_error("The preferences could not be written."));
        return false;
    }
    Logger::Info("[CoreStorage]: storage persist success");
    return true;
}

std::string CoreBufferedStorage::ExportStatic() {
    std::string content = Service<Preferences>().GetString(ContentKey);
    LogContent(content);
    return content;
}

} // namespace game
