#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace game {

/// None is the system's own language.
enum class YebKitLanguage { None, English, French, German, Italian, Japanese, Korean, Portuguese, Spanish, Chinese };

/// The native side's text for a language: "en"; empty for None.
std::string_view CodeOf(YebKitLanguage language);
/// Also takes a code with a region, such as "pt-BR". None for one that is not known.
YebKitLanguage LanguageOf(std::string_view code);

/// The player's choice, which is kept in the preferences.
YebKitLanguage StoredLanguageOverride();
void StoreLanguageOverride(YebKitLanguage language);

} // namespace game
