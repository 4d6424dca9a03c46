#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/base/LoadOnce.h"

namespace engine {
namespace {

/// The name that libcurl has kept through every version since the multi interface took its present form.
constexpr const char* LibraryName = "libcurl.so.4";

Curl Load() {
    // Kept for the rest of the process, as the transfer thread may be started again.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(fmt::format("Web requests need {}: {}", LibraryName, dlerror()));
    const auto find = [library](const char* name) {
        if (void* symbol = dlsym(library, name))
            return symbol;
        throw std::runtime_error(fmt::format("Web requests need the function {} of {}", name, LibraryName));
    };
    Curl curl;
#define STICKLEBACK_CURL_RESOLVE(name) curl.name = reinterpret_cast<decltype(&::curl_##name)>(find("curl_" #name));
    STICKLEBACK_CURL_FUNCTIONS(STICKLEBACK_CURL_RESOLVE)
#undef STICKLEBACK_CURL_RESOLVE
    if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error(fmt::format("{} could not be set up", LibraryName));
    return curl;
}

} // namespace

const Curl& LoadCurl() {
    return LoadOnce<Curl, Load>();
}

} // namespace engine
