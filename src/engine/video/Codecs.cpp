/*
 * Opens four FFmpeg libraries at run time and fills a Codecs with the addresses of the listed
 * functions. A missing library or function throws, so a caller gets a complete table or none.
 * LoadCodecs hands out the shared table.
 */
#include "engine/video/Codecs.h"

#include <dlfcn.h>

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/LoadOnce.h"

namespace engine::video {
namespace {

/// The libraries that the headers were built against, by their major versions.
std::string SharedName(std::string_view library, int major) {
    return fmt::format("lib{}.so.{}", library, major);
}

// Binding everything at once makes an unresolved function fail here and not in the middle of a
// video.
void* Open(const std::string& name) {
    // Kept for the rest of the process: the decoders' threads may outlive any one player.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(fmt::format("MP4 playback needs {}: {}", name, dlerror()));
    return handle;
}

Codecs Load() {
    void* const libraries[] = {
        Open(SharedName("avutil", LIBAVUTIL_VERSION_MAJOR)), Open(SharedName("avcodec", LIBAVCODEC_VERSION_MAJOR)),
        Open(SharedName("avformat", LIBAVFORMAT_VERSION_MAJOR)), Open(SharedName("swscale", LIBSWSCALE_VERSION_MAJOR))};
    // Searches the libraries in turn, so the list need not say which one holds a function.
    const auto find = [&libraries](const char* name) {
        for (void* library : libraries)
            if (void* symbol = dlsym(library, name))
                return symbol;
        throw std::runtime_error(fmt::format("MP4 playback needs the function {}", name));
    };
    Codecs codecs;
// The name is used twice: as text for the lookup and through decltype for the pointer's type.
#define STICKLEBACK_CODEC_RESOLVE(name) codecs.name = reinterpret_cast<decltype(&::name)>(find(#name));
    STICKLEBACK_CODEC_FUNCTIONS(STICKLEBACK_CODEC_RESOLVE)
#undef STICKLEBACK_CODEC_RESOLVE
    codecs.av_log_set_level(AV_LOG_QUIET);
    return codecs;
}

} // namespace

std::string Codecs::Describe(int error) const {
    char words[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, words, sizeof words);
    return words;
}

const Codecs& LoadCodecs() {
    return LoadOnce<Codecs, Load>();
}

} // namespace engine::video
