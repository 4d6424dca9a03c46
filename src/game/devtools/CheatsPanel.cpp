#include "game/devtools/CheatsPanel.h"

#include <fmt/format.h>

#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/collections/CollectionController.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "game/core/save/CoreProperties.h"
#include "game/devtools/CheatLevelSkip.h"
#include "game/devtools/CheatsFarmPanel.h"
#include "game/devtools/CreateItemsPanel.h"
#include "game/devtools/DevKeyboardsCheats.h"
#include "game/devtools/SaveWipe.h"
#include "game/devtools/TestViewsPanel.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/puzzle/PuzzleController.h"
#include "game/events/puzzle/PuzzleLevel.h"
#include "game/events/quests/QuestsLauncher.h"
#include "game/events/scene/MergeSceneMapEventController.h"
#include "game/shop/offers/OffersManager.h"

namespace game {
namespace {

/// A resource sticker comes at one of its first three steps.
constexpr int RandomVisualCount = 3;
constexpr float PayoutDropRadius = 300;

} // namespace

void CheatsPanel::Init(CoreContainer& core) {
    _coreContainer = core;
    _gameManager = core.GameManager;
    _itemManager = _gameManager->ItemManager;
    _levelsProvider = *_gameManager->LevelsProvider;
    _itemResourceManager = *_gameManager->ItemResourceManager;
    _itemVisualSpawner = _gameManager->UIHolder->ItemVisualSpawner;
    _devCheatsProperties = &core.Save().DevCheatsProperties;

    _createItemsPanel->Init(core);
    _testViewsPanel->Init(core);
    BindResources();
    BindBoard();
    BindLevels();
    BindAlbum();
    BindEvents();
    BindSwitches();
    BindSave();
    _foldButton->OnClick.Subscribe(*this, [this] { SetFolded(true); });
    _unfoldButton->OnClick.Subscribe(*this, [this] { SetFolded(false); });
    SetFolded(false);
    UpdateTexts();
}

void CheatsPanel::Bind(Ref<Button>& button, void (CheatsPanel::*action)()) {
    if (button)
        button->OnClick.Subscribe(*this, action);
}

void CheatsPanel::BindResources() {
    Bind(_addGemsButton, &CheatsPanel::AddGems);
    Bind(_addkey, &CheatsPanel::AddKey);
    Bind(_addPowerBoosterButton, &CheatsPanel::AddPowerBoosters);
}

void CheatsPanel::BindBoard() {
    using enum ItemType;
    const auto spawn = [this](Ref<Button>& button, ItemType type, bool isBubble) {
        button->OnClick.Subscribe(*this, [this, type, isBubble] { Spawn(type, 0, isBubble); });
    };
    const auto spawnRandom = [this](Ref<Button>& button, ItemType type, bool isBubble) {
        button->OnClick.Subscribe(*this, [this, type, isBubble] { SpawnRandomVisual(type, isBubble); });
    };
    Bind(_mergeButton, &CheatsPanel::Merge);
    spawn(_addLBCoins, LootBoxHard, false);
    spawn(_addLBEnergy, LootBoxEnergy, false);
    spawn(_addLBWater, LootBoxWater, false);
    spawnRandom(_createEnergy, EnergySticker, false);
    spawnRandom(_createHard, HardSticker, false);
    spawnRandom(_createWater, WaterSticker, false);
    spawn(_createKeySticker, KeySticker, false);
    Bind(_openItemsPanel, &CheatsPanel::ToggleItemsPanel);
    spawnRandom(_createBubbleEnergy, EnergySticker, true);
    spawnRandom(_createBubbleHard, HardSticker, true);
    spawn(_createColorSphere, ColorSphere, true);
    Bind(_createBubbleRandomSticker, &CheatsPanel::CreateBubbleRandomSticker);
    spawnRandom(_createPowerBoosterButton, PowerBoosterSticker, true);
    spawnRandom(_createAutoMergeBoosterButton, AutoMergeBoosterSticker, true);
    spawnRandom(_createTimeSkipBoosterButton, SkipTimeBoosterSticker, true);
}

void CheatsPanel::BindLevels() {
    Bind(_completeLevelButton, &CheatsPanel::CompleteLevel);
    Bind(_completeMergingButton, &CheatsPanel::CompleteMerging);
    Bind(_skip50LevelsButton, &CheatsPanel::Skip50Levels);
    Bind(_completeCurrentLoopButton, &CheatsPanel::CompleteCurrentLoop);
    Bind(_openStickerBookButton, &CheatsPanel::OpenStickerBook);
    Bind(_completedStickerBookButton, &CheatsPanel::CompletedStickerBook);
}

void CheatsPanel::BindAlbum() {
    Bind(_albumMerges, &CheatsPanel::AlbumMerges);
    _fastDefaultPack->OnClick.Subscribe(*this, [this] { FastPack(PackId::Default); });
    _fastGoldPack->OnClick.Subscribe(*this, [this] { FastPack(PackId::Gold); });
    _openDefaultPack->OnClick.Subscribe(*this, [this] { OpenPack(PackId::Default); });
    _openGoldPack->OnClick.Subscribe(*this, [this] { OpenPack(PackId::Gold); });
}

void CheatsPanel::BindEvents() {
    Bind(_completeDeliveryLevel, &CheatsPanel::CompleteDeliveryLevel);
    Bind(_completeDeliveryPack, &CheatsPanel::CompleteDeliveryPack);
    Bind(_completeAllSceneEventStickers, &CheatsPanel::CompleteSceneEventLevel);
    Bind(_completeSceneEventPack, &CheatsPanel::CompleteSceneEventPack);
    Bind(_spawnPuzzle, &CheatsPanel::SpawnPuzzle);
    Bind(_completePuzzleLevel, &CheatsPanel::CompletePuzzleLevel);
    Bind(_skipQuest, &CheatsPanel::SkipQuest);
}

// Each switch shows its saved state before it listens, so that setting up writes nothing.
void CheatsPanel::BindSwitches() {
    _disableInterToggle->SetIsOnWithoutNotify(_devCheatsProperties->IsInterstitialsDisabled);
    _disableInterToggle->OnValueChanged.Subscribe(
        *this, [this](bool isOn) { _devCheatsProperties->IsInterstitialsDisabled = isOn; });
    _disableReloadCardsToggle->SetIsOnWithoutNotify(_devCheatsProperties->IsCardReloadsDisabled);
    _disableReloadCardsToggle->OnValueChanged.Subscribe(
        *this, [this](bool isOn) { _devCheatsProperties->IsCardReloadsDisabled = isOn; });
}

void CheatsPanel::BindSave() {
    Bind(_openFarmPanel, &CheatsPanel::ToggleFarmPanel);
    Bind(_openTestViews, &CheatsPanel::OpenTestViews);
    Bind(_copyDOD, &CheatsPanel::CopySave);
    Bind(_clearAllPrefsButton, &CheatsPanel::ClearAllPrefs);
}

void CheatsPanel::SetFolded(bool folded) {
    _sheet->SetActive(!folded);
    _bar->SetActive(folded);
}

// What the cheats do.

void CheatsPanel::Grant(ItemResourceType type, int amount) const {
    (*_itemResourceManager)[type].AddTotalAmount(amount, _collectableInitiatorId);
}

void CheatsPanel::Spawn(ItemType type, int visualIndex, bool isBubble) const {
    if (!_itemManager->SpawnItem({.Type = type, .VisualIndex = visualIndex, .IsBubble = isBubble}))
        Logger::WarningBy(*this, fmt::format("No {} could be put on the board.", type));
}

void CheatsPanel::SpawnRandomVisual(ItemType type, bool isBubble) const {
    Spawn(type, Chance().Range(0, RandomVisualCount), isBubble);
}

void CheatsPanel::Guarded(std::string_view what, const std::function<void()>& cheat) const {
    try {
        cheat();
    } catch (const std::exception& refusal) {
        Logger::ErrorBy(*this, fmt::format("{}: {}", what, refusal.what()));
    }
}

void CheatsPanel::AddPowerBoosters() {
    _itemVisualSpawner->CreateItemsVisual(ItemResourceType::PowerBooster, PowerBoostersGrant,
                                          RectOf(_addPowerBoosterButton->Node()).ScreenPoint(), _collectableInitiatorId,
                                          {}, {}, PayoutDropRadius, false);
}

void CheatsPanel::Merge() {
    if (!_coreContainer->DragGameHandler->DevMergeStickers())
        Logger::WarningBy(*this, "There is no pair to merge on the board in view.");
}

void CheatsPanel::CreateBubbleRandomSticker() {
    if (!_itemManager->DevTestCreateRandomBubbleSticker())
        Logger::WarningBy(
            *this,
            "The bubble rule made no copy: no sticker above its first step, its pair on the board, or its chance.");
}

void CheatsPanel::ToggleItemsPanel() {
    if (_createItemsPanel->GetPopUpState() != PopUpState::Closed)
        _createItemsPanel->Close();
    else
        _createItemsPanel->Open();
}

void CheatsPanel::ToggleFarmPanel() {
    _cheatsFarmPanel->Show();
}

void CheatsPanel::OpenTestViews() {
    _testViewsPanel->Open();
}

void CheatsPanel::OpenStickerBook() {
    const Ref<LevelSceneParametres> level = _levelsProvider->CurrentLevel();
    if (!level)
        return Logger::WarningBy(*this, "There is no level whose book could open.");
    _gameManager->OpenStickerBook(level, BookStateType::StickingStickers, {});
}

void CheatsPanel::CompletedStickerBook() {
    _gameManager->DebugStickStickers();
}

void CheatsPanel::CompleteLevel() {
    _gameManager->DevKeyboardsCheats->DevCompleteFirstLevel();
}

void CheatsPanel::CompleteMerging() {
    _gameManager->DevKeyboardsCheats->DevCompleteMerging();
}

void CheatsPanel::SkipQuest() {
    _gameManager->QuestsLauncher->SkipCurrentQuest();
}

void CheatsPanel::CompleteDeliveryLevel() {
    Ref<BaseEventController> event = _gameManager->GameEventManager->GetEvent(EventName::DeliveryMapEvent);
    if (!event)
        event = _gameManager->GameEventManager->GetEvent(EventName::DeliveryMapEventV2);
    if (auto* delivery = dynamic_cast<BaseDeliveryMapEventController*>(event.Get()); delivery && event->Initialized())
        return delivery->CheatCompleteLevel();
    Logger::WarningBy(*this, "No delivery event is running.");
}

void CheatsPanel::CompleteDeliveryPack() {
    _gameManager->DevKeyboardsCheats->DevCompleteDeliveryEventPack();
}

void CheatsPanel::CompleteSceneEventLevel() {
    const Ref<BaseEventController> event = _gameManager->GameEventManager->GetEvent(EventName::SceneMapEvent);
    if (auto* scene = dynamic_cast<MergeSceneMapEventController*>(event.Get()); scene && event->Initialized())
        return scene->CheatCompleteLevel();
    Logger::WarningBy(*this, "The scene event is not running.");
}

void CheatsPanel::CompleteSceneEventPack() {
    _gameManager->DevKeyboardsCheats->DevCompleteBigEventPack();
}

void CheatsPanel::AlbumMerges() {
    Guarded("Album merges", [this] { _gameManager->CollectionController->DevAlbumMergesComplete(); });
}

void CheatsPanel::FastPack(PackId pack) {
    Guarded("Quick pack", [this, pack] { _gameManager->CollectionController->OpenPackAndApply(pack, true, false); });
}

void CheatsPanel::OpenPack(PackId pack) {
    Guarded("Open pack", [this, pack] {
        const PackOpenResult result = _gameManager->CollectionController->OpenPackAndApply(pack, false, false);
        _gameManager->PackSceneView->Show(result, false);
    });
}

void CheatsPanel::SpawnPuzzle() {
    const auto puzzle = _gameManager->UIHolder->OffersManager->PuzzleController.As<PuzzleController>();
    if (!puzzle || !puzzle->InProgress())
        return Logger::WarningBy(*this, "The puzzle event is not running.");
    puzzle->CheatSpawnPuzzle();
}

void CheatsPanel::CompletePuzzleLevel() {
    const auto puzzle = _gameManager->UIHolder->OffersManager->PuzzleController.As<PuzzleController>();
    if (!puzzle || !puzzle->InProgress())
        return Logger::WarningBy(*this, "The puzzle event is not running.");
    if (const Ref<PuzzleLevel> viewed = puzzle->GetViewedLevel(); !viewed || viewed->IsCompleted())
        return Logger::WarningBy(*this, "The puzzle in view is finished already.");
    puzzle->CheatCompletePuzzle();
}

void CheatsPanel::CopySave() {
    Service<Device>().SetClipboard(_coreContainer->GetCoreBufferedStorage().ExportRuntime());
}

void CheatsPanel::ClearAllPrefs() {
    WipeSaveAndStartAgain(_coreContainer->GetCoreBufferedStorage());
}

// Completing levels.

void CheatsPanel::SetLevelButtonsInteractable(bool interactable) const {
    for (const Ref<Button>& button : {_completeLevelButton, _skip50LevelsButton, _completeCurrentLoopButton})
        if (button)
            button->SetInteractable(interactable);
}

Routine CheatsPanel::CompleteLevels(int count, bool currentLoopOnly) {
    if (_isSkippingLevels)
        co_return;
    _isSkippingLevels = true;
    SetLevelButtonsInteractable(false);
    const Ref<CheatsPanel> self = *this;
    std::optional<CheatLevelSkip::Levels> levels;
    std::string failure;
    try {
        levels = co_await CheatLevelSkip::Collect(_levelsProvider, &_coreContainer->Save(), count, currentLoopOnly);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!self)
        co_return;
    _isSkippingLevels = false;
    SetLevelButtonsInteractable(true);
    if (!levels) {
        Logger::ErrorBy(*this, failure);
        co_return;
    }
    CheatLevelSkip::Mark(*levels, _coreContainer->Save());
    _gameManager->RestartGame({});
}

// What it shows.

void CheatsPanel::LateUpdate() {
    // The farm screen's strip has a switch of its own for the same flag.
    if (_disableInterToggle->IsOn() != _devCheatsProperties->IsInterstitialsDisabled)
        _disableInterToggle->SetIsOnWithoutNotify(_devCheatsProperties->IsInterstitialsDisabled);
    UpdateTexts();
}

void CheatsPanel::UpdateTexts() {
    const Ref<LevelSceneParametres> level = _levelsProvider->CurrentLevel();
    const CoreProperties& save = _coreContainer->Save();
    const int onBoard = static_cast<int>(_itemManager->FieldObjectHolder->AllFieldObjects().size());
    const CollectionsProperties& packs = save.CollectionsProperties;
    const LevelCyclicId first = CheatLevelSkip::FirstGameLevel(*_levelsProvider);
    const float reloads = level ? level->ABTestReloadTimeMultiply() : 0;
    // Texts are built only when what they show has changed, so a still frame costs nothing.
    const std::array shown{onBoard,       packs.DefaultPackOppenedCount, packs.GoldPackOppenedCount,
                           first.Loop,    static_cast<int>(first.Id),    save.DeliveryEventProperties.BoundIteration,
                           level ? 1 : 0, std::bit_cast<int>(reloads)};
    if (shown == _shownValues)
        return;
    _shownValues = shown;
    _ltrmText->SetText(level ? fmt::format("LTRM: {}", reloads) : "LTRM: ");
    _stckerInFieldText->SetText(fmt::format("SIF: {0}", onBoard));
    _opennedPackCount->SetText(_gameManager->CollectionController->OpenedPackText());
    if (_loopInfoText) {
        const std::optional<int> number = level ? level->AbsoluteLevelNumber : std::nullopt;
        _loopInfoText->SetText(fmt::format("Level = {0}\nLoop = {1}\nDelivery Loop = {2}",
                                           number ? std::to_string(*number + 1) : "-", first.Loop,
                                           save.DeliveryEventProperties.BoundIteration));
    }
}

} // namespace game
