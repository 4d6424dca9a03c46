#pragma once

#include <vector>

#include "game/common/tabs/NavTabButton.h"

namespace game {

/// What a tab of the bottom bar shows.
class PageView : public Component {
public:
    /// Called at each refresh of the bar, shown or not.
    virtual void OnOpen() = 0;
};

class DumbPageView final : public PageView {
public:
    void OnOpen() override {}
};

struct TabBinding {
    TabAvailability GetAvailability(int playerLevel) const;
    void SetInteractable(bool interactable) const;

    Ref<NavTabButton> Tab;
    Ref<PageView> Page;
    /// Completed levels.
    int RequiredLevel = 0;
    bool ComingSoon = false;
};

/// The tabs at the foot of the menu, which show one page at a time. It rests where its layout puts it.
class BottomNavBar final : public Component {
public:
    void Init(CoreContainer& core);
    /// A tab that is not available leaves the selection as it is.
    void Select(int index, bool instant);
    void RefreshVisuals(bool instant) const;
    /// Slide it off the screen and back.
    void Hide();
    void Show();

    /// -1 until a tab is selected.
    int CurrentIndex() const { return _currentIndex; }
    bool Blocked() const { return _blocked; }

    std::vector<TabBinding> Tabs;
    int DefaultIndex = 0;

private:
    int PlayerLevel() const;
    void Slide(bool away);

    Ref<CoreContainer> _core;
    int _currentIndex = -1;
    bool _blocked = false;
};

} // namespace game
