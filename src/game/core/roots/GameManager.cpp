/*
 * Builds the game scene by initialising its managers in three groups, services, board and
 * features, and then creates the state machine and enters the first screen. After that it is
 * mostly a switchboard: questions about stickers, dragging or the open book go to the current
 * state, and opening a book swaps that state behind the loading curtain. The entry settings live
 * outside the scene, so a restart can choose the screen that the next Init enters. Books are
 * created on request and shared through stored futures.
 */
#include "game/core/roots/GameManager.h"

#include "engine/base/Global.h"
#include "engine/scene/Scenes.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/board/bubbles/BubbleManager.h"
#include "game/board/effects/BlinkController.h"
#include "game/board/geometry/BordersController.h"
#include "game/board/geometry/PositionHelper.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelCyclicId.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/ropes/LockedSticker.h"
#include "game/board/ropes/RopeManager.h"
#include "game/board/spheres/ColorSphereController.h"
#include "game/board/stones/StoneItemManager.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/CollectionAlbumBook.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/GameState.h"
#include "game/core/screens/GameStateMachine.h"
#include "game/core/screens/SceneEventState.h"
#include "game/core/screens/StickerBookState.h"
#include "game/core/startup/SceneIndex.h"
#include "game/core/stats/StatsService.h"
#include "game/devtools/DevKeyboardsCheats.h"
#include "game/events/GameEventManager.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestsLauncher.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/levels/FarmLevelController.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/shop/offers/OffersManager.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"

