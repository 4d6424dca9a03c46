/*
 * Answers questions about one picture's progress and records its changes straight in the shared
 * properties object, so each answer reflects the saved lists as they stand. A piece enters two
 * index lists separately: CompletePuzzles when its sticker is finished, and StickedPuzzles when
 * the window reveals it. The spawn methods weigh the first list against the base stickers lying on
 * the board.
 */
#include "game/events/puzzle/PuzzleLevel.h"

#include <algorithm>

#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/Sticker.h"
#include "game/core/save/OfferProperties.h"

namespace game {
namespace {

/// Base stickers of one piece that may lie on the board at once: enough to merge it to its last step.
constexpr int MaxBaseStickersOfPiece = 8;

bool Holds(const std::vector<int>& list, int index) {
    return std::ranges::find(list, index) != list.end();
}

// Counts entries, not distinct values, so it relies on CountCompletedSticker and PuzzleSticked
// adding an index only once.
int CountIndices(const std::vector<int>& list, int pieces) {
    return static_cast<int>(std::ranges::count_if(list, [pieces](int index) { return index >= 0 && index < pieces; }));
}

// Sums what the stickers are worth in base stickers, not how many there are: three stickers
// reporting 4, 1 and 1 give 6, which leaves room for 2 more.
int BaseStickersOnBoard(const FieldObjectHolder& board, PuzzleId id, int index) {
    int onBoard = 0;
    for (const Ref<Sticker>& sticker : board.GetPuzzleCountOnScene(id, index))
        onBoard += sticker->GetBaseStickerCount();
    return onBoard;
}

} // namespace

PuzzleLevel::PuzzleLevel(const PuzzleConfig& config, std::shared_ptr<game::PuzzleProperties> properties,
                         game::PuzzleLevelSetup setup)
    : _config(&config), _properties(std::move(properties)), _setup(std::move(setup)) {}

// Counting only the indices of this picture keeps a damaged save from finishing it early.
bool PuzzleLevel::IsCompleted() const {
    return CountIndices(_properties->CompletePuzzles, PiecesCount()) >= PiecesCount();
}

bool PuzzleLevel::IsRewardClaimed() const {
    return _properties->RewardCollected;
}

bool PuzzleLevel::AllPuzzleSticked() const {
    return CountIndices(_properties->StickedPuzzles, PiecesCount()) >= PiecesCount();
}

bool PuzzleLevel::IsPieceCompleted(int index) const {
    return Holds(_properties->CompletePuzzles, index);
}

bool PuzzleLevel::IsPieceSticked(int index) const {
    return Holds(_properties->StickedPuzzles, index);
}

// An index past the saved prices and a negative saved price both read as 0.
int PuzzleLevel::Price(int index) const {
    const std::vector<int>& prices = _properties->ActualPuzzlePrices;
    return index >= 0 && index < std::ssize(prices) ? std::max(prices[static_cast<std::size_t>(index)], 0) : 0;
}

std::optional<int> PuzzleLevel::TryGetNextStickerToSpawn(const FieldObjectHolder& board) {
    _availableToSpawn.clear();
    for (int index = 0; index < PiecesCount(); ++index) {
        if (IsPieceCompleted(index))
            continue;
        if (const int room = MaxBaseStickersOfPiece - BaseStickersOnBoard(board, Id(), index); room > 0)
            _availableToSpawn[index] = room;
    }
    if (_availableToSpawn.empty())
        return std::nullopt;
    // The map is sorted by key, so its first entry is the lowest open index. With piece 0
    // completed, piece 1 holding 8 base stickers and piece 2 holding 5, the map is {2: 3} and the
    // answer is 2.
    return _availableToSpawn.begin()->first;
}

bool PuzzleLevel::CanStillBeMerged(const FieldObjectHolder& board, int index) const {
    return BaseStickersOnBoard(board, Id(), index) >= MaxBaseStickersOfPiece;
}

const Template<BaseStickerVisual>* PuzzleLevel::GetPuzzlePrefabByIndex(int index) const {
    if (index < 0 || index >= PiecesCount())
        return nullptr;
    const Template<BaseStickerVisual>& visual = _config->PuzzleStickers[static_cast<std::size_t>(index)];
    return visual ? &visual : nullptr;
}

bool PuzzleLevel::CountCompletedSticker(int index) {
    if (IsPieceCompleted(index))
        return false;
    _properties->CompletePuzzles.push_back(index);
    return true;
}

void PuzzleLevel::PuzzleSticked(int index) {
    if (!IsPieceSticked(index))
        _properties->StickedPuzzles.push_back(index);
}

// Zeroes the entry instead of erasing it, because prices are found by piece index and must keep
// their positions.
void PuzzleLevel::BuyPuzzle(int index) {
    std::vector<int>& prices = _properties->ActualPuzzlePrices;
    if (index >= 0 && index < std::ssize(prices))
        prices[static_cast<std::size_t>(index)] = 0;
}

void PuzzleLevel::RewardClaimed() {
    _properties->RewardCollected = true;
}

} // namespace game
