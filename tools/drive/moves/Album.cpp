#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "game/collections/CollectionController.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/CollectionsSetup.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/completion/StickerBookCompletedPanel.h"

namespace drive::moves {
namespace {

using namespace game;

constexpr double RevealSeconds = 1.1;
/// Long enough for every owned sticker of a page to fly to its place.
constexpr double StickingSeconds = 4.5;
constexpr double ClaimSeconds = 1.5;
constexpr double LookSeconds = 0.5;
constexpr int ComingInLooks = 6;

std::vector<const SeenButton*> SetButtons(const View& view) {
    std::vector<const SeenButton*> sets;
    for (const SeenButton& button : view.Buttons)
        if (button.Name == "Set")
            sets.push_back(&button);
    return sets;
}

/// The button of the first set with stickers waiting for their page: the catalog lists its sets in order.
const SeenButton* SetWithNews(const View& view) {
    const CollectionController& controller = *Core().GameManager->CollectionController;
    const CollectionData* collection = controller.GetCurrentCollectionData();
    const std::vector<const SeenButton*> sets = SetButtons(view);
    if (!collection || sets.size() != collection->Sets.size())
        return nullptr;
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i]->Enabled && controller.GetNewCountForSet(collection->Sets[i]) > 0)
            return sets[i];
    return nullptr;
}

bool StripIsPlaying() {
    const auto book = Core().GameManager->GetActualStickerBook();
    const auto* panel = book ? book->Node().FindInChildren<StickerBookCompletedPanel>() : nullptr;
    return panel && panel->IsPlayingPackStrip();
}

/// Whether the album has a pack for its button or stickers for its pages. Without the button's packs, finished
/// pictures bring them, and only the stickers call.
bool AlbumCalls(const AlbumMemory& memory) {
    const CollectionController& controller = *Core().GameManager->CollectionController;
    if (!controller.Active())
        return false;
    int merges = 0;
    int target = 0;
    const bool pack = controller.CollectionsSetup().EnableMergePack &&
                      (controller.GetMergePackProgress(merges, target) >= 1 ||
                       (*Core().GameManager->ItemResourceManager)[ItemResourceType::AlbumGoldPack].ActualCount() > 0);
    const int fresh = controller.GetNewCountForAll();
    return pack || (fresh > 0 && fresh != memory.Waiting);
}

/// Opens the album from the main board, so that an event's board keeps its player: by its button, or every other
/// time through the menu's tab. Where the board has no album button, the tab is the only door.
bool EnterTheAlbum(Driver& driver, const View& view, AlbumMemory& memory) {
    if (!AlbumCalls(memory))
        return false;
    const SeenButton* tab = view.Button("Album");
    const bool onMenu = view.Screen == "Menu" && view.Windows == std::vector<std::string>{"MenuPanelUI"};
    const bool button = Core().GameManager->CollectionController->CollectionsSetup().EnableMergePack;
    if (onMenu && tab && tab->Enabled) {
        memory.Waiting = Core().GameManager->CollectionController->GetNewCountForAll();
        driver.Press("Album");
    } else if (view.Screen == "MergeGame" && (memory.Entries % 2 == 1 || !button) && view.Button("Home") &&
               !HasBlockingWindow(view)) {
        // On the way: the tab is the entry.
        driver.Press("Home");
        driver.Wait(RevealSeconds);
        return true;
    } else if (view.Screen == "MergeGame" && view.Button("Sticker Album")) {
        memory.Waiting = Core().GameManager->CollectionController->GetNewCountForAll();
        driver.Press("Sticker Album");
    } else {
        return false;
    }
    ++memory.Entries;
    driver.Wait(RevealSeconds);
    return true;
}

} // namespace

Move WorkTheAlbum() {
    auto memory = std::make_shared<AlbumMemory>();
    return [memory](Driver& driver, const View& view) { return WorkTheAlbum(driver, view, *memory); };
}

bool WorkTheAlbum(Driver& driver, const View& view, AlbumMemory& memory) {
    const auto scene = Core().GameManager->PackSceneView;
    if (scene && scene->Node().IsActiveInHierarchy()) {
        if (view.Button("Tap"))
            driver.Press("Tap");
        driver.Wait(RevealSeconds);
        return true;
    }
    if (view.HasWindow("StickerBookCompletedPanel") && StripIsPlaying()) {
        driver.Wait(RevealSeconds);
        return true;
    }
    // The menu's album tab leads back to the levels.
    if (view.Screen == "Menu" && !view.HasWindow("CatalogView") && view.Button("Open Album") && view.Button("Levels")) {
        driver.Press("Levels");
        driver.Wait(ClaimSeconds);
        return true;
    }
    if (!view.HasWindow("CatalogView"))
        return EnterTheAlbum(driver, view, memory);
    if (view.HasWindow("CollectionTutorialPopup") && view.Button("Close")) {
        driver.Press("Close");
        driver.Wait(ClaimSeconds);
        return true;
    }
    if (Core().GameManager->UIHolder->PopupManager->CatalogView->CurrentSet()) {
        driver.Wait(StickingSeconds);
        const View now = driver.See();
        if (now.Button("Claim"))
            driver.Press("Claim");
        else if (now.Button("Back"))
            driver.Press("Back");
        else if (now.Button("Close"))
            driver.Press("Close");
        // Otherwise something came over the album meanwhile, such as an ad, and the wait was the turn.
        driver.Wait(ClaimSeconds);
        return true;
    }
    for (const char* name : {"Claim Grand Prize"}) {
        if (view.Button(name)) {
            driver.Press(name);
            driver.Wait(ClaimSeconds);
            return true;
        }
    }
    if (const SeenButton* set = SetWithNews(view)) {
        memory.Looks = 0;
        driver.Tap(set->Centre);
        driver.Wait(ClaimSeconds);
        return true;
    }
    // The sets come in one after another; a set covered for longer, say by a window, is not waited for.
    const CollectionData* collection = Core().GameManager->CollectionController->GetCurrentCollectionData();
    if (collection && SetButtons(view).size() < collection->Sets.size() && memory.Looks++ < ComingInLooks) {
        driver.Wait(LookSeconds);
        return true;
    }
    memory.Looks = 0;
    return false;
}

} // namespace drive::moves
