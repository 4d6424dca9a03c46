#pragma once

#include <memory>
#include <string>

#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;

namespace video {
class VideoDecoder;
}

/// Plays an MP4 file of this device into the Image on its node, which it adds if there is none, stretched over its
/// rectangle with the video's aspect. Decoding runs on a thread of its own from Play to Stop, and the codecs are loaded
/// by the first Play of the process. Time is real time, so a video goes on while the game stands still.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// A path to a file. An address of any kind, "file:" included, is refused when playing.
    const std::string& Source() const { return _source; }
    /// Stops what is playing.
    void SetSource(std::string path);
    bool IsLooping = false;

    /// From the start. What cannot be played raises OnError, in this call or a later frame, and shows nothing.
    void Play();
    void Stop();
    bool IsPlaying() const { return _decoder != nullptr; }

    /// The last picture has been shown, and the video does not loop.
    Signal<> OnEnded;
    /// Why the video cannot play, or stopped. The player has stopped.
    Signal<const std::string&> OnError;

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    void Present(Bitmap pixels);
    void Fail(const std::string& why);

    std::string _source;
    std::unique_ptr<video::VideoDecoder> _decoder;
    double _playedSeconds = 0;
    bool _showing = false;
    Sprite _picture;
};

} // namespace engine
