#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "game/Prelude.h"

namespace game {

/// The messages that the layer knows without asking the native side: the packaged ones, and remote ones over them.
class LocalizationService {
public:
    static LocalizationService& Instance();

    void LoadGameMessages();
    /// From a JSON object of texts by key. Throws JsonError.
    void TakeMessages(std::string_view json);

    bool Has(const std::string& key) const { return _messages.contains(key); }
    /// The message with "{0}", "{1}" and so on replaced; none when there is no such message.
    std::optional<std::string> Format(const std::string& key, std::span<const std::string> values) const;

private:
    std::map<std::string, std::string> _messages;
};

} // namespace game
