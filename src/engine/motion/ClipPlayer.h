#pragma once

#include <deque>

#include "engine/base/Signal.h"
#include "engine/motion/Clip.h"

namespace engine {

/// Plays one of its clips at a time. Hiding its node stops the clip where it is, without its end callback.
/// The first clip added is the default one, which an empty name stands for; an unknown name throws.
class ClipPlayer : public Component {
public:
    Clip& Add(std::string name, float seconds) { return _clips.emplace_back(std::move(name), seconds); }

    /// Starts from the beginning and poses the first frame at once. `onEnd` runs if the clip plays to its end.
    /// Awaiting the result waits until it ends or is stopped. On a hidden node nothing plays.
    Tween Play(std::string_view name = {}, Action onEnd = {});
    void Stop() { _playing.Kill(); }
    /// Poses a moment of a clip without playing it.
    void Sample(std::string_view name, float time) const { Named(name).Sample(time); }

    bool IsPlaying() const { return _playing.IsActive(); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && _current == &Named(name); }
    bool Has(std::string_view name) const;
    float Length(std::string_view name = {}) const { return Named(name).Length(); }

    /// Plays the default clip whenever the node is shown.
    bool PlayOnEnable = false;
    bool Unscaled = false;
    /// Raised with the name of a clip that has played to its end.
    Signal<const std::string&> OnEnded;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    const std::string& DefaultClipName() const { return Named({}).Name(); }

private:
    const Clip& Named(std::string_view name) const;

    std::deque<Clip> _clips;
    const Clip* _current = nullptr;
    Tween _playing;
};

} // namespace engine
