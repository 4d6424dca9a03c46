/*
 * Recognises web addresses and percent-encodes text by plain ASCII rules, one byte at a time and
 * without regard to the locale.
 */
#include "engine/net/Url.h"

#include <algorithm>

namespace engine {
namespace {

char LowerAscii(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// The characters that an address may carry as they are anywhere.
bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

} // namespace

bool IsWebAddress(std::string_view text) {
    const auto startsWith = [text](std::string_view scheme) {
        return text.size() > scheme.size() &&
               std::ranges::equal(text.substr(0, scheme.size()), scheme, {}, LowerAscii, LowerAscii);
    };
    return (startsWith("http://") || startsWith("https://")) &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; });
}

std::string EscapeForUrl(std::string_view text) {
    constexpr const char* Digits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        if (IsUnreserved(letter)) {
            escaped += letter;
            continue;
        }
        // A plain char may be negative, and shifting it would index before the digits. As
        // unsigned, the byte 0xE9 gives 14 and 9, hence %E9.
        const auto byte = static_cast<unsigned char>(letter);
        escaped += '%';
        escaped += Digits[byte >> 4];
        escaped += Digits[byte & 0xf];
    }
    return escaped;
}

} // namespace engine
