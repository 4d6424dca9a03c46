#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/core/config/Store.h"
#include "game/events/puzzle/PuzzleConfig.h"

namespace game {

class FieldObjectHolder;
struct PuzzleProperties;

/// One picture of the puzzle event with its saved progress: pieces completed on the board, pieces revealed in the
/// window, what each piece still costs, and whether the reward is collected.
class PuzzleLevel final : public Object {
public:
    PuzzleLevel(const PuzzleConfig& config, std::shared_ptr<PuzzleProperties> properties, PuzzleLevelSetup setup);

    const PuzzleConfig& Config() const { return *_config; }
    game::PuzzleProperties& Properties() const { return *_properties; }
    const game::PuzzleLevelSetup& PuzzleLevelSetup() const { return _setup; }
    PuzzleId Id() const { return _config->PuzzleId; }
    int PiecesCount() const { return static_cast<int>(_config->PuzzleStickers.size()); }

    bool IsCompleted() const;
    bool IsRewardClaimed() const;
    bool AllPuzzleSticked() const;
    bool IsPieceCompleted(int index) const;
    bool IsPieceSticked(int index) const;
    /// Puzzle items still to pay for a piece; 0 for one that has no price.
    int Price(int index) const;

    /// The first piece, upwards, that is not completed and of which the board may take more; the board holds at most
    /// a few merges' worth of each piece.
    std::optional<int> TryGetNextStickerToSpawn(const FieldObjectHolder& board);
    /// Whether the board holds enough of a piece's stickers to merge it to its last step.
    bool CanStillBeMerged(const FieldObjectHolder& board, int index) const;
    /// None for an index outside the picture.
    const Template<BaseStickerVisual>* GetPuzzlePrefabByIndex(int index) const;
    /// Whether it was new.
    bool CountCompletedSticker(int index);
    void PuzzleSticked(int index);
    void BuyPuzzle(int index);
    void RewardClaimed();

    Ref<game::PuzzlePicture> Picture;
    void SetPicture(Ref<game::PuzzlePicture> picture) { Picture = picture; }

private:
    const PuzzleConfig* _config;
    std::shared_ptr<game::PuzzleProperties> _properties;
    game::PuzzleLevelSetup _setup;
    /// Piece index to the base stickers that the board may still take.
    std::map<int, int> _availableToSpawn;
};

} // namespace game
