/*
 * Runs a Particles effect on a node, giving it the node's world matrix and the time step. Play,
 * Stop and Clear go through ForAll to a whole subtree, while emitting and advancing concern this
 * system alone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneNode.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings settings, bool playOnEnable)
    : PlayOnEnable(playOnEnable), _particles(std::move(settings)) {}

ParticleSystem& ParticleSystem::SetColor(Color color) {
    _color = color;
    return *this;
}

void ParticleSystem::Play() {
    ForAll(&Particles::Play);
}

void ParticleSystem::Stop() {
    ForAll(&Particles::Stop);
}

void ParticleSystem::Clear() {
    ForAll(&Particles::Clear);
}

void ParticleSystem::ForAll(void (Particles::*action)()) {
    for (const Ref<ParticleSystem>& system : Node().FindAllInChildren<ParticleSystem>())
        if (system->IsActiveAndEnabled())
            (system->_particles.*action)();
}

void ParticleSystem::Emit(int count) {
    if (IsActiveAndEnabled())
        _particles.Emit(count, Node().WorldMatrix());
}

void ParticleSystem::EmitBurst() {
    if (IsActiveAndEnabled() && !Settings().Bursts.empty())
        _particles.Emit(Settings().Bursts.front(), Node().WorldMatrix());
}

void ParticleSystem::OnEnable() {
    // The base call enters it in the drawing order; without it the particles would move unseen.
    Drawable::OnEnable();
    if (PlayOnEnable)
        _particles.Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _particles.Stop();
    _particles.Clear();
}

void ParticleSystem::LateUpdate() {
    // Goes on after Stop until the last particle has died.
    if (IsPlaying())
        _particles.Advance(Settings().UnscaledTime ? Time::UnscaledDelta() : Time::Delta(), Node().WorldMatrix());
}

void ParticleSystem::Draw(DrawList& list) {
    if (Count() > 0)
        _particles.Draw(list, Node().WorldMatrix(), _color);
}

std::unique_ptr<Component> ParticleSystem::Clone() const {
    // The copied particles are replaced by fresh ones with the same settings: none alive, not
    // playing, and a generator of their own, so that clones do not repeat the original's chances.
    auto copy = std::make_unique<ParticleSystem>(*this);
    copy->_particles = Particles(_particles.Settings);
    return copy;
}

} // namespace engine
