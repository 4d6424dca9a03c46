#pragma once

#include "engine/base/Callback.h"
#include "engine/json/JsonMapping.h"
#include "engine/scene/Scenes.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
}

namespace game {

enum class PKStore { Google, Amazon };

/// The SDK layer's small helpers.
namespace PKUtils {

/// Logs in the layer's own log and sends "pk_nimbe_exception". Any thread.
void HandleError(std::string message);

/// Since 1970, by the wall clock.
int currentTimestamp();
std::int64_t currentTimestampMs();
/// For measuring, since the player can set the wall clock.
std::int64_t MonotonicMs();
/// Asks the live endpoint, and answers with success and the server's time stamp.
Routine FetchServerTimestamp(Callback<bool, std::int64_t> onTimestampReceived);

/// A packaged text; empty when there is none.
std::string ReadResource(const std::string& path);
std::string GetScriptingDefineSymbols();
std::string GetRemoteConfigCachePath(const std::string& appKey, const std::string& version);
/// In the data folder, creating any folder on the way, whole or not at all. A failure is reported, and false.
bool SaveFile(const std::string& path, std::string_view content);

void SetupCanvas(Canvas* canvas);
/// Runs `action` if the SDK is initialised, and otherwise logs an error.
void CheckInit(const std::function<void()>& action);
PKStore GetPKStore();
std::string GetIAPVersion();

/// The first `T` on a node that has no parent.
template <class T>
Ref<T> FindComponentOnRootObjects() {
    for (const Ref<T>& found : Scenes::FindAll<T>())
        if (!found->Node().Parent())
            return found;
    return nullptr;
}

/// None when the text is not a `T`.
template <class T>
std::optional<T> TryDeserializeJson(std::string_view json) {
    try {
        return FromJsonText<T>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace PKUtils
} // namespace game