namespace game {
namespace {

// Takes a frame of its own, so that the curtain is seen to be down before the work begins.
Task<Ref<StickerBookContainerBase>> CreateBook(Template<StickerBookContainerBase> reference, Ref<CoreContainer> core) {
    co_await NextFrame();
    StickerBookContainerBase& book = reference.Instantiate();
    // A book whose Init throws is removed from the scene, and the exception travels on into the
    // future. That marks the handle as failed, which is what lets GetOrCreate try again.
    try {
        book.Init(*core);
    } catch (...) {
        book.Node().Destroy();
        throw;
    }
    // Its screen shows it, unless the player has left that screen by now.
    book.Node().SetActive(false);
    co_return book;
}

} // namespace

GameManager::EnterSceneSettings& GameManager::EnterSettings() {
    return Global<EnterSceneSettings>();
}

void GameManager::Init(CoreContainer& core) {
    // Set first, because the steps below that track the first level and start the quests read it.
    _coreContainer = core;
    InitServices(core);
    InitBoard(core);
    InitFeatures(core);
    // Made after the managers, since entering a state may use them. Until this line
    // GetCurrentState answers empty.
    _gameStateMachine = MakeOwned<GameStateMachine>(core, *this);
    BackToGame(EnterSettings());
    TrackFirstLevelStart();
    StartQuests();
    Logger::InfoBy(*this, "GameManager Init Success:");
}

void GameManager::InitServices(CoreContainer& core) {
    StatsService = MakeOwned<game::StatsService>(core.Save().StatsProperties);
    PositionHelper->Init(core);

    IconAssetsService->Init();
    ItemResourceManager->Init(core.Save(), core.ConfigParams());
    FarmLevelController->Init(core);

    // The item factory and the levels provider are created here, ahead of the board and feature
    // groups; the carts in InitFeatures already need the provider.
    Factory = MakeOwned<ItemFactory>(*ItemDatabase, *ItemManager->FieldObjectHolder, core);

    LevelsProvider = MakeOwned<game::LevelsProvider>();
    LevelsProvider->Init(core);
}

void GameManager::InitBoard(CoreContainer& core) {
    BordersController->Init(core);

    GameEventManager->PreloadLevels(core);

    ItemManager->Init(core);

    BubbleManager->Init(core);
    BoostersManager->Init(core);
    LockedStickerManager->Init(core);
    StoneItemManager->Init(core);
    RopeManager->Init(core);
}

void GameManager::InitFeatures(CoreContainer& core) {
    MetaManager->Init(core);

    CollectionController->Init(core);
    CollectionAlbumBook->Init(core);
    UIHolder->Init(core);
    ColorSphereController->Init(core);

    // Needs both UIHolder->Init above and the provider from InitServices.
    UIHolder->GamePanel->CreateCarts(*LevelsProvider);

    DevKeyboardsCheats->Init(core);

    GameEventManager->Init(core);
    QuestsLauncher->Init(core, core.Save().QuestProperties);

    BlinkController->Init(core);

    PackSceneView->Init(core);
}

void GameManager::TrackFirstLevelStart() {
    // `exchange` sets the flag and answers its old value, so the start of level 1 is tracked once
    // per save. The flag is not touched when a level has already been completed, because the first
    // test ends the condition.
    if (LevelsProvider->CompletedAllLevelsCount() == 0 &&
        !std::exchange(_coreContainer->Save().HasLaunchedBefore, true))
        YebKitTrack::TrackLevelStarted(1);
}

void GameManager::StartQuests() {
    const Params& params = _coreContainer->ConfigParams();
    // Quests need the setting, an enabled farm and a farm the player has opened. If one is
    // missing, the panel is switched off and nothing is launched.
    const bool launch = params.QuestsSetup.EnableQuests && MetaManager->FarmController->IsFarmEnable &&
                        _coreContainer->Save().FarmProperties.IsFarmOpened;
    UIHolder->QuestPanel->SetEnabled(launch, false);
    if (launch)
        QuestsLauncher->Launch();
}

void GameManager::EnterState(const std::type_info& type) {
    _gameStateMachine->EnterState(type);
}

Ref<BaseGameState> GameManager::GetCurrentState() const {
    // Empty while the managers are still being initialised; IsDragAllowed then answers false, and
    // GetActualStickers and GetActualStickerBook answer empty.
    return _gameStateMachine ? _gameStateMachine->GetCurrentState() : nullptr;
}

bool GameManager::IsDragAllowed() const {
    const auto state = GetCurrentState();
    return state && state->AllowDrag();
}

std::vector<Ref<Sticker>> GameManager::GetActualStickers() const {
    const auto state = GetCurrentState();
    return state ? state->GetStateStickers() : std::vector<Ref<Sticker>>();
}

template <class State>
void GameManager::OpenBook(Ref<LevelSceneParametres> level, BookStateType stateType, Action onOpened) {
    // A request made while the curtain is in use enters no state and drops the level, yet still
    // calls back, so `onOpened` alone does not prove that this book is open.
    if (UIHolder->LoadingController->IsLoading())
        return onOpened();
    UIHolder->TutorialGameFinger->StopTutorialAnimation(true);
    // The arguments are captured by copy because the fade-in may run this after OpenBook has
    // returned.
    const auto enter = [=, this] {
        // The state is built for this one opening with its level and type, unlike the screens that
        // EnterState picks by type alone. It is entered before the callback, so `onOpened` already
        // finds it current.
        _gameStateMachine->EnterState(MakeOwned<State>(level, stateType, *_coreContainer, *this, *_gameStateMachine));
        onOpened();
    };
    UIHolder->LoadingController->PlayFadeIn({*this, enter});
}

void GameManager::OpenStickerBook(Ref<LevelSceneParametres> level, BookStateType stateType, Action onOpened) {
    OpenBook<StickerBookState>(level, stateType, onOpened);
}

void GameManager::OpenStickerBookEvent(Ref<LevelSceneParametres> level, BookStateType stateType, Action onOpened) {
    OpenBook<StickerBookEventState>(level, stateType, onOpened);
}

Ref<StickerBookContainerBase> GameManager::GetActualStickerBook() const {
    const auto state = GetCurrentState();
    return state ? state->GetStickerBookContainerBase() : nullptr;
}

Ref<StickerBookContainerBase> GameManager::GetStickerBook() const {
    // Also empty while the book is still being made or after its creation failed, as only a
    // succeeded future has a result to read.
    return _stickerBookHandle.Succeeded() ? _stickerBookHandle.Result() : nullptr;
}

GameManager::BookHandle GameManager::GetOrCreateStickerBook() {
    return GetOrCreate(_stickerBookHandle, StickerBookContainerReference);
}

GameManager::BookHandle GameManager::GetOrCreateEventStickerBook() {
    return GetOrCreate(_stickerEventHandle, StickerEventContainerReference);
}

// `handle` is a reference to the member, so the new future is stored there. A second request
// during creation gets the same pending future instead of a second book; only an empty or failed
// handle spawns a new one.
GameManager::BookHandle GameManager::GetOrCreate(BookHandle& handle,
                                                 const Template<StickerBookContainerBase>& reference) {
    if (!handle || handle.Failure())
        handle = Spawn(*this, CreateBook(reference, _coreContainer));
    return handle;
}

void GameManager::DebugStickStickers() {
    if (const auto book = GetActualStickerBook())
        book->DebugMergeStickers();
}

void GameManager::BackToGame(EnterSceneSettings settings) {
    // Init passes in these same settings, which is harmless as the parameter is a copy. Storing
    // them makes a later scene load return to the same screen.
    EnterSettings() = settings;
    settings.BackToEventScene ? EnterState<SceneEventState>() : EnterState<GameState>();
}

void GameManager::RestartGame(EnterSceneSettings settings) {
    // Stored before the load, for Init in the new scene to read.
    EnterSettings() = settings;
    // The save comes before ExitLocation, so it records the scene while the current state is still
    // in place.
    _coreContainer->OnApplicationLoadScene();
    if (const auto state = GetCurrentState())
        state->ExitLocation();
    Scenes::Load(SceneIndex::Preload);
}

void GameManager::CompletedLevel(const LevelSceneParametres& level) {
    const std::string& name = level.Level->LevelName;
    // The numbers below take this count as not yet including the finished level: with 4 completed,
    // level 5 is tracked as completed and level 6 as started.
    const int completed = LevelsProvider->CompletedAllLevelsCount();
    YebKitTrack::TrackEvent("completed_sticker_book", name);
    // Event levels stay out of the numbered sequence, so they track a completion by name and no
    // next start.
    if (level.Level->ParentEvent != EventName::None) {
        YebKitTrack::TrackEventCompleted(0, name, 0);
    } else {
        YebKitTrack::TrackLevelCompleted(completed + 1, name, 0);
        YebKitTrack::TrackLevelStarted(completed + 2);
    }
    UIHolder->OffersManager->CompleteLevel();
}

void GameManager::EventEnded(const EventProperty& eventProperty, LevelCyclicId level) {
    ItemManager->FieldObjectHolder->RemoveEventObjects(eventProperty.EventName, level);
}

void GameManager::OpenPack(const PackOpenResult& result, bool) {
    // ShowPack takes the result by value, because the routine can outlive the caller's reference.
    Start(*this, ShowPack(result));
}

Routine GameManager::ShowPack(PackOpenResult result) {
    const Ref<game::PackSceneView> scene = PackSceneView;
    scene->Show(result, false);
    // The wait also ends when the pack scene is gone; testing the reference first keeps `Claimed`
    // from being read through an empty one.
    co_await Until([scene] { return !scene || scene->Claimed; });
}

} // namespace game
