#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/Prelude.h"
#include "game/events/puzzle/PuzzleId.h"

namespace game {

class BaseStickerVisual;
class PuzzlePicture;

/// One picture of the puzzle event as it is drawn: its pieces on the board, its face in the window, and the whole.
struct PuzzleConfig {
    game::PuzzleId PuzzleId{};
    std::string PuzzleName;
    /// By piece index; their count is the picture's number of pieces.
    std::vector<Template<BaseStickerVisual>> PuzzleStickers;
    Template<game::PuzzlePicture> PuzzlePicture;
    Sprite FinalImage;

    /// The pieces are cut and laid out by the baker, so there is nothing to shuffle in the game.
    void Shuffle() const;
};

} // namespace game
