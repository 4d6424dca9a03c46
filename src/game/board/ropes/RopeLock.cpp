#include "game/board/ropes/RopeLock.h"

#include "engine/render/ParticleSystem.h"
#include "engine/text/WorldText.h"

namespace game {

void RopeLock::SetCounterText(std::string_view text) const {
    _counter->SetText(text);
}

void RopeLock::Break() const {
    _lockParticle->Node().SetParent(Node().Parent()).SetLocalScale(1.0f);
    _lockParticle->EmitBurst();
    Node().SetActive(false);
}

} // namespace game
