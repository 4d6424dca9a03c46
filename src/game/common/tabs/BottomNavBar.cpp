/*
 * Keeps one tab of the bar selected and its page shown. Taps reach Select, which moves the
 * selection if the player's level allows it, and RefreshVisuals then pushes the state to the tabs
 * and pages. Tabs must be filled before Init, which hands each button its index.
 */
#include "game/common/tabs/BottomNavBar.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

TabAvailability TabBinding::GetAvailability(int playerLevel) const {
    // ComingSoon outranks the level. Otherwise, with RequiredLevel 5, four completed levels leave
    // the tab locked and five open it.
    if (ComingSoon)
        return TabAvailability::ComingSoon;
    return playerLevel < RequiredLevel ? TabAvailability::Locked : TabAvailability::Available;
}

void TabBinding::SetInteractable(bool interactable) const {
    Tab->Button->SetInteractable(interactable);
}

void BottomNavBar::Init(CoreContainer& core) {
    _core = core;
    const int count = static_cast<int>(Tabs.size());
    for (int index = 0; index < count; ++index)
        Tabs[index].Tab->Init({*this, [this, index] { Select(index, false); }});
    // Clamped to the tabs there are: a default of 5 among three tabs selects 2. With no tabs it
    // becomes 0, which Select turns away.
    Select(std::max(std::min(DefaultIndex, count - 1), 0), true);
    RefreshVisuals(false);
}

int BottomNavBar::PlayerLevel() const {
    return _core->GameManager->LevelsProvider->CompletedAllLevelsCount();
}

void BottomNavBar::Select(int index, bool instant) {
    if (index < 0 || index >= std::ssize(Tabs))
        return;
    if (Tabs[index].GetAvailability(PlayerLevel()) == TabAvailability::Available)
        _currentIndex = index;
    // Runs for a refused tab too, so locks follow the current level and OnOpen is called again.
    RefreshVisuals(instant);
}

void BottomNavBar::RefreshVisuals(bool instant) const {
    for (int index = 0; const TabBinding& binding : Tabs) {
        const bool selected = index++ == _currentIndex;
        binding.Tab->SetState(selected, binding.GetAvailability(PlayerLevel()), instant);
        binding.Page->Node().SetActive(selected);
        binding.Page->OnOpen();
    }
}

void BottomNavBar::Hide() {
    Slide(true);
}

void BottomNavBar::Show() {
    Slide(false);
}

void BottomNavBar::Slide(bool away) {
    constexpr float HiddenY = -300;
    constexpr float SlideSeconds = 0.33f;
    // Set as the slide starts, not when it ends.
    _blocked = away;
    // By its anchored position, which is 0 where the layout puts it, so that it always comes back there.
    RectTransform& rect = RectOf(Node());
    // A Show during a Hide would otherwise leave two tweens pulling at the same position.
    Tween::KillOwnedBy(rect);
    Tween::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                    Vec2(rect.AnchoredPosition().x, away ? HiddenY : 0), SlideSeconds)
        .Ease(away ? Ease::InBack : Ease::OutBack);
}

} // namespace game
