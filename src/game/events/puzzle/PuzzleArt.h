#pragma once

#include "game/events/puzzle/PuzzleConfig.h"

namespace game {

/// A picture that the baker has cut: "art" names its sprites ("puzzle/canyon", "puzzle/canyon.piece-3",
/// "puzzle/canyon.sticker-3" ...) and its manifest. The window shows it `scale` times the size of its place.
PuzzleConfig CutPuzzleConfig(PuzzleId id, std::string name, const std::string& art, int pieces);

} // namespace game
