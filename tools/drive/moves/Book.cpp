#include "drive/Driver.h"
#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/roots/CoreContainer.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/picture/StickerBookPicture.h"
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
    return Sticking{FlipY(ScreenPointOf(tile)), FlipY(slot)};
}

std::optional<Box> PictureOnScreen() {
    const auto book = Core().GameManager->GetActualStickerBook();
    if (!book || !book->Node().IsActiveInHierarchy())
        return std::nullopt;
    const Rect frame = book->GetStickerBookPicture().FrameBounds();
    const Vec2 one = book->WorldToScreen(Vec3(frame.Min, 0));
    const Vec2 other = book->WorldToScreen(Vec3(frame.Max, 0));
    return Box::OfScreenRect({glm::min(one, other), glm::max(one, other)});
}

namespace {

/// How near to the screen's edge a finger goes.
constexpr float EdgePx = 8;

/// Whether a point lies on the screen.
bool OnScreen(Vec2 point) {
    return glm::all(glm::greaterThanEqual(point, Vec2(0))) && glm::all(glm::lessThanEqual(point, Screen::Size()));
}

/// Drags the picture so that a slot beyond the screen comes towards its middle, as a player looks for it. Answers
/// false when the picture does not move, as when its edge is reached.
bool BringIntoView(Driver& driver, Vec2 slot) {
    const Vec2 middle = Screen::Size() / 2.0f;
    const Vec2 reach = Screen::Size() * Vec2(0.35f, 0.18f);
    driver.Drag(middle, middle + glm::clamp(middle - slot, -reach, reach), 0.5);
    driver.Wait(0.8);
    // Closer to the middle, or zoomed out, counts; a pan or zoom past the picture's edge springs back.
    const auto nearer = [&] {
        const auto after = NextSticking();
        return !after || glm::distance(after->Slot, middle) + 20 < glm::distance(slot, middle);
    };
    if (nearer())
        return true;
    // At the picture's edge: pinch out to see more of it.
    const Vec2 spread(0.3f * Screen::Size().x, 0);
    driver.Down(0, middle - spread);
    driver.Down(1, middle + spread);
    for (float step = 0.8f; step >= 0.2f; step -= 0.2f) {
        driver.Move(0, middle - spread * step);
        driver.Move(1, middle + spread * step);
        driver.Wait(0.05);
    }
    driver.Up(0);
    driver.Up(1);
    driver.Wait(0.8);
    return nearer();
}

} // namespace

void Stick(Driver& driver, Sticking sticking) {
    // Straight up first, or a panel that scrolls would take the finger; and the sticker rides above the finger.
    driver.Down(0, sticking.Tile);
    driver.Move(0, sticking.Tile - Vec2(0, 60));
    driver.Move(0, sticking.Slot + Vec2(0, 60));
    driver.Wait(0.3);
    driver.Up(0);
    driver.Wait(0.2);
}

namespace {

bool WorkTheBook(Driver& driver, const View& view, int& idle) {
    // Long enough for any flight or ending to have shown its buttons.
    constexpr int IdleTurnsBeforeLeaving = 60;
    if (!view.Screen.starts_with("Sticking")) {
        idle = 0;
        return false;
    }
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
    if (auto sticking = NextSticking(); sticking && !HasBlockingWindow(view)) {
        idle = 0;
        // A big picture, as the scene event's, may hold the slot beyond the screen's edge.
        if (!OnScreen(sticking->Slot) && BringIntoView(driver, sticking->Slot))
            return true;
        sticking->Slot = glm::clamp(sticking->Slot, Vec2(EdgePx), Screen::Size() - EdgePx);
        Stick(driver, *sticking);
    } else if (++idle > IdleTurnsBeforeLeaving && !HasBlockingWindow(view) && view.Button("Home")) {
        // A book with nothing left to place, as the event's can be, is left as a player would leave it.
        idle = 0;
        driver.Press("Home");
        driver.Wait(1.5);
    } else
        driver.Wait(0.25);
    return true;
}

} // namespace

Move WorkTheBook() {
    return [idle = 0](Driver& driver, const View& view) mutable { return WorkTheBook(driver, view, idle); };
}

} // namespace drive::moves
