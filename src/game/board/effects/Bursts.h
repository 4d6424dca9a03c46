#pragma once

#include <map>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/Prelude.h"
#include "game/board/effects/ParticleType.h"

/// What each burst looks like.
namespace game::Bursts {

/// Parts that are emitted together, back to front.
using Effect = std::vector<ParticleSettings>;

Effect MergePuff();
ParticleSettings Debris();
std::map<ParticleType, Effect> ByType();
ParticleSettings LockShards();

// These go on for as long as they play.
/// Stars round a sticker, so many a second.
ParticleSettings Aura(std::vector<Color> colors, float rate);
ParticleSettings Trail();
/// Glitter that sifts down over the board's width.
ParticleSettings Portal();
std::vector<Color> Rainbow();

Template<ParticleSystem> TemplateOf(const ParticleSettings& settings);
/// Puts each part on a child of `node`.
std::vector<Ref<ParticleSystem>> AddTo(SceneNode& node, const Effect& effect, int sortingOrder);

} // namespace game::Bursts
