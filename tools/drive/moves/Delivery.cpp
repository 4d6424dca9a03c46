#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/events/delivery/DeliveryEventButton.h"

namespace drive::moves {
namespace {

constexpr double PauseSeconds = 0.5;
/// Longer than any journey of a pack.
constexpr double JourneySeconds = 2 * 3600;

/// Whether the map event has completed a sticker that its picture still lacks. Its button still offers to stick once
/// the picture is whole, until the event ends.
bool MapEventHasStickersToPlace() {
    for (const auto& wrap : Core().GameManager->LevelsProvider->SpecialLevels)
        if (const auto& level = wrap->SceneParameters; level && level->Level->ParentEvent == game::EventName::MapEvent)
            return level->CompletedStickersCount() > std::ssize(level->StickerInPicture);
    return false;
}

/// Whether the delivery's card opens a book with a sticker to place. Once the event's picture is whole the card still
/// offers to stick, and its book has nothing but a way out.
bool DeliveryHasStickersToPlace() {
    const auto& button = Core().GameManager->UIHolder->GamePanel->DeliveryEventButton;
    const game::LevelSceneParametres* level = button ? button->LevelCardView->Parameters() : nullptr;
    return !level || button->LevelCardView->Status() != game::StatusCart::StickIt ||
           level->CompletedStickersCount() > std::ssize(level->StickerInPicture);
}

} // namespace

bool AnswerDeliveryPopup(Driver& driver, const View& view) {
    if (!view.HasWindow("DeliveryEventRewardPopup"))
        return false;
    // Doubling is worth a video.
    for (const char* name : {"Video", "Collect"}) {
        if (view.Button(name)) {
            driver.Press(name);
            driver.Wait(PauseSeconds);
            return true;
        }
    }
    return false;
}

Move UseDelivery() {
    // A pack on its way is waited for only when the board has nothing left to do.
    return [](Driver& driver, const View& view) {
        if (!view.Windows.empty())
            return false;
        for (const char* name : {"Delivery action", "Free skip", "Delivery card"}) {
            if (const SeenButton* button = view.Button(name);
                button && button->Enabled && (button->Name != "Delivery card" || DeliveryHasStickersToPlace())) {
                driver.Press(name);
                driver.Wait(PauseSeconds);
                return true;
            }
        }
        return false;
    };
}

bool StickMapEvent(Driver& driver, const View& view) {
    if (!view.Windows.empty() || !view.Button("Map event") || !view.Shows("StickIt!") || !MapEventHasStickersToPlace())
        return false;
    driver.Press("Map event");
    driver.Wait(PauseSeconds);
    return true;
}

bool AwaitDelivery(Driver& driver, const View& view) {
    if (!view.Windows.empty() || !view.Button("Skip"))
        return false;
    driver.Away(JourneySeconds);
    driver.Wait(PauseSeconds);
    return true;
}

} // namespace drive::moves
