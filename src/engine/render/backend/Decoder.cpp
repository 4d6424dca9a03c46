#include "engine/render/backend/Decoder.h"

#include <numeric>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/Log.h"

namespace engine {

namespace {

/// Counted at full size: one backdrop, or some sixteen stickers.
constexpr std::size_t RecentBytes = 18 << 20;

Bitmap WithChannels(Bitmap source, int channels) {
    if (source.Channels == channels)
        return source;
    Bitmap converted(source.Size, channels);
    std::uint8_t* out = converted.Pixels.data();
    for (std::size_t index = 0; index < source.Pixels.size(); index += source.Channels)
        for (int channel = 0; channel < channels; ++channel)
            *out++ = channel == 3 ? 255 : source.Pixels[index];
    return converted;
}

void Premultiply(Bitmap& image) {
    std::uint8_t* const end = image.Pixels.data() + image.Pixels.size();
    for (std::uint8_t* pixel = image.Pixels.data(); pixel != end; pixel += 4)
        for (int channel = 0; pixel[3] != 255 && channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
}

Pyramid BuildPyramid(const Texture::Source& source, int channels) {
    Pyramid levels;
    try {
        levels.push_back(WithChannels(source(), channels));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        levels.emplace_back(Vec2i(1), channels);
    }
    if (channels == 4)
        Premultiply(levels.back());
    while (levels.back().Size.x > 1 || levels.back().Size.y > 1)
        levels.push_back(levels.back().Halved());
    return levels;
}

} // namespace

Decoder::Decoder() {
#ifdef __GLIBC__
    // Left to itself the allocator learns to keep freed bitmaps, some 25 MB for each of these threads.
    constexpr int ReturnedToSystemFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, ReturnedToSystemFrom);
#endif
    for (int i = 0; i < Threads; ++i)
        _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

std::shared_future<Pyramid> Decoder::Decode(const Texture& texture, int channels) {
    if (const auto found = std::ranges::find(_recent, texture.Id(), &Recent::Id); found != _recent.end()) {
        if (found->Version == texture.Version())
            return found->Result;
        _recent.erase(found);
    }

    std::packaged_task<Pyramid()> job(
        [source = texture.GetSource(), channels] { return BuildPyramid(source, channels); });
    _recent.push_back({texture.Id(), texture.Version(), std::size_t(texture.Size().x) * texture.Size().y * channels,
                       job.get_future()});
    std::size_t bytes =
        std::transform_reduce(_recent.begin(), _recent.end(), std::size_t(0), std::plus(), std::mem_fn(&Recent::Bytes));
    for (; bytes > RecentBytes && _recent.size() > 1; _recent.pop_front())
        bytes -= _recent.front().Bytes;

    ++_count;
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _wake.notify_one();
    return _recent.back().Result;
}

void Decoder::Work(std::stop_token stop) {
    while (true) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, stop, [this] { return !_jobs.empty(); });
        if (stop.stop_requested())
            return;
        std::packaged_task<Pyramid()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
#ifdef __GLIBC__
        // Decoding leaves tens of megabytes freed in the allocator's arenas, which it would keep for ever. Once there
        // is nothing left to decode they go back to the system, off the main thread.
        lock.lock();
        const bool idle = _jobs.empty();
        lock.unlock();
        if (idle)
            malloc_trim(0);
#endif
    }
}

} // namespace engine
