/*
 * Turns one list of FFmpeg function names into a table of typed pointers. The headers are included
 * for their types, constants and declarations, while calls go through a Codecs reference, as in
 * with.av_read_frame(...), so these functions need not be linked in. The list is expanded here to
 * declare the members and again where the table is filled, which keeps the two in step. Callers
 * get the table from LoadCodecs before they touch any FFmpeg object. The extern "C" block is
 * needed because FFmpeg's headers are plain C and do not declare that linkage themselves.
 */
#pragma once

// The FFmpeg functions that the video folder uses, resolved from the shared libraries on first use so that a start of
// the game never loads them. Only this folder includes it.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace engine::video {

// To use another function, add one X(...) line; its member and its lookup follow from that. The
// name must be declared by the headers above and exported by one of the libraries that LoadCodecs
// opens, because a single name that cannot be found makes the whole load throw, even for callers
// that never use it. Macros and inline functions such as AVERROR and av_q2d are not exported and
// are used directly from the headers. Each line but the last ends in a backslash, and the entries
// have no separators since X brings its own semicolon.
#define STICKLEBACK_CODEC_FUNCTIONS(X)                                                                                 \
    X(avformat_open_input)                                                                                             \
    X(avformat_find_stream_info)                                                                                       \
    X(avformat_close_input)                                                                                            \
    X(avformat_alloc_context)                                                                                          \
    X(avformat_alloc_output_context2)                                                                                  \
    X(avformat_new_stream)                                                                                             \
    X(avformat_write_header)                                                                                           \
    X(avformat_free_context)                                                                                           \
    X(av_find_best_stream)                                                                                             \
    X(av_find_input_format)                                                                                            \
    X(av_read_frame)                                                                                                   \
    X(av_interleaved_write_frame)                                                                                      \
    X(av_write_trailer)                                                                                                \
    X(avio_open)                                                                                                       \
    X(avio_closep)                                                                                                     \
    X(avcodec_find_decoder)                                                                                            \
    X(avcodec_find_encoder)                                                                                            \
    X(avcodec_alloc_context3)                                                                                          \
    X(avcodec_free_context)                                                                                            \
    X(avcodec_parameters_to_context)                                                                                   \
    X(avcodec_parameters_from_context)                                                                                 \
    X(avcodec_open2)                                                                                                   \
    X(avcodec_send_packet)                                                                                             \
    X(avcodec_receive_packet)                                                                                          \
    X(avcodec_send_frame)                                                                                              \
    X(avcodec_receive_frame)                                                                                           \
    X(av_packet_alloc)                                                                                                 \
    X(av_packet_free)                                                                                                  \
    X(av_packet_unref)                                                                                                 \
    X(av_packet_rescale_ts)                                                                                            \
    X(av_frame_alloc)                                                                                                  \
    X(av_frame_free)                                                                                                   \
    X(av_frame_get_buffer)                                                                                             \
    X(av_frame_make_writable)                                                                                          \
    X(av_dict_set)                                                                                                     \
    X(av_dict_free)                                                                                                    \
    X(av_log_set_level)                                                                                                \
    X(av_strerror)                                                                                                     \
    X(sws_getContext)                                                                                                  \
    X(sws_scale)                                                                                                       \
    X(sws_freeContext)

/// Pointers to the functions, named as FFmpeg names them.
struct Codecs {
// X(av_read_frame) becomes decltype(&::av_read_frame) av_read_frame = nullptr, so the pointer's
// type follows the header and a wrong argument is a compile error. The leading :: names the global
// function, as the member being declared has the same name. The pointers start as null and are set
// before LoadCodecs returns the table, so a Codecs made by hand cannot be called through.
#define STICKLEBACK_CODEC_POINTER(name) decltype(&::name) name = nullptr;
    // Within the struct these members hide the global functions, so the plain av_strerror call in
    // Describe goes through the loaded pointer.
    STICKLEBACK_CODEC_FUNCTIONS(STICKLEBACK_CODEC_POINTER)
#undef STICKLEBACK_CODEC_POINTER

    /// FFmpeg's words for an error code.
    std::string Describe(int error) const;
};

/// Loads the libraries the first time it is called, from any thread. Throws std::runtime_error when they are missing.
const Codecs& LoadCodecs();

} // namespace engine::video
