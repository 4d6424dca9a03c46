#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Particles.h"

namespace engine {

/// A particle effect in the world. Play, Stop and Clear also reach the systems below its node; Emit does not.
/// Hiding it stops and clears it.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, bool playOnEnable = false);

    ParticleSettings& Settings() { return _particles.Settings; }
    bool PlayOnEnable;
    Color GetColor() const { return _color; }
    ParticleSystem& SetColor(Color color);

    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    /// Emits the first of its bursts now, without starting to play.
    void EmitBurst();

    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return _particles.IsEmitting() || Count() > 0; }
    int Count() const { return _particles.Count(); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void ForAll(void (Particles::*action)());

    Particles _particles;
    Color _color;
};

} // namespace engine
