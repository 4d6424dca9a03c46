/*
 * Drives a decoder from the frame loop and puts its pictures into the node's Image. Play creates
 * the decoder, Update advances a clock and takes the frame that is due by it, and Stop drops the
 * decoder. Having a decoder is the same as playing, so an end, an error and a new source all go
 * through Stop.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
namespace {

/// Whether a text names a file rather than an address, such as "http://..." or "file:...".
bool IsPlainPath(std::string_view path) {
    const std::size_t colon = path.find(':');
    // A colon may only follow a slash: "a/b:c.mp4" passes with 1 < 3, while "file:a" fails, as a
    // missing slash gives npos.
    return !path.empty() && path.find('\0') == std::string_view::npos &&
           (colon == std::string_view::npos || path.find('/') < colon);
}

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(std::string path) {
    Stop();
    _source = std::move(path);
}

void VideoPlayer::Play() {
    Stop();
    if (!IsPlainPath(_source))
        return Fail(_source.empty() ? "No video was given" : "Only a file on this device can be played");
    _decoder = std::make_unique<video::VideoDecoder>(_source);
    _playedSeconds = 0;
    _showing = false;
}

void VideoPlayer::Stop() {
    _decoder.reset();
}

void VideoPlayer::OnDestroy() {
    Stop();
}

void VideoPlayer::Update() {
    if (!_decoder)
        return;
    // The clock starts with the first picture, so that a slow start is not made up by skipping frames.
    if (_showing)
        _playedSeconds += Time::UnscaledDelta();
    if (std::optional<video::VideoDecoder::Frame> frame = _decoder->TakeDue(_playedSeconds))
        Present(std::move(frame->Pixels));
    if (!_decoder->IsFinished())
        return;
    // A string of its own, because Fail destroys the decoder before it raises the text.
    if (const std::string error = _decoder->Error(); !error.empty())
        return Fail(error);
    if (IsLooping)
        return Play();
    // Stops before raising, so that a listener finds IsPlaying false and can call Play at once.
    Stop();
    OnEnded.Raise();
}

void VideoPlayer::Present(Bitmap pixels) {
    Image& image = Node().FindOrAdd<Image>();
    // Stop keeps the sprite, so a loop or a new video of equal size reuses it.
    if (_picture && _picture.PixelSize() == Vec2(pixels.Size)) {
        _picture.UpdatePixels(std::move(pixels));
    } else {
        _picture = Sprite::FromPixels(std::move(pixels));
    }
    image.SetSprite(_picture);
    image.PreserveAspect = true;
    _showing = true;
}

void VideoPlayer::Fail(const std::string& why) {
    Stop();
    OnError.Raise(why);
}

} // namespace engine
