#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

/// What lies under the finger on the board.
namespace game::BoardPointer {

/// By how many world units a finger may miss.
inline constexpr float MissClickTestRadius = 0.25f;

Vec2 WorldPosition(const Camera& camera);
/// The object whose collider holds the point, the one drawn on top of several; null when there is none.
SceneNode* ObjectAt(Vec2 point, Physics::LayerMask mask);
/// The nearest one that a finger at the point may have meant.
SceneNode* ObjectNear(Vec2 point, Physics::LayerMask mask);

} // namespace game::BoardPointer
