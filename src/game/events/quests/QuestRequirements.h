#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/base/Color.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "game/common/UiForward.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class CollectableOrder;
class ItemResourceManager;

/// One resource of an order, with what is still to be invested: red while the player holds too little, and a tick
/// once nothing more is needed.
class CollectableRequirement final : public Component {
public:
    static constexpr float FontSizeFor3Digits = 36;
    static constexpr float FontSizeFor4Digits = 28;

    void Init(CoreContainer& core, bool enableSearching, bool immediate);
    void Show(ItemResourceType type, std::int64_t count, float delay);
    void SetCount(std::int64_t count);
    void Hide();

    ItemResourceType CollectableType() const { return _type; }
    std::int64_t Count() const { return _count; }
    bool Showing() const { return _showing; }

private:
    friend void LayOut(CollectableRequirement& slot, Ui ui);

    void RefreshCount() const;
    void ShowSource() const;
    Routine Appear(float delay);

    Ref<Image> _icon;
    Ref<Label> _countText;
    Ref<SceneNode> _checkMark;
    Ref<Button> _button;
    Ref<SceneNode> _searchMark;
    Color _enoughColor;
    Color _notEnoughColor;

    Ref<ItemResourceManager> _resources;
    Ref<CoreContainer> _core;
    bool _enableSearching = true;
    bool _immediate = false;
    ItemResourceType _type{};
    std::int64_t _count = 0;
    bool _showing = false;
};

/// What a quest's order still asks for, or the timer that runs once it is filled. No quest carries an order yet, so
/// it stays hidden.
class QuestRequirements final : public Component {
public:
    /// "1 h  02 m  06 s", "1 m  06 s" or "6 s": days are dropped, and a second is added.
    static std::string TimeLeft(float seconds);

    void Init(CoreContainer& core);
    void ShowRequirements(CollectableOrder* order);
    void Enable() const { Node().SetActive(true); }
    void Disable() const { Node().SetActive(false); }

    const CollectableOrder* Order() const { return _order; }
    int RequirementCount() const;

private:
    friend void LayOut(QuestRequirements& list, Ui ui);

    /// How long a slide takes, and how it moves.
    struct Motion {
        float Seconds = 0.3f;
        engine::Ease Curve = engine::Ease::OutBack;
    };

    /// At once, or sliding down out of sight first when the panels animate.
    void HideAll(bool atOnce = true);
    void RefreshCounts() const;
    /// The panel's insets and height for so many types.
    void FitPanel(std::size_t types) const;
    Tween Slide(SceneNode& node, float y, Motion motion) const;
    static float YOf(SceneNode& node);
    static void PlaceAt(SceneNode& node, float y);
    Routine ShowSlots();
    Routine RunTimer();

    std::vector<Ref<CollectableRequirement>> _slots;
    Ref<SceneNode> _panel;
    Ref<SceneNode> _freePanel;
    Ref<SceneNode> _timer;
    Ref<Slider> _timerSlider;
    Ref<Label> _timerText;
    bool _showTimer = true;
    bool _animatePanels = true;
    /// Where the timer and the panel wait out of sight, as their anchored y.
    float _timerHiddenY = -120;
    float _panelHiddenY = -160;
    Motion _timerAppear{};
    Motion _panelAppear{};
    Motion _panelHide{0.2f, engine::Ease::InBack};
    float _showDelay = 0.3f;
    float _showInterval = 0.2f;
    int _columnCount = 3;
    /// The panel's left and right insets for one, two, three... types, and its height for one, two... rows.
    std::vector<float> _offsetsForColumnCount{234, 167, 100};
    std::vector<float> _heightForRowCount{136, 270};
    bool _enableSearching = true;
    bool _immediate = false;
    bool _showFreePanelIfEmpty = false;
    bool _controlSize = true;

    CollectableOrder* _order = nullptr;
    RoutineHandle _routine;
    RoutineHandle _timerRoutine;
    Tween _panelMove;
    Tween _timerMove;
    float _timerDefaultY = 0;
    float _panelDefaultY = 0;
    bool _animationPlaying = false;
};

} // namespace game
