#pragma once

#include <vector>

#include "engine/async/Future.h"
#include "engine/base/Callback.h"
#include "engine/scene/Template.h"
#include "game/Prelude.h"
#include "game/stickerbook/book/BookStateType.h"

namespace game {

class BaseGameState;
class CoreContainer;
class GameStateMachine;
class IconAssetsService;
class ItemResourceManager;
class StatsService;
class UIHolder;

class BlinkController;
class BordersController;
class FieldObjectDatabase;
class ItemFactory;
class ItemManager;
class PositionHelper;
class Sticker;

struct LevelCyclicId;
class LevelSceneParametres;
class LevelsProvider;

class BoostersManager;
class BubbleManager;
class ColorSphereController;
class LockStickersManager;
class RopeManager;
class StoneItemManager;

class StickerBookContainerBase;

class CollectionAlbumBook;
class CollectionController;
struct PackOpenResult;
class PackSceneView;

class FarmLevelController;
class MetaManager;

struct EventProperty;
class GameEventManager;
class QuestsLauncher;

class DevKeyboardsCheats;

/// The game scene's composition root: it starts every manager in a fixed order, owns the screens, and is how features
/// reach each other. The scene sets its references.
class GameManager final : public Component {
public:
    /// How the board is entered next.
    struct EnterSceneSettings {
        bool BackToEventScene = false;
    };

    /// Survives restarts.
    static EnterSceneSettings& EnterSettings();

    void Init(CoreContainer& core);

    /// Enters GameState, MenuState, SceneEventState or MetaScene.
    template <class State>
    void EnterState() {
        EnterState(typeid(State));
    }
    Ref<BaseGameState> GetCurrentState() const;
    bool IsDragAllowed() const;
    /// The stickers that the current screen works on.
    std::vector<Ref<Sticker>> GetActualStickers() const;
    void EnableGameContainer(bool enable) { GameContainer->SetActive(enable); }

    /// Lowers the curtain and opens a level's book behind it. With the curtain already down it only calls back.
    void OpenStickerBook(Ref<LevelSceneParametres> level, BookStateType stateType, Action onOpened = {});
    void OpenStickerBookEvent(Ref<LevelSceneParametres> level, BookStateType stateType, Action onOpened = {});
    /// The book that is on screen; empty on the other screens.
    Ref<StickerBookContainerBase> GetActualStickerBook() const;
    /// The regular book; empty until it has first been opened.
    Ref<StickerBookContainerBase> GetStickerBook() const;
    /// Each book is made once for the scene. After a failure the next request tries again.
    Future<Ref<StickerBookContainerBase>> GetOrCreateStickerBook();
    Future<Ref<StickerBookContainerBase>> GetOrCreateEventStickerBook();
    /// Places every sticker that waits in the open book.
    void DebugStickStickers();

    void BackToGame(EnterSceneSettings settings);
    /// Saves, and builds the game scene anew by way of the preload scene.
    void RestartGame(EnterSceneSettings settings);

    void CompletedLevel(const LevelSceneParametres& level);
    /// Takes an event level's objects off the board.
    void EventEnded(const EventProperty& eventProperty, LevelCyclicId level);
    void OpenPack(const PackOpenResult& result, bool openAlbum);

    /// False while a colour sphere works the board.
    bool ActiveStickerSpawning = true;

    /// Holds the board.
    Ref<SceneNode> GameContainer;
    Ref<game::UIHolder> UIHolder;
    Owned<game::StatsService> StatsService;
    Owned<game::ItemResourceManager> ItemResourceManager;
    Ref<game::IconAssetsService> IconAssetsService;

    Ref<FieldObjectDatabase> ItemDatabase;
    Ref<game::ItemManager> ItemManager;
    Ref<game::PositionHelper> PositionHelper;
    Ref<game::BordersController> BordersController;
    Ref<game::BlinkController> BlinkController;
    Owned<ItemFactory> Factory;
    Owned<game::LevelsProvider> LevelsProvider;

    Ref<game::ColorSphereController> ColorSphereController;
    Ref<game::BubbleManager> BubbleManager;
    Ref<game::StoneItemManager> StoneItemManager;
    Ref<game::BoostersManager> BoostersManager;
    Ref<game::RopeManager> RopeManager;
    Ref<LockStickersManager> LockedStickerManager;

    Template<StickerBookContainerBase> StickerBookContainerReference;
    Template<StickerBookContainerBase> StickerEventContainerReference;

    Ref<game::CollectionController> CollectionController;
    Ref<game::CollectionAlbumBook> CollectionAlbumBook;
    Ref<game::PackSceneView> PackSceneView;

    Ref<game::MetaManager> MetaManager;
    Ref<game::FarmLevelController> FarmLevelController;

    Ref<game::GameEventManager> GameEventManager;
    Ref<game::QuestsLauncher> QuestsLauncher;

    Ref<game::DevKeyboardsCheats> DevKeyboardsCheats;

private:
    using BookHandle = Future<Ref<StickerBookContainerBase>>;

    void InitServices(CoreContainer& core);
    void InitBoard(CoreContainer& core);
    void InitFeatures(CoreContainer& core);
    void TrackFirstLevelStart();
    Routine ShowPack(PackOpenResult result);
    void StartQuests();

    void EnterState(const std::type_info& type);
    template <class State>
    void OpenBook(Ref<LevelSceneParametres> level, BookStateType stateType, Action onOpened);
    BookHandle GetOrCreate(BookHandle& handle, const Template<StickerBookContainerBase>& reference);

    Ref<CoreContainer> _coreContainer;
    Owned<GameStateMachine> _gameStateMachine;
    BookHandle _stickerBookHandle;
    BookHandle _stickerEventHandle;
};

} // namespace game
