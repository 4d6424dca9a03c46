#include <cctype>

#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "game/collections/CollectionController.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/CollectionsSetup.h"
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

/// The button of the first set with stickers waiting for their page: the catalog lists its sets in order.
const SeenButton* SetWithNews(const View& view) {
    const CollectionController& controller = *Core().GameManager->CollectionController;
    const CollectionData* collection = controller.GetCurrentCollectionData();
    std::vector<const SeenButton*> sets;
    for (const SeenButton& button : view.Buttons)
        if (button.Name == "Set")
            sets.push_back(&button);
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

} // namespace

Move WorkTheAlbum() {
    // The stickers waiting for their page when the album was last opened for them, so that it is not opened again
    // and again for stickers that it cannot place.
    auto waiting = std::make_shared<int>(-1);
    return [waiting](Driver& driver, const View& view) { return WorkTheAlbum(driver, view, *waiting); };
}

bool WorkTheAlbum(Driver& driver, const View& view, int& waiting) {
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
    if (!view.HasWindow("CatalogView")) {
        const int fresh = Core().GameManager->CollectionController->GetNewCountForAll();
        const bool news = fresh > 0 && fresh != waiting;
        // The album is opened from the main board, so that an event's board keeps its player, and only where the
        // button is where packs come from: otherwise finished pictures bring them.
        const bool buttonPacks = Core().GameManager->CollectionController->CollectionsSetup().EnableMergePack;
        if (view.Screen != "MergeGame" || !buttonPacks || !(view.Shows("CLAIM") || news) ||
            !view.Button("Sticker Album"))
            return false;
        waiting = fresh;
        driver.Press("Sticker Album");
        driver.Wait(RevealSeconds);
        return true;
    }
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
        driver.Tap(set->Centre);
        driver.Wait(ClaimSeconds);
        return true;
    }
    return false;
}

} // namespace drive::moves
