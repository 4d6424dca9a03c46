#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether it starts with http:// or https:// and holds no space or control character.
bool IsWebAddress(std::string_view text);

/// Percent-encodes `text` so that it can be one segment of a path or one value of a query or form.
std::string EscapeForUrl(std::string_view text);

} // namespace engine
