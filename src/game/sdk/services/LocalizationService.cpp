/*
 * Keeps message texts by key and fills in their numbered slots. Later texts replace earlier ones
 * with the same key, so packaged messages must be loaded before remote ones are taken.
 */
#include "game/sdk/services/LocalizationService.h"

#include "engine/base/Global.h"
#include "game/sdk/services/PKUtils.h"

namespace game {

LocalizationService& LocalizationService::Instance() {
    return Global<LocalizationService>();
}

void LocalizationService::LoadGameMessages() {
    if (const std::string packaged = PKUtils::ReadResource("YebKit/messages.json"); !packaged.empty())
        TakeMessages(packaged);
}

void LocalizationService::TakeMessages(std::string_view json) {
    // The whole text is parsed before the first write, so a JsonError leaves the messages
    // unchanged.
    for (const auto& [key, text] : FromJsonText<std::map<std::string, std::string>>(json))
        _messages[key] = text;
}

// Not by fmt, because a remote text could ask it for any width.
std::optional<std::string> LocalizationService::Format(const std::string& key,
                                                       std::span<const std::string> values) const {
    if (!Has(key))
        return std::nullopt;
    std::string text;
    for (std::string_view rest = _messages.at(key); !rest.empty();) {
        // With one value, "{0} of {1}" has its first slot filled and keeps "{1}" as text.
        // Filled-in values are not scanned again, so braces inside them stay.
        const bool isSlot =
            rest.size() > 2 && rest[0] == '{' && rest[2] == '}' && rest[1] >= '0' && rest[1] - '0' < std::ssize(values);
        text += isSlot ? std::string_view(values[rest[1] - '0']) : rest.substr(0, 1);
        rest.remove_prefix(isSlot ? 3 : 1);
    }
    return text;
}

} // namespace game
