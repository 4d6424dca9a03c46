#include "drive/GameProbe.h"
#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "engine/base/Screen.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/events/GameEventManager.h"
#include "game/events/scene/MergeSceneMapEventController.h"

namespace drive::moves {
namespace {

constexpr double PauseSeconds = 0.5;
constexpr double RefillSeconds = 3 * 3600;
constexpr double CurtainSeconds = 2;
/// Turns on the event's board in a visit, before the bot goes back to its levels, and levels between two visits.
constexpr int TurnsPerVisit = 40;
constexpr int LevelsBetweenVisits = 2;

/// Whether a badge sits on the button: its centre lies on the button's face, as a neighbour's does not.
bool IsBadged(const View& view, const SeenButton& button) {
    return std::ranges::any_of(view.Texts, [&](const SeenText& text) {
        const engine::Vec2 offset = glm::abs(text.Centre - button.Centre);
        return text.Text == "!" && offset.x < button.Size.x / 2 && offset.y < button.Size.y / 2;
    });
}

/// Until it opens, the button counts the levels still to play below it.
bool IsLocked(const View& view, const SeenButton& button) {
    return std::ranges::any_of(view.Texts, [&](const SeenText& text) {
        return text.Text.starts_with("Levels to unlock") && glm::distance(text.Centre, button.Centre) < button.Size.y;
    });
}

game::MergeSceneMapEventController* SceneEvent() {
    const auto event = drive::Core().GameManager->GameEventManager->GetEvent(game::EventName::SceneMapEvent);
    return event ? &static_cast<game::MergeSceneMapEventController&>(*event) : nullptr;
}

/// Whether the pass has a reached reward left to claim.
bool PassHasRewards() {
    const auto* event = SceneEvent();
    return event && event->HasBattlePassProgress();
}

/// Whether the event's picture is finished, so that its board has nothing left to give but its card's way back to it.
bool PictureIsFinished() {
    const auto* event = SceneEvent();
    return event && event->Level() && event->Level()->LevelProperties.CompletedPicture;
}

} // namespace

bool HasBlockingWindow(const View& view) {
    return std::ranges::any_of(view.Windows,
                               [](const std::string& window) { return window != "MapEventBattlePassPanel"; });
}

bool ClaimPass(Driver& driver, const View& view) {
    constexpr int Scrolls = 30;
    if (!view.HasWindow("EventBattlePassUI"))
        return false;
    // The reached rows may lie further down the list than the window shows: scroll down to them, as a player would.
    View seen = view;
    for (int scroll = 0;; ++scroll) {
        const auto open = std::ranges::find_if(
            seen.Buttons, [](const SeenButton& each) { return each.Name == "Claim" && each.Enabled; });
        if (open != seen.Buttons.end()) {
            driver.Tap(open->Centre);
            driver.Wait(PauseSeconds);
            return true;
        }
        if (scroll == Scrolls || !PassHasRewards())
            return false;
        const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
        driver.Drag(middle + engine::Vec2(0, 0.05f * engine::Screen::Size().y),
                    middle - engine::Vec2(0, 0.05f * engine::Screen::Size().y), 1);
        driver.Wait(PauseSeconds);
        seen = driver.See();
    }
}

Move VisitSceneEvent() {
    // Not visiting while `turns` is negative: a board that the bot did not go to itself is played until its picture is
    // finished.
    return [visitedAt = -1, turns = -1](Driver& driver, const View& view) mutable {
        const int completed = GameProbe::CompletedLevels();
        if (visitedAt < 0)
            visitedAt = completed;
        if (view.Screen == "MergeGame") {
            const SeenButton* button = view.Button("Scene event");
            if (completed - visitedAt < LevelsBetweenVisits || !button || IsLocked(view, *button) ||
                HasBlockingWindow(view))
                return false;
            visitedAt = completed;
            driver.Press("Scene event");
            driver.Wait(CurtainSeconds);
            turns = driver.See().Screen == "EventMergeGame" ? 0 : -1;
            return true;
        }
        if (view.Screen != "EventMergeGame" || HasBlockingWindow(view) || !view.Button("Back") ||
            (turns < 0 ? !PictureIsFinished() : ++turns <= TurnsPerVisit))
            return false;
        turns = -1;
        driver.Press("Back");
        driver.Wait(CurtainSeconds);
        return true;
    };
}

bool PlaySceneEvent(Driver& driver, const View& view) {
    if (view.Screen != "EventMergeGame" || HasBlockingWindow(view))
        return false;
    // A merged sticker waits to be stuck, or a reward to be claimed, when the panel's button wears a badge.
    for (const char* name : {"Stick it", "Pass"}) {
        if (const SeenButton* button = view.Button(name); button && IsBadged(view, *button)) {
            driver.Press(name);
            driver.Wait(2);
            return true;
        }
    }
    if (!view.Button("Event card"))
        return false;
    driver.Press("Event card");
    const View after = driver.See();
    if (after.Shows("No power"))
        driver.Away(RefillSeconds);
    driver.Wait(PauseSeconds);
    return true;
}

} // namespace drive::moves
