/*
 * Shows what an order still needs as a set of slots, or a countdown once the order's timer has
 * started. Init has to come first: it records the resting positions and gives the slots their
 * services. ShowRequirements then moves the subscriptions to the new order and starts ShowSlots or
 * RunTimer, stopping both beforehand so that at most one runs. Investments reach the slots through
 * RefreshCounts, while each slot also listens to the player's stock of its own resource to choose
 * the colour of its count.
 */
#include "game/events/quests/QuestRequirements.h"

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "game/events/quests/CollectableOrder.h"

namespace game {

void CollectableRequirement::Init(CoreContainer& core, bool enableSearching, bool immediate) {
    _core = core;
    _resources = *core.GameManager->ItemResourceManager;
    _enableSearching = enableSearching;
    _immediate = immediate;
    _button->OnClick.Subscribe(*this, &CollectableRequirement::ShowSource);
    // Switched off directly, because Hide acts only on a slot that is showing, and this one is not
    // yet.
    Node().SetActive(false);
    _searchMark->SetActive(enableSearching);
}

void CollectableRequirement::Show(ItemResourceType type, std::int64_t count, float delay) {
    _showing = true;
    // A slot is reused for different resources. Without this step the old resource would go on
    // refreshing it, and showing the same type twice would subscribe it twice.
    if (_resources->ContainsKey(_type))
        (*_resources)[_type].OnActualCountChanged.Unsubscribe(*this);
    _type = type;
    _count = count;
    // A type the manager does not hold gets no subscription, and RefreshCount treats it as too
    // little.
    if (_resources->ContainsKey(type))
        (*_resources)[type].OnActualCountChanged.Subscribe(*this, [this](int) { RefreshCount(); });
    _icon->SetSprite(_core->GameManager->IconAssetsService->GetSpriteByType(type));
    RefreshCount();
    Node().SetActive(true);
    StartRoutine(Appear(_immediate ? 0 : delay));
}

Routine CollectableRequirement::Appear(float delay) {
    // During its delay the slot is active but has no size, so the slots appear one after another.
    // With no delay it starts at full scale and does not depend on the wait to become visible.
    Node().SetLocalScale(Vec3(delay > 0 ? 0.0f : 1.0f));
    co_await Seconds(delay);
    Node().SetLocalScale(Vec3(1));
}

void CollectableRequirement::RefreshCount() const {
    _checkMark->SetActive(_count == 0);
    _countText->Node().SetActive(_count != 0);
    if (_count == 0)
        return;
    // Compares the player's stock with what is still to be invested, not with the order's full
    // price.
    const bool enough = _resources->ContainsKey(_type) && (*_resources)[_type].ActualCount() >= _count;
    const std::string text = fmt::format("{}", _count);
    TextStyle style = _countText->Style();
    style.Color = enough ? _enoughColor : _notEnoughColor;
    // Chosen by the number of characters: 999 keeps the large size, 1000 and longer take the small
    // one.
    style.Size = text.size() < 4 ? FontSizeFor3Digits : FontSizeFor4Digits;
    _countText->SetStyle(style);
    _countText->SetText(text);
}

void CollectableRequirement::SetCount(std::int64_t count) {
    _count = count;
    RefreshCount();
}

void CollectableRequirement::Hide() {
    // The flag is cleared in the same step, so a second call does nothing. Type, count and
    // subscription stay as they are until the next Show.
    if (std::exchange(_showing, false))
        Node().SetActive(false);
}

void CollectableRequirement::ShowSource() const {
    if (_enableSearching)
        Logger::Error("ShowSource() called");
}

std::string QuestRequirements::TimeLeft(float seconds) {
    // Fractions are cut off and negative times count as 0. For example, 65.9 becomes 65, which
    // gives 1 minute and 5 + 1 seconds: "1 m  06 s". A time of 0 or less reads "1 s".
    const auto whole = static_cast<std::int64_t>(std::max(0.0f, seconds));
    // The remainder by 24 is what drops the days: 90000 seconds are 25 hours and show as 1 h.
    const std::int64_t hours = whole / 3600 % 24;
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t rest = whole % 60 + 1;
    if (hours > 0)
        return fmt::format("{} h  {:02} m  {:02} s", hours, minutes, rest);
    if (minutes > 0)
        return fmt::format("{} m  {:02} s", minutes, rest);
    return fmt::format("{} s", rest);
}

namespace {

/// The panel stays in view this long before it is put back in its place, in case a slide was cut short.
constexpr double ShownSeconds = 4;

/// The entry for `index`, the last one for an index past the end, and 0 for none at all.
float EntryFor(const std::vector<float>& entries, std::ptrdiff_t index) {
    if (entries.empty() || index < 0)
        return 0;
    return entries[static_cast<std::size_t>(std::min<std::ptrdiff_t>(index, std::ssize(entries) - 1))];
}

} // namespace

float QuestRequirements::YOf(SceneNode& node) {
    return RectOf(node).AnchoredPosition().y;
}

void QuestRequirements::PlaceAt(SceneNode& node, float y) {
    RectTransform& rect = RectOf(node);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

Tween QuestRequirements::Slide(SceneNode& node, float y, Motion motion) const {
    // Starts from where the node is now, so a slide that replaces a killed one carries on without
    // a jump. Callers that want a fixed start use PlaceAt first.
    return Tween::Value(node, YOf(node), y, motion.Seconds,
                        [node = Ref<SceneNode>(node)](float at) { PlaceAt(*node, at); })
        .Ease(motion.Curve);
}

void QuestRequirements::Init(CoreContainer& core) {
    // Read before anything slides, while the nodes still lie where the layout put them; read
    // later, a position halfway through a slide could become the resting place.
    if (_animatePanels) {
        if (_showTimer)
            _timerDefaultY = YOf(*_timer);
        _panelDefaultY = YOf(*_panel);
    }
    for (const Ref<CollectableRequirement>& slot : _slots)
        slot->Init(core, _enableSearching, _immediate);
    HideAll();
    if (_showTimer)
        _timer->SetActive(false);
}

int QuestRequirements::RequirementCount() const {
    return _order ? static_cast<int>(_order->VisuallyRemainingCollectables().Collectables().size()) : 0;
}

void QuestRequirements::HideAll(bool atOnce) {
    _panelMove.Kill();
    if (atOnce || !_animatePanels) {
        for (const Ref<CollectableRequirement>& slot : _slots)
            slot->Hide();
        _freePanel->SetActive(false);
        _panel->SetActive(false);
        return;
    }
    _panelMove = Slide(*_panel, _panelHiddenY, _panelHide).OnComplete({*this, [this] { _panel->SetActive(false); }});
}

void QuestRequirements::ShowRequirements(CollectableOrder* order) {
    // The old order has to be left before _order changes, or its events would go on driving this
    // list.
    if (_order) {
        _order->VisuallyInvested.Unsubscribe(*this);
        _order->TimerStarted.Unsubscribe(*this);
    }
    _order = order;
    _routine.Stop();
    _timerRoutine.Stop();
    if (order) {
        order->VisuallyInvested.Subscribe(*this, [this](const auto&, const auto&) { RefreshCounts(); });
        order->TimerStarted.Subscribe(*this, [this] {
            _routine.Stop();
            _timerRoutine.Stop();
            if (_showTimer)
                _timerRoutine = StartRoutine(RunTimer());
        });
        // A timer that has already started may have raised TimerStarted before the subscription
        // above, so its state is checked as well. A wait that is over also comes this way, and
        // RunTimer then goes straight to its end.
        const WaitActivityWrap* timer = order->ActivityWrap();
        if (timer && timer->GetCurrentState() != WaitActivityWrapState::NotStarted && _showTimer) {
            _timerRoutine = StartRoutine(RunTimer());
            return;
        }
    }
    if (_showTimer)
        _timer->SetActive(false);
    // Looks at what the order required, not at what remains, so an order that is already filled
    // still goes on to ShowSlots.
    if (!order || (order->RequiredCollectables().Empty() && !_showFreePanelIfEmpty))
        return HideAll();
    _routine = StartRoutine(ShowSlots());
}

void QuestRequirements::FitPanel(std::size_t types) const {
    const auto count = static_cast<std::ptrdiff_t>(types);
    const float inset = count == 0 ? 0 : EntryFor(_offsetsForColumnCount, count - 1);
    // With three columns, 2 types take the inset 167 and row 0, height 136; 4 types take the last
    // inset, 100, and row (4 - 1) / 3 = 1, height 270. The lower bound of 1 keeps a column count
    // of 0 from dividing by zero.
    const float height = count == 0 ? 0 : EntryFor(_heightForRowCount, (count - 1) / std::max(_columnCount, 1));
    RectOf(*_panel).SetSizeDelta({-2 * inset, height});
}

Routine QuestRequirements::ShowSlots() {
    // Cleared first, since a shorter list would otherwise leave the last slots showing resources
    // of the previous order.
    for (const Ref<CollectableRequirement>& slot : _slots)
        slot->Hide();
    _freePanel->SetActive(false);
    const CompositeCollectable remaining = _order->VisuallyRemainingCollectables();
    const std::vector<ItemResourceType> types = remaining.VisuallyOrderedKeys();
    if (_controlSize)
        FitPanel(types.size());
    // With more types than slots nothing is listed at all, rather than a part that would look
    // complete.
    if (types.size() > _slots.size()) {
        Logger::Error("[QuestRequirements]: Not enough collectable slots in UI");
        co_return;
    }
    _animationPlaying = true;
    if (!_immediate)
        co_await Seconds(_showDelay);
    _panel->SetActive(true);
    // A hiding slide left running would switch the panel off again when it completes.
    _panelMove.Kill();
    if (_animatePanels) {
        PlaceAt(*_panel, _panelHiddenY);
        _panelMove =
            Slide(*_panel, _panelDefaultY, _panelAppear).OnComplete({*this, [this] { _animationPlaying = false; }});
    } else {
        PlaceAt(*_panel, _panelDefaultY);
        _animationPlaying = false;
    }
    // The delays grow by _showInterval: with 0.2 the slots appear at 0, 0.2 and 0.4 seconds.
    for (std::size_t i = 0; i < types.size(); ++i)
        _slots[i]->Show(types[i], remaining.OfType(types[i]), _showInterval * static_cast<float>(i));
    if (types.empty() && _showFreePanelIfEmpty)
        _freePanel->SetActive(true);
    co_await Seconds(ShownSeconds);
    if (!_animationPlaying)
        PlaceAt(*_panel, _panelDefaultY);
}

void QuestRequirements::RefreshCounts() const {
    // Runs only from the current order's VisuallyInvested, so _order is set here.
    const CompositeCollectable remaining = _order->VisuallyRemainingCollectables();
    for (const Ref<CollectableRequirement>& slot : _slots)
        if (slot->Showing())
            slot->SetCount(remaining.OfType(slot->CollectableType()));
}

Routine QuestRequirements::RunTimer() {
    if (!_immediate)
        co_await Seconds(_showDelay);
    // Comes after the delay, so the slots stay in view until the timer takes their place.
    HideAll();
    _timer->SetActive(true);
    _timerMove.Kill();
    if (_animatePanels && !_immediate) {
        PlaceAt(*_timer, _timerHiddenY);
        _timerMove = Slide(*_timer, _timerDefaultY, _timerAppear);
    } else {
        PlaceAt(*_timer, _timerDefaultY);
    }
    for (;;) {
        // Order and timer are looked up again each frame, so the loop ends by itself when either
        // goes away or the wait is no longer in progress. The test for a total of 0 or less also
        // protects the division below.
        const WaitActivityWrap* timer = _order ? _order->ActivityWrap() : nullptr;
        const std::optional<WaitingInfo> info = timer ? timer->GetWaitingInfo() : std::nullopt;
        if (!info || info->State != WaitActivityWrapState::InProgress || info->TotalSeconds <= 0)
            break;
        _timerSlider->SetNormalizedValue(info->SecondsPassed / info->TotalSeconds);
        _timerText->SetText(TimeLeft(info->SecondsToGo));
        co_await NextFrame();
    }
    // Every way out of the loop ends here, with a full bar, even when there was no waiting info at
    // all.
    _timerSlider->SetNormalizedValue(1);
    _timerText->SetText("Done");
}

} // namespace game
