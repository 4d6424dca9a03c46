/*
 * Runs a producer thread that reads an MP4 file and turns its packets into RGBA frames, while the
 * owner takes them by time. The thread goes from Run into Decode, which hands each picture to Push
 * and waits there while the queue is full. TakeDue makes room again. Queue, end flag and error
 * text are shared under _mutex. Stopping goes through the stop token, which the file reading, the
 * decoding loop and the wait in Push all watch.
 */
#include "engine/video/VideoDecoder.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/video/Codecs.h"

namespace engine::video {
namespace {

/// The demuxer of the MP4 family. A file is never probed, so that no other format, nor any that reaches out through a
/// playlist or a reference, can be chosen by what the file holds.
constexpr const char* Mp4Demuxer = "mov,mp4,m4a,3gp,3g2,mj2";
/// Nothing but the file itself is opened.
constexpr const char* LocalOnly = "file";

// Turns a negative FFmpeg result into an exception. Zero and positive results pass, such as a
// stream index.
struct Throwing {
    const Codecs& With;
    std::string_view What;

    void operator()(int result) const {
        if (result < 0)
            throw std::runtime_error(fmt::format("{}: {}", What, With.Describe(result)));
    }
};

// FFmpeg polls this during blocking operations and gives up on a non-zero answer.
int InterruptWhenStopped(void* stop) {
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

/// Every FFmpeg object of one decoding, freed together.
struct Session {
    const Codecs& With;
    AVFormatContext* Format = nullptr;
    AVCodecContext* Decoder = nullptr;
    AVPacket* Packet = nullptr;
    AVFrame* Picture = nullptr;
    SwsContext* Scaler = nullptr;

    ~Session() {
        With.sws_freeContext(Scaler);
        With.av_frame_free(&Picture);
        With.av_packet_free(&Packet);
        With.avcodec_free_context(&Decoder);
        With.avformat_close_input(&Format);
    }
};

// 1920 x 1080 becomes 720 x 405. A side of 2 beside one of 4000 would come out as 0 and is kept at
// 1.
Vec2i ScaledSize(int width, int height) {
    const int longest = std::max(width, height);
    if (longest <= VideoDecoder::LongestSide)
        return {width, height};
    const auto scale = [longest](int side) { return std::max(1, side * VideoDecoder::LongestSide / longest); };
    return {scale(width), scale(height)};
}

} // namespace

// _thread is the last member, so it starts after the others exist and is destroyed, and thereby
// joined, before the queue and the mutex go.
VideoDecoder::VideoDecoder(std::string path)
    : _path(std::move(path)), _thread([this](std::stop_token stop) { Run(std::move(stop)); }) {}

VideoDecoder::~VideoDecoder() {
    _thread.request_stop();
    _room.notify_all();
}

std::optional<VideoDecoder::Frame> VideoDecoder::TakeDue(double seconds) {
    const std::lock_guard lock(_mutex);
    std::optional<Frame> due;
    // With frames at 0, 0.1 and 0.2, asking for 0.15 drops the first, returns the second and
    // leaves the third.
    while (!_frames.empty() && _frames.front().Seconds <= seconds) {
        due = std::move(_frames.front());
        _frames.pop_front();
    }
    if (due)
        _room.notify_all();
    return due;
}

// Also true after a failure once the queue is empty; Error tells the two apart.
bool VideoDecoder::IsFinished() {
    const std::lock_guard lock(_mutex);
    return _ended && _frames.empty();
}

std::string VideoDecoder::Error() {
    const std::lock_guard lock(_mutex);
    return _error;
}

void VideoDecoder::Run(std::stop_token stop) {
    std::string error;
    // An exception that left the thread's function would end the process.
    try {
        Decode(stop);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Both are set under one lock, so that whoever sees the end also sees its reason.
    const std::lock_guard lock(_mutex);
    _error = std::move(error);
    _ended = true;
}

bool VideoDecoder::Push(Frame frame, const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Releases the mutex while it waits, and also wakes on a stop.
    _room.wait(lock, stop, [this] { return _frames.size() < FramesAhead; });
    if (stop.stop_requested())
        return false;
    _frames.push_back(std::move(frame));
    return true;
}

void VideoDecoder::Decode(const std::stop_token& stop) {
    const Codecs& with = LoadCodecs();
    Session session{with};
    // Allocated ahead of the open so that the interrupt callback is already in place while the
    // file is opened.
    session.Format = with.avformat_alloc_context();
    if (!session.Format)
        throw std::runtime_error("Out of memory");
    session.Format->interrupt_callback = {&InterruptWhenStopped, const_cast<std::stop_token*>(&stop)};
    AVDictionary* options = nullptr;
    with.av_dict_set(&options, "protocol_whitelist", LocalOnly, 0);
    const int opened = with.avformat_open_input(&session.Format, (std::string(LocalOnly) + ":" + _path).c_str(),
                                                with.av_find_input_format(Mp4Demuxer), &options);
    // Freed before the result is checked, since a throw would leak it. A failed open has already
    // freed the format context and nulled its pointer.
    with.av_dict_free(&options);
    Throwing{with, "The video cannot be opened"}(opened);
    Throwing{with, "The video is unreadable"}(with.avformat_find_stream_info(session.Format, nullptr));

    const AVCodec* codec = nullptr;
    const int stream = with.av_find_best_stream(session.Format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    Throwing{with, "The file has no video"}(stream);
    const AVStream& video = *session.Format->streams[stream];
    session.Decoder = with.avcodec_alloc_context3(codec);
    session.Packet = with.av_packet_alloc();
    session.Picture = with.av_frame_alloc();
    if (!session.Decoder || !session.Packet || !session.Picture)
        throw std::runtime_error("Out of memory");
    Throwing{with,
             "The video's codec is unreadable"}(with.avcodec_parameters_to_context(session.Decoder, video.codecpar));
    session.Decoder->thread_count = 1;
    Throwing{with, "The video's codec cannot be opened"}(with.avcodec_open2(session.Decoder, codec, nullptr));
    const int width = session.Decoder->width;
    const int height = session.Decoder->height;
    if (width <= 0 || height <= 0 || width > Bitmap::LongestDecodedSide || height > Bitmap::LongestDecodedSide)
        throw std::runtime_error(fmt::format("A video of {} x {} pixels is not shown", width, height));
    const Vec2i size = ScaledSize(width, height);
    const double timeBase = av_q2d(video.time_base);
    int pictures = 0;

    // Takes pictures until the decoder wants more input or is drained, and returns false only when
    // Push was told to stop.
    const auto deliver = [&]() {
        while (true) {
            const int received = with.avcodec_receive_frame(session.Decoder, session.Picture);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return true;
            Throwing{with, "The video is damaged"}(received);
            if (session.Picture->width != width || session.Picture->height != height)
                throw std::runtime_error("The video changes its size");
            // Made for the first picture and reused, which is why a change of size is refused
            // above.
            session.Scaler = session.Scaler
                                 ? session.Scaler
                                 : with.sws_getContext(width, height, session.Decoder->pix_fmt, size.x, size.y,
                                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!session.Scaler)
                throw std::runtime_error("The video's pixels cannot be converted");
            Frame frame{Bitmap(size)};
            std::uint8_t* const planes[] = {frame.Pixels.Pixels.data()};
            const int strides[] = {size.x * 4};
            with.sws_scale(session.Scaler, session.Picture->data, session.Picture->linesize, 0, height, planes,
                           strides);
            const std::int64_t stamp = session.Picture->best_effort_timestamp;
            // A stamp of 6400 at 1/12800 s is 0.5 s. A picture without a stamp counts as 0.
            frame.Seconds = stamp == AV_NOPTS_VALUE ? 0 : std::max(0.0, static_cast<double>(stamp) * timeBase);
            ++pictures;
            if (!Push(std::move(frame), stop))
                return false;
        }
    };

    while (!stop.stop_requested()) {
        const int read = with.av_read_frame(session.Format, session.Packet);
        if (read == AVERROR_EOF)
            break;
        Throwing{with, "The video is damaged"}(read);
        const bool ours = session.Packet->stream_index == stream;
        // Packets of other streams, such as sound, are not decoded but are still released before
        // the next read.
        const int sent = ours ? with.avcodec_send_packet(session.Decoder, session.Packet) : 0;
        with.av_packet_unref(session.Packet);
        Throwing{with, "The video is damaged"}(sent);
        if (ours && !deliver())
            return;
    }
    // A null packet makes the decoder give up the pictures that it still holds back.
    with.avcodec_send_packet(session.Decoder, nullptr);
    if (deliver() && pictures == 0)
        throw std::runtime_error("The video has no pictures");
}

} // namespace engine::video
