#pragma once

#include "engine/motion/Tween.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
}

// The kit's motions run in real time, so the interface stays alive while the game stands still.
namespace game::kit {

/// Pops its node in each time it is shown, or fades it in when `Fades` is set.
class Entrance final : public Component {
public:
    bool Fades = false;

    void OnEnable() override;
    void OnDisable() override { _tween.Complete(); }

private:
    Tween _tween;
};

enum class Motif {
    Pulse,  ///< Breathes: something to take.
    Bob,    ///< Floats up and down: a pointer, a prize.
    Wiggle, ///< Shakes now and then: news.
    Spin,   ///< Turns slowly: rays.
    Tap,    ///< Dips: a hand that taps.
};

/// Draws the eye to its node for as long as it is enabled. The node should rest at its parent's origin, unturned.
class Attention final : public Component {
public:
    explicit Attention(Motif motif = Motif::Pulse) : _motif(motif) {}

    void OnEnable() override { _age = 0; }
    void Update() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Attention>(*this); }

private:
    Motif _motif;
    double _age = 0;
};

/// Sinks a button's face while it is pressed.
void ShowPressed(SceneNode& face, bool pressed);

} // namespace game::kit
