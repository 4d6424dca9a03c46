#pragma once

#include <array>
#include <functional>
#include <limits>

#include "engine/async/Routine.h"
#include "game/board/items/ItemType.h"
#include "game/collections/PackId.h"
#include "game/common/UiForward.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class CheatsFarmPanel;
class CoreContainer;
class CreateItemsPanel;
struct DevCheatsProperties;
class FpsPanel;
class GameManager;
class ItemManager;
class ItemResourceManager;
class ItemVisualSpawner;
class LevelsProvider;
class TestViewsPanel;

/// The developer window's sheet: every cheat as a labelled control, in groups, and what a tester wants to read.
/// Every resource that it changes names Cheats as the cause.
class CheatsPanel final : public Component {
public:
    /// Levels for the skip button.
    static constexpr int SkipLevelsCount = 50;
    static constexpr int GemsGrant = 50;
    static constexpr int PowerBoostersGrant = 5;

    void Init(CoreContainer& core);
    void LateUpdate() override;

    /// Marks `count` levels completed, from the current loop on, and restarts into what follows. Only one runs at a
    /// time; a failure is logged and changes nothing.
    Routine CompleteLevels(int count, bool currentLoopOnly);
    bool IsSkippingLevels() const { return _isSkippingLevels; }

    /// Deletes every preference and starts again from a fresh save, with no save point in between.
    void ClearAllPrefs();
    /// Folds the sheet down to its bar, or opens it again.
    void SetFolded(bool folded);

    Ref<game::CreateItemsPanel> CreateItemsPanel() const { return _createItemsPanel; }
    Ref<game::CheatsFarmPanel> CheatsFarmPanel() const { return _cheatsFarmPanel; }

private:
    friend void LayOut(CheatsPanel& panel, Ui ui);

    void BindResources();
    void BindBoard();
    void BindLevels();
    void BindAlbum();
    void BindEvents();
    void BindSwitches();
    void BindSave();
    void Bind(Ref<Button>& button, void (CheatsPanel::*action)());
    void UpdateTexts();

    void Grant(ItemResourceType type, int amount) const;
    void Spawn(ItemType type, int visualIndex, bool isBubble) const;
    void SpawnRandomVisual(ItemType type, bool isBubble) const;
    /// Runs a cheat that may refuse by throwing: the refusal is logged, and nothing is changed.
    void Guarded(std::string_view what, const std::function<void()>& cheat) const;
    void SetLevelButtonsInteractable(bool interactable) const;

    void AddGems() { Grant(ItemResourceType::Hard, GemsGrant); }
    void AddKey() { Grant(ItemResourceType::KeySticker, 1); }
    void AddPowerBoosters();
    void Merge();
    void OpenStickerBook();
    void CompletedStickerBook();
    void CompleteLevel();
    void CompleteMerging();
    void Skip50Levels() { Start(*this, CompleteLevels(SkipLevelsCount, false)); }
    void CompleteCurrentLoop() { Start(*this, CompleteLevels(std::numeric_limits<int>::max(), true)); }
    void ToggleItemsPanel();
    void ToggleFarmPanel();
    void OpenTestViews();
    void CopySave();
    void SkipQuest();
    void CompleteDeliveryLevel();
    void CompleteDeliveryPack();
    void CompleteSceneEventLevel();
    void CompleteSceneEventPack();
    void CreateBubbleRandomSticker();
    void AlbumMerges();
    void FastPack(PackId pack);
    void OpenPack(PackId pack);
    void SpawnPuzzle();
    void CompletePuzzleLevel();

    // Set by the layout.
    Ref<Button> _addGemsButton;
    Ref<Button> _addkey;
    Ref<Button> _addPowerBoosterButton;
    Ref<Button> _mergeButton;
    Ref<Button> _addLBCoins;
    Ref<Button> _addLBEnergy;
    Ref<Button> _addLBWater;
    Ref<Button> _createEnergy;
    Ref<Button> _createHard;
    Ref<Button> _createWater;
    Ref<Button> _createKeySticker;
    Ref<Button> _openItemsPanel;
    Ref<Button> _createBubbleEnergy;
    Ref<Button> _createBubbleHard;
    Ref<Button> _createColorSphere;
    Ref<Button> _createBubbleRandomSticker;
    Ref<Button> _createPowerBoosterButton;
    Ref<Button> _createAutoMergeBoosterButton;
    Ref<Button> _createTimeSkipBoosterButton;
    Ref<Button> _completeLevelButton;
    Ref<Button> _completeMergingButton;
    Ref<Button> _skip50LevelsButton;
    Ref<Button> _completeCurrentLoopButton;
    Ref<Button> _openStickerBookButton;
    Ref<Button> _completedStickerBookButton;
    Ref<Button> _albumMerges;
    Ref<Button> _fastDefaultPack;
    Ref<Button> _fastGoldPack;
    Ref<Button> _openDefaultPack;
    Ref<Button> _openGoldPack;
    Ref<Button> _completeDeliveryLevel;
    Ref<Button> _completeDeliveryPack;
    Ref<Button> _completeAllSceneEventStickers;
    Ref<Button> _completeSceneEventPack;
    Ref<Button> _spawnPuzzle;
    Ref<Button> _completePuzzleLevel;
    Ref<Button> _skipQuest;
    Ref<Button> _openFarmPanel;
    Ref<Button> _openTestViews;
    Ref<Button> _copyDOD;
    Ref<Button> _clearAllPrefsButton;
    Ref<Button> _foldButton;
    Ref<Button> _unfoldButton;
    Ref<Toggle> _disableInterToggle;
    Ref<Toggle> _disableReloadCardsToggle;
    Ref<Label> _ltrmText;
    Ref<Label> _stckerInFieldText;
    Ref<Label> _opennedPackCount;
    Ref<Label> _loopInfoText;
    Ref<SceneNode> _sheet;
    Ref<SceneNode> _bar;
    Ref<game::CreateItemsPanel> _createItemsPanel;
    Ref<game::CheatsFarmPanel> _cheatsFarmPanel;
    Ref<TestViewsPanel> _testViewsPanel;
    Ref<FpsPanel> _fpsPanel;

    Ref<CoreContainer> _coreContainer;
    Ref<GameManager> _gameManager;
    Ref<ItemManager> _itemManager;
    Ref<LevelsProvider> _levelsProvider;
    Ref<ItemResourceManager> _itemResourceManager;
    Ref<ItemVisualSpawner> _itemVisualSpawner;
    DevCheatsProperties* _devCheatsProperties = nullptr;
    CollectableInitiatorId _collectableInitiatorId = CollectableInitiatorType::Cheats;
    bool _isSkippingLevels = false;
    std::array<int, 8> _shownValues{};
};

} // namespace game
