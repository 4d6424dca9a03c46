#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A texture at full size and at each half of that down to one pixel, with premultiplied alpha. The levels finer than
/// the finest asked for keep their size but no pixels.
using Pyramid = std::vector<Bitmap>;

/// A few threads that turn textures into pyramids. The latest few results are kept, because a sprite that has just
/// appeared is often growing, and soon wants a finer level.
class Decoder {
public:
    /// Each thread holds a decode of its own in flight, and the allocator keeps an arena for each, so every thread
    /// more raises what a level start takes at its height. Two keep that some 2 MB lower than four in a window, and the
    /// frames that wait for images wait some 10% longer in all.
    static constexpr int Threads = 2;

    Decoder();

    /// Starts on a texture unless it has already, down from level `finest`. One that cannot be decoded is logged and
    /// comes out blank.
    std::shared_future<Pyramid> Decode(const Texture& texture, int channels, int finest = 0);
    /// How many it has started on.
    int Count() const { return _count; }

private:
    struct Recent {
        std::uint64_t Id;
        int Version;
        int Finest;
        std::size_t Bytes;
        std::shared_future<Pyramid> Result;
    };

    void Work(std::stop_token stop);

    std::deque<Recent> _recent;
    int _count = 0;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<Pyramid()>> _jobs;
    std::vector<std::jthread> _threads;
};

} // namespace engine
