#include "engine/net/Url.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

namespace engine {

bool IsWebAddress(std::string_view text) {
    const auto startsWith = [text](std::string_view scheme) {
        return text.size() > scheme.size() && curl_strnequal(text.data(), scheme.data(), scheme.size());
    };
    return (startsWith("http://") || startsWith("https://")) &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; });
}

std::string EscapeForUrl(std::string_view text) {
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace engine
