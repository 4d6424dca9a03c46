#pragma once

#include "engine/base/Time.h"
#include "engine/render/Particles.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Particles in a canvas, in UI units.
class ParticleGraphic final : public Graphic {
public:
    explicit ParticleGraphic(ParticleSettings settings = {}) : Effect(std::move(settings)) {}

    void Update() override {
        Effect.Advance(Effect.Settings.UnscaledTime ? Time::UnscaledDelta() : Time::Delta(), Node().WorldMatrix());
    }
    void OnDisable() override { Effect.Clear(); }
    /// Specks fly beyond its rectangle and leave most of it bare, so it is no surface to touch.
    bool Shows() const override { return false; }
    void Draw(DrawList& list, const Mat4& localToWorld, Rect, Shading shading) override {
        Effect.Draw(list, localToWorld, GetColor().WithAlpha(GetColor().A * shading.Alpha));
    }

    Particles Effect;
};

} // namespace engine
