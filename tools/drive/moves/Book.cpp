#include "drive/Driver.h"
#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/roots/CoreContainer.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/picture/StickerPicture.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"

namespace drive::moves {

using namespace game;

std::optional<Sticking> NextSticking() {
    const auto book = Core().GameManager->GetActualStickerBook();
    const auto tile = book ? book->StickingPanelUI->FirstWaiting() : nullptr;
    if (!tile || !tile->Node().IsActiveInHierarchy() || tile->IsSelected() || tile->Node().LocalScale().x != 1)
        return std::nullopt;
    const Vec2 slot = book->WorldToScreen(tile->CurrentStickerPicture().Node().Position());
    return Sticking{FlipY(ScreenPointOf(tile)), FlipY(glm::clamp(slot, Vec2(0), Screen::Size()))};
}

void Stick(Driver& driver, Sticking sticking) {
    // Straight up first, or a panel that scrolls would take the finger; and the sticker rides above the finger.
    driver.Down(0, sticking.Tile);
    driver.Move(0, sticking.Tile - Vec2(0, 60));
    driver.Move(0, sticking.Slot + Vec2(0, 60));
    driver.Wait(0.3);
    driver.Up(0);
    driver.Wait(0.2);
}

bool WorkTheBook(Driver& driver, const View& view) {
    if (!view.Screen.starts_with("Sticking"))
        return false;
    for (const char* name : {"Claim", "Free", "Continue", "Close", "PLAY", "Exit"}) {
        if (view.Button(name)) {
            // A premium offer is worth a video.
            const bool offered = view.HasWindow("GetMoreBookStickersPopup") && view.Button("Video");
            driver.Press(offered ? "Video" : name);
            driver.Wait(0.5);
            if (const View after = driver.See(); offered && after.Button("Close"))
                driver.Press("Close");
            return true;
        }
    }
    if (const auto sticking = NextSticking(); sticking && !HasBlockingWindow(view))
        Stick(driver, *sticking);
    else
        driver.Wait(0.25);
    return true;
}

} // namespace drive::moves
