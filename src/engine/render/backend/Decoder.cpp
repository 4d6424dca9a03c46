#include "engine/render/backend/Decoder.h"

#include <numeric>

#include "engine/base/Allocator.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

/// Counted by the levels kept: a backdrop at half the screen's size, or some five stickers.
constexpr std::size_t RecentBytes = 4 << 20;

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

// A level finer than `finest` goes as soon as the next is made from it, so that no more than two are ever at hand. The
// levels were chosen for the size that the texture gave, and an image of another size keeps them all.
Pyramid BuildPyramid(const Texture::Source& source, Vec2i size, int channels, int finest) {
    Pyramid levels;
    try {
        Bitmap image = source(finest);
        // The source may have halved it already, and the full size is then only a size.
        if (finest > 0 && image.Size != size && image.Size == (size + 1) / 2) {
            Bitmap& whole = levels.emplace_back();
            whole.Size = size;
            whole.Channels = channels;
        }
        levels.push_back(WithChannels(std::move(image), channels));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        levels.assign(1, Bitmap(Vec2i(1), channels));
    }
    if (levels.front().Size != size)
        finest = 0;
    if (channels == 4)
        Premultiply(levels.back());
    while (levels.back().Size.x > 1 || levels.back().Size.y > 1) {
        levels.push_back(levels.back().Halved());
        if (std::ssize(levels) - 2 < finest)
            levels[levels.size() - 2].Pixels = std::vector<std::uint8_t>();
    }
    return levels;
}

/// What the levels of a texture take from `finest` down: a third of that level again for those below it.
std::size_t BytesFrom(Vec2i size, int channels, int finest) {
    return std::size_t(size.x) * size.y * channels * 4 / 3 >> (2 * std::min(finest, 30));
}

} // namespace

Decoder::Decoder() {
    // Left to itself the allocator learns to keep freed bitmaps, some 25 MB for each of these threads.
    MapAllocationsFrom(1 << 20);
    for (int i = 0; i < Threads; ++i)
        _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

std::shared_future<Pyramid> Decoder::Decode(const Texture& texture, int channels, int finest) {
    finest = std::max(finest, 0);
    if (const auto found = std::ranges::find(_recent, texture.Id(), &Recent::Id); found != _recent.end()) {
        if (found->Version == texture.Version() && found->Finest <= finest)
            return found->Result;
        _recent.erase(found);
    }

    std::packaged_task<Pyramid()> job([source = texture.GetSource(), size = texture.Size(), channels, finest] {
        return BuildPyramid(source, size, channels, finest);
    });
    _recent.push_back(
        {texture.Id(), texture.Version(), finest, BytesFrom(texture.Size(), channels, finest), job.get_future()});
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
        // Decoding leaves tens of megabytes freed in the allocator's arenas, which it would keep for ever. Once there
        // is nothing left to decode they go back to the system, off the main thread.
        lock.lock();
        const bool idle = _jobs.empty();
        lock.unlock();
        if (idle)
            GiveBackFreedMemory();
    }
}

} // namespace engine
