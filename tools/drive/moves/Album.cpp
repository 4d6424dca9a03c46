#include <cctype>

#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "game/collections/CollectionController.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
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

bool IsNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

bool Inside(const Box& box, engine::Vec2 point) {
    return std::abs(point.x - box.Centre.x) <= box.Size.x / 2 && std::abs(point.y - box.Centre.y) <= box.Size.y / 2;
}

/// A set's button that wears a badge of stickers waiting for their page.
const SeenButton* SetWithNews(const View& view) {
    for (const SeenButton& button : view.Buttons) {
        if (button.Name != "Set" || !button.Enabled)
            continue;
        for (const SeenText& text : view.Texts)
            if (IsNumber(text.Text) && Inside(button, text.Centre))
                return &button;
    }
    return nullptr;
}

bool StripIsPlaying() {
    const auto book = Core().GameManager->GetActualStickerBook();
    const auto* panel = book ? book->Node().FindInChildren<StickerBookCompletedPanel>() : nullptr;
    return panel && panel->IsPlayingPackStrip();
}

} // namespace

bool WorkTheAlbum(Driver& driver, const View& view) {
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
    if (!view.HasWindow("CatalogView")) {
        const bool news = Core().GameManager->CollectionController->GetNewCountForAll() > 0;
        if (!(view.Shows("CLAIM") || news) || !view.Button("Sticker Album"))
            return false;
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
        else
            return false;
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
