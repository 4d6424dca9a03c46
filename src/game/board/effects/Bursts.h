#pragma once

#include <map>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Prelude.h"
#include "game/board/effects/ParticleType.h"

/// What each burst looks like.
namespace game::Bursts {

/// Parts that are emitted together, back to front.
using Effect = std::vector<ParticleSettings>;

Effect MergePuff();
ParticleSettings Debris();
std::map<ParticleType, Effect> ByType();

/// Puts each part on a child of `node`.
std::vector<Ref<ParticleSystem>> AddTo(SceneNode& node, const Effect& effect, int sortingOrder);

} // namespace game::Bursts
