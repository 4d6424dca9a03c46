#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Bitmap.h"

namespace engine::video {

/// Decodes one MP4 file on a thread of its own, a few frames ahead of the one that is shown. Made and read on the main
/// thread; stopping it waits for the thread.
class VideoDecoder {
public:
    /// The largest side of a decoded frame, in pixels; a bigger video is scaled down on the decoding thread.
    static constexpr int LongestSide = 720;
    /// Frames decoded ahead of time. Each is a full RGBA picture, so the queue is what the player costs.
    static constexpr std::size_t FramesAhead = 3;

    struct Frame {
        Bitmap Pixels;
        /// From the start of the video.
        double Seconds = 0;
    };

    explicit VideoDecoder(std::string path);
    VideoDecoder(const VideoDecoder&) = delete;
    ~VideoDecoder();

    /// The earliest decoded frame that is due at `seconds`, after dropping those that it hides.
    std::optional<Frame> TakeDue(double seconds);
    /// The file has been decoded to its end, and every frame taken.
    bool IsFinished();
    /// Why decoding stopped early; empty while it has not.
    std::string Error();

private:
    void Run(std::stop_token stop);
    void Decode(const std::stop_token& stop);
    /// False once it should stop.
    bool Push(Frame frame, const std::stop_token& stop);

    const std::string _path;
    std::mutex _mutex;
    std::condition_variable_any _room;
    std::deque<Frame> _frames;
    bool _ended = false;
    std::string _error;
    std::jthread _thread;
};

} // namespace engine::video
