/*
 * Points the tutorial hand at cards, stickers and the trash button. Each Play method passes
 * through Begin, which refuses while a hard lesson runs and otherwise stops the routines of the
 * last one. A card is followed in LateUpdate through _card; stickers are followed by routines that
 * move the finger themselves. StopTutorialAnimation ends both kinds, and the routines call it when
 * their targets are gone.
 */
#include "game/common/tutorial/TutorialGameFinger.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/hud/TrashButtonPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/HandTurn.h"
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

constexpr float FirstPauseSeconds = 0.3f;
// From the middle of a card to the arrow's tip, in logical pixels.
constexpr Vec2 ArrowOffset{0, 190};

// False for an empty ref as well as for a target that is switched off, itself or through a parent.
bool IsShown(const Ref<Component>& target) {
    return target && target->Node().IsActiveInHierarchy();
}

// A hand is seen pointing only at what the player can see: not at a sticker still falling in from above the screen.
bool IsOnScreen(const Ref<Component>& target) {
    return IsShown(target) && Rect{{}, Screen::Size()}.Contains(ScreenPointOf(target));
}

} // namespace

void TutorialGameFinger::Init(CoreContainer& core) {
    _core = core;
    _currentTutorial = TypeTutorial::None;
}

void TutorialGameFinger::PlayTutorialCardAnimation(TypeTutorial kind, bool enableArrow) {
    const Ref<Component> card = Begin(kind) ? CardToTap() : nullptr;
    if (!card)
        return;
    ShowAt(*card);
    // Set after ShowAt, which clears _card through LeaveCard.
    _card = card;
    _showsArrow = enableArrow;
    // Places the arrow and the finger now instead of waiting for the next update.
    LateUpdate();
}

void TutorialGameFinger::PlayTutorialStickerAnimation(Ref<Component> first, Ref<Component> second, TypeTutorial kind,
                                                      float startDelay) {
    if (Begin(kind))
        StartRoutine(DragBetween(first, second, startDelay));
}

void TutorialGameFinger::PlayTutorialOneStickerAnimation(Ref<Component> sticker, TypeTutorial kind) {
    if (Begin(kind))
        StartRoutine(Tap(sticker));
}

void TutorialGameFinger::PlayTutorialTrashCanAnimation(Ref<Component> sticker, TypeTutorial kind, float startDelay) {
    if (Begin(kind))
        StartRoutine(DragToTrash(sticker, TrashButton(), startDelay));
}

void TutorialGameFinger::StopTutorialAnimation(bool isForce) {
    // A hard lesson gives way only to a forced stop; any other ends either way.
    if (!IsFingerActive || (_currentTutorial == TypeTutorial::Hard && !isForce))
        return;
    StopAllRoutines();
    LeaveCard();
    _tutorialFinger->Node().SetActive(false);
    // Leaving Hard is what lets Begin accept the next lesson.
    _currentTutorial = TypeTutorial::Default;
    IsFingerActive = false;
}

void TutorialGameFinger::LateUpdate() {
    if (!_card.IsSet())
        return;
    // A ref that is set but tests false had a card that is now gone, so the lesson ends, even a
    // hard one. A card that is merely hidden only hides the hand and the arrow until it is back.
    if (!_card)
        return StopTutorialAnimation(true);
    const Vec2 point = ScreenPointOf(_card);
    _tutorialFinger->Node().SetPosition(point).SetActive(IsShown(_card));
    _tutorialArrow->SetPosition(point + ArrowOffset).SetActive(_showsArrow && IsShown(_card));
}

void TutorialGameFinger::LeaveCard() {
    // Without a card LateUpdate leaves the finger alone, so a routine can move it.
    _card = nullptr;
    _tutorialArrow->SetActive(false);
}

bool TutorialGameFinger::Begin(TypeTutorial kind) {
    // Another hard lesson is refused as well, until the current one is stopped by force.
    if (_currentTutorial == TypeTutorial::Hard)
        return false;
    _currentTutorial = kind;
    // Only the insistent lessons count as more than a suggestion.
    _tutorialFinger->Node().Get<HandTurn>().IsIdleHint = kind != TypeTutorial::Hard;
    // An older routine would go on moving the same finger.
    StopAllRoutines();
    IsFingerActive = true;
    return true;
}

void TutorialGameFinger::ShowAt(const Component& target) {
    LeaveCard();
    // Moved while it is off, so it is not seen to jump, and switched on again so that its
    // PlayOnEnable clip starts afresh.
    _tutorialFinger->Node().SetActive(false).SetPosition(ScreenPointOf(target)).SetActive(true);
}

