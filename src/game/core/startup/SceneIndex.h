#pragma once

/// The loader runs once; every entry into the game scene goes through the preload scene.
namespace game::SceneIndex {

inline constexpr int Loader = 0;
inline constexpr int Game = 1;
inline constexpr int Preload = 2;

} // namespace game::SceneIndex
