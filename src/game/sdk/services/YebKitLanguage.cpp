/*
 * Translates between languages and their short codes, and keeps the player's choice in the
 * preferences as such a code.
 */
#include "game/sdk/services/YebKitLanguage.h"

#include <algorithm>
#include <array>

#include "engine/base/Global.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

constexpr std::string_view OverrideKey = "yebkit_language_override";
// Indexed by the enum's value, so the order must match YebKitLanguage exactly.
constexpr std::array<std::string_view, 10> Codes = {"", "en", "fr", "de", "it", "ja", "ko", "pt", "es", "zh"};

} // namespace

std::string_view CodeOf(YebKitLanguage language) {
    return Codes.at(static_cast<int>(language));
}

YebKitLanguage LanguageOf(std::string_view code) {
    // Cuts the region off: "pt-BR" becomes "pt", found at index 7, which is Portuguese. The match
    // is case-sensitive, so "EN" gives None.
    const auto found = std::ranges::find(Codes, code.substr(0, code.find_first_of("-_")));
    return found != Codes.end() ? static_cast<YebKitLanguage>(found - Codes.begin()) : YebKitLanguage::None;
}

YebKitLanguage StoredLanguageOverride() {
    const Preferences* preferences = FindService<Preferences>();
    return preferences ? LanguageOf(preferences->GetString(OverrideKey)) : YebKitLanguage::None;
}

void StoreLanguageOverride(YebKitLanguage language) {
    Service<Preferences>().SetString(OverrideKey, std::string(CodeOf(language)));
}

} // namespace game
