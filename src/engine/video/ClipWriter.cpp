/*
 * Paints frames in memory, encodes them as MPEG-4 video and muxes them into an MP4 file. WriteClip
 * sets up container, encoder, stream and file in that order, then sends one picture at a time and
 * lets Drain move the finished packets into the file. A null frame and a last Drain flush the
 * encoder before the trailer is written. Writing owns the FFmpeg objects, so a failed Check throws
 * and still frees what exists.
 */
#include "engine/video/ClipWriter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/video/Codecs.h"

namespace engine::video {
namespace {

struct Writing {
    const Codecs& With;
    AVFormatContext* Format = nullptr;
    AVCodecContext* Encoder = nullptr;
    AVFrame* Picture = nullptr;
    AVPacket* Packet = nullptr;

    // Runs on success and on a throw halfway, when some pointers are still null. The file is
    // closed first because its handle lives in the format context.
    ~Writing() {
        With.av_packet_free(&Packet);
        With.av_frame_free(&Picture);
        With.avcodec_free_context(&Encoder);
        if (Format) {
            With.avio_closep(&Format->pb);
            With.avformat_free_context(Format);
        }
    }

    void Check(int result, std::string_view what) const {
        if (result < 0)
            throw std::runtime_error(fmt::format("Writing a clip, {}: {}", what, With.Describe(result)));
    }

    void Drain(AVStream& stream) {
        // One frame may give no packet or several. EAGAIN means that the encoder wants another
        // frame, and EOF that it is flushed.
        while (true) {
            const int received = With.avcodec_receive_packet(Encoder, Packet);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return;
            Check(received, "encoding");
            // Writing the header may change the stream's time base. Frame 3 at 1/10 s would become
            // 3072 at 1/10240 s.
            With.av_packet_rescale_ts(Packet, Encoder->time_base, stream.time_base);
            Packet->stream_index = stream.index;
            Check(With.av_interleaved_write_frame(Format, Packet), "writing");
        }
    }

    /// Planar YUV of a hue that moves with the frame.
    void Paint(int frame) const {
        // Rows are linesize bytes apart, which may be more than the width. The cast wraps, so 304
        // is stored as 48.
        for (int y = 0; y < Picture->height; ++y)
            for (int x = 0; x < Picture->width; ++x)
                Picture->data[0][y * Picture->linesize[0] + x] = static_cast<std::uint8_t>(x + y + frame * 8);
        for (int y = 0; y < Picture->height / 2; ++y)
            for (int x = 0; x < Picture->width / 2; ++x) {
                Picture->data[1][y * Picture->linesize[1] + x] = static_cast<std::uint8_t>(128 + y + frame * 4);
                Picture->data[2][y * Picture->linesize[2] + x] = static_cast<std::uint8_t>(64 + x + frame * 6);
            }
    }
};

} // namespace

void WriteClip(const std::string& path, Vec2i size, int frames, int framesPerSecond) {
    const Codecs& with = LoadCodecs();
    Writing writing{with};
    writing.Check(with.avformat_alloc_output_context2(&writing.Format, nullptr, "mp4", path.c_str()), "the container");
    const AVCodec* codec = with.avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec)
        throw std::runtime_error("Writing a clip needs an MPEG-4 encoder");
    AVStream* stream = with.avformat_new_stream(writing.Format, nullptr);
    writing.Encoder = with.avcodec_alloc_context3(codec);
    writing.Picture = with.av_frame_alloc();
    writing.Packet = with.av_packet_alloc();
    if (!stream || !writing.Encoder || !writing.Picture || !writing.Packet)
        throw std::runtime_error("Writing a clip: out of memory");
    AVCodecContext& encoder = *writing.Encoder;
    encoder.width = size.x;
    encoder.height = size.y;
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    encoder.time_base = {1, framesPerSecond};
    encoder.framerate = {framesPerSecond, 1};
    encoder.gop_size = framesPerSecond;
    encoder.thread_count = 1;
    // Must be set before the encoder opens: such a container keeps the codec's setup in its header
    // and not in the stream.
    if (writing.Format->oformat->flags & AVFMT_GLOBALHEADER)
        encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    writing.Check(with.avcodec_open2(&encoder, codec, nullptr), "the encoder");
    writing.Check(with.avcodec_parameters_from_context(stream->codecpar, &encoder), "the stream");
    stream->time_base = encoder.time_base;
    writing.Check(with.avio_open(&writing.Format->pb, path.c_str(), AVIO_FLAG_WRITE), "the file");
    writing.Check(with.avformat_write_header(writing.Format, nullptr), "the header");

    writing.Picture->format = encoder.pix_fmt;
    writing.Picture->width = size.x;
    writing.Picture->height = size.y;
    writing.Check(with.av_frame_get_buffer(writing.Picture, 0), "a picture");
    for (int frame = 0; frame < frames; ++frame) {
        // The encoder may still hold the last picture's buffer; painting over it would change a
        // frame that is not yet encoded.
        writing.Check(with.av_frame_make_writable(writing.Picture), "a picture");
        writing.Paint(frame);
        writing.Picture->pts = frame;
        writing.Check(with.avcodec_send_frame(&encoder, writing.Picture), "encoding");
        writing.Drain(*stream);
    }
    writing.Check(with.avcodec_send_frame(&encoder, nullptr), "encoding");
    writing.Drain(*stream);
    writing.Check(with.av_write_trailer(writing.Format), "the trailer");
}

} // namespace engine::video
