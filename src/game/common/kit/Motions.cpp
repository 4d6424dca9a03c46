/*
 * Moves interface nodes in real time, by tweens when they appear or are pressed, and by a pose
 * worked out afresh each frame for Attention. All of them write the node's own placement, so two
 * motions on one node would overwrite each other.
 */
#include "game/common/kit/Motions.h"

#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "game/common/kit/Theme.h"

namespace game::kit {

void Entrance::OnEnable() {
    if (Fades) {
        auto& group = Node().FindOrAdd<CanvasGroup>();
        // The start value is set before the tween, so the node is not seen at its end state first.
        group.SetAlpha(0);
        _tween = Tween::Fade(group, 1, Theme::PopSeconds / 2).Unscaled();
    } else {
        Node().SetLocalScale(0.7f);
        _tween = Tween::Scale(*this, 1.0f, Theme::PopSeconds).Ease(Ease::OutBack).Unscaled();
    }
}

void Attention::Update() {
    _age += Time::UnscaledDelta();
    const auto cycle = [this](double seconds) { return static_cast<float>(std::fmod(_age / seconds, 1.0)); };
    const auto wave = [&](double seconds) { return std::sin(cycle(seconds) * 2 * Pi); };
    switch (_motif) {
    case Motif::Pulse: Node().SetLocalScale(1 + 0.045f * wave(1.1)); break;
    case Motif::Bob: Node().SetLocalPosition({0, 12 * wave(1.3)}); break;
    // The envelope falls to zero after 1 / 3.5 of the 2.4 s cycle, about 0.69 s, and the node then
    // rests until the next cycle.
    case Motif::Wiggle: Node().SetLocalAngle(12 * wave(0.2) * Clamp01(1 - cycle(2.4) * 3.5f)); break;
    case Motif::Spin: Node().SetLocalAngle(-360 * cycle(24)); break;
    case Motif::Tap: Node().SetLocalScale(1 - 0.16f * std::max(wave(0.9), 0.0f)); break;
    }
}

void Attention::OnDisable() {
    Node().SetLocalPosition({0, 0}).SetLocalAngle(0).SetLocalScale(1);
}

void ShowPressed(SceneNode& face, bool pressed) {
    constexpr float PressedScale = 0.94f;
    const float seconds = pressed ? Theme::PressSeconds : Theme::PopSeconds;
    // A quick release would otherwise set its tweens against those of the press, on the same scale
    // and position.
    Tween::KillPlacement(face);
    Tween::Scale(face, pressed ? PressedScale : 1.0f, seconds).Ease(pressed ? Ease::OutQuad : Ease::OutBack).Unscaled();
    Tween::Property(RectOf(face), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                    {0, pressed ? -Theme::Lip / 2 : 0}, Theme::PressSeconds)
        .Unscaled();
}

} // namespace game::kit