Ref<Component> TutorialGameFinger::CardToTap() const {
    return _core->GameManager->UIHolder->GamePanel->CardToTap();
}

Ref<Component> TutorialGameFinger::TrashButton() const {
    return _core->GameManager->UIHolder->GamePanel->CurrentTrashButton();
}

Routine TutorialGameFinger::Tap(Ref<Component> target) {
    if (target)
        ShowAt(*target);
    // Follows the target each frame. A target missing from the start skips the loop and ends the
    // lesson at once.
    while (IsShown(target)) {
        _tutorialFinger->Node().SetPosition(ScreenPointOf(target));
        co_await NextFrame();
    }
    StopTutorialAnimation(true);
}

Routine TutorialGameFinger::DragBetween(Ref<Component> from, Ref<Component> to, float startDelay) {
    if (from)
        ShowAt(*from);
    // The stickers may still be falling into place: the hand waits on the first, not where it was, and is seen only
    // once the first is on the screen.
    for (float waited = 0; waited < startDelay + FirstPauseSeconds; waited += Time::Delta()) {
        if (from)
            _tutorialFinger->Node().SetPosition(ScreenPointOf(from)).SetActive(IsOnScreen(from));
        co_await NextFrame();
    }
    _tutorialFinger->Node().SetActive(true);
    // Read before the loop, since from and to may be gone after it. A drag that had both stickers
    // ends even a hard lesson; one that lacked a sticker makes an unforced stop, which a hard
    // lesson outlasts.
    const bool begun = from && to;
    // The swap sends the hand from the first sticker to the second, then back, until one of them
    // is gone.
    for (; from && to; std::swap(from, to)) {
        Routine stroke = Stroke(
            [start = ScreenPointOf(from), end = ScreenPointOf(to)](float share) { return Lerp(start, end, share); });
        co_await stroke;
    }
    StopTutorialAnimation(begun);
}

Routine TutorialGameFinger::DragToTrash(Ref<Component> sticker, Ref<Component> trash, float startDelay) {
    if (sticker && trash) {
        ShowAt(*sticker);
        co_await Seconds(startDelay + FirstPauseSeconds);
    }
    // The sticker's last known place, which outlives the sticker and gives the finger a point to
    // return to.
    Vec2 start;
    const auto along = [&](float share) {
        // Checked at every step of a stroke, so the lesson stops as soon as either end disappears,
        // not when the stroke is over.
        if (!IsShown(sticker) || !IsShown(trash)) {
            StopTutorialAnimation(true);
            return start;
        }
        // Both ends are read anew each time: share 0 is on the sticker, 1 on the trash button, and
        // 0.5 halfway, wherever they are by then.
        return Lerp(start = ScreenPointOf(sticker), ScreenPointOf(trash), share);
    };
    while (IsShown(sticker) && IsShown(trash)) {
        Routine stroke = Stroke(along);
        co_await stroke;
        // Brings the hand back to the sticker for a short rest before the next stroke.
        _tutorialFinger->Node().SetPosition(start);
        co_await Seconds(0.15f);
    }
    StopTutorialAnimation(true);
}

Routine TutorialGameFinger::Stroke(std::function<Vec2(float)> along) {
    _tutorialFinger->Node().SetPosition(along(0));
    _tutorialFinger->Play(TutorialFinger::TutorialFingerOneClick);
    co_await Seconds(0.3f);
    _tutorialFinger->Play(TutorialFinger::TutorialFingerDrag);
    // The share grows by elapsed seconds, so the drag takes about a second at any frame rate and
    // the whole stroke about 1.55. The last share drawn may fall short of 1: frames of 0.3 seconds
    // give 0, 0.3, 0.6 and 0.9.
    for (float share = 0; share <= 1; share += Time::Delta()) {
        _tutorialFinger->Node().SetPosition(along(share));
        co_await NextFrame();
    }
    co_await Seconds(0.05f);
    _tutorialFinger->Play(TutorialFinger::TutorialFingerOneUp);
    co_await Seconds(0.2f);
}

void LayOut(TutorialGameFinger& finger, Ui ui) {
    using namespace kit;
    // Both parts start hidden: ShowAt brings out the finger, and LateUpdate the arrow when the
    // lesson asks for one.
    ui.Become(Stack(Arrow().Hidden().Bind(finger._tutorialArrow), Part<TutorialFinger>(finger._tutorialFinger).Hidden())
                  .Stretch());
}

} // namespace game
