#pragma once

#include <vector>

#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceData.h"
#include "game/events/puzzle/PuzzleConfig.h"
#include "game/shop/offers/BaseOfferController.h"

namespace game {

class GameManager;
class ItemManager;
class ItemResource;
class PuzzleLevel;
class PuzzleOfferButton;
class PuzzleOfferPopup;
class Sticker;
class TutorialFinger;
struct PuzzleOfferProperties;
struct PuzzleOfferSetup;

/// The puzzle event, a timed offer: while it runs, merges drop pieces of the current picture onto the board, each
/// completed piece earns a puzzle item, and the window spends them to reveal the picture, which then pays its reward.
/// When every reward is collected, or the time is up, the progress, the pieces on the board and the items are gone.
class PuzzleController final : public BaseOfferController {
public:
    /// Stickers of one piece as merges drop them: enough for one sticker of its last step.
    static constexpr int PieceSteps = 3;

    void TrySpendPuzzleItems();
    void BuyPuzzle();
    void UpdateData();

    /// None when the event has no pictures.
    Ref<PuzzleLevel> GetActiveLevel() const { return _activeLevel; }
    /// The first picture whose reward waits to be collected, else the active one.
    Ref<PuzzleLevel> GetViewedLevel() const;
    int GetTotalPrice() const;
    int GetUncompletedStickersCount() const;
    int GetPuzzleInAppCount() const;
    void GetRewardsForPuzzle(PuzzleId configPuzzleId, Vec2 position, bool isDoubled) const;
    std::vector<ItemResourceData> GetRewardsListForPuzzle(PuzzleId configPuzzleId) const;
    /// Drops a rewarded-video board item of puzzle items, while a picture is left to do.
    void SpawnRVPuzzleItem();

    // For the developer window.
    /// Drops the next piece now.
    void CheatSpawnPuzzle() { SpawnPuzzleSticker(); }
    /// Completes the viewed picture and gives what revealing it takes.
    void CheatCompletePuzzle();

    const std::vector<Owned<PuzzleLevel>>& Levels() const { return _levels; }
    const std::vector<PuzzleConfig>& Configs() const { return PuzzleConfigs; }
    const game::PuzzleOfferSetup& PuzzleOfferSetup() const { return *_setup; }
    Ref<PuzzleOfferPopup> PuzzleOffer() const { return _popup; }
    bool IsItemMode() const;

    std::vector<PuzzleConfig> PuzzleConfigs;
    Ref<game::TutorialFinger> TutorialFinger;

protected:
    void InitRelay() override;
    bool CanActivate() const override { return !_broken; }

private:
    bool BuildLevels();
    void OnStickerMerged(Sticker& sticker);
    void OnStickerCompleted(Sticker& sticker);
    void SpawnPuzzleSticker();
    /// Moves on from a completed active picture; false when none is left.
    bool KeepActiveLevelOpen();
    Ref<PuzzleLevel> FirstIncompleteLevel() const;
    Ref<PuzzleLevel> FirstIncompleteOrLast() const;
    Ref<PuzzleLevel> FindLevel(PuzzleId id) const;
    void RefreshHint();
    void EndEvent();
    void Dispose();
    void CountRevealedAsCompleted(PuzzleLevel& level, int index);
    Routine Spend(Ref<PuzzleLevel> level);
    Vec2 ItemCounterPoint() const;

    Ref<GameManager> _gameManager;
    Ref<ItemManager> _itemManager;
    Ref<PuzzleOfferPopup> _popup;
    Ref<PuzzleOfferButton> _button;
    const game::PuzzleOfferSetup* _setup = nullptr;
    PuzzleOfferProperties* _properties = nullptr;
    ItemResource* _puzzleItems = nullptr;
    std::vector<Owned<PuzzleLevel>> _levels;
    Ref<PuzzleLevel> _activeLevel;
    CollectableInitiatorId _initiator{CollectableInitiatorType::PuzzleController};
    RoutineHandle _spending;
    /// Set when the configuration or the pictures cannot make an event; the offer then stays off.
    bool _broken = false;
};

} // namespace game
