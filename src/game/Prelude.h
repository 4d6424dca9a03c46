#pragma once

namespace engine {}

// The game is written in the engine's words, so it uses them unqualified.
namespace game {
using namespace engine;
} // namespace game
