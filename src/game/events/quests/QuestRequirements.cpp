#include "game/events/quests/QuestRequirements.h"

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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
    Node().SetActive(false);
    _searchMark->SetActive(enableSearching);
}

void CollectableRequirement::Show(ItemResourceType type, std::int64_t count, float delay) {
    _showing = true;
    if (_resources->ContainsKey(_type))
        (*_resources)[_type].OnActualCountChanged.Unsubscribe(*this);
    _type = type;
    _count = count;
    if (_resources->ContainsKey(type))
        (*_resources)[type].OnActualCountChanged.Subscribe(*this, [this](int) { RefreshCount(); });
    _icon->SetSprite(_core->GameManager->IconAssetsService->GetSpriteByType(type));
    RefreshCount();
    Node().SetActive(true);
    StartRoutine(Appear(_immediate ? 0 : delay));
}

Routine CollectableRequirement::Appear(float delay) {
    Node().SetLocalScale(Vec3(delay > 0 ? 0.0f : 1.0f));
    co_await Seconds(delay);
    Node().SetLocalScale(Vec3(1));
}

void CollectableRequirement::RefreshCount() const {
    _checkMark->SetActive(_count == 0);
    _countText->Node().SetActive(_count != 0);
    if (_count == 0)
        return;
    const bool enough = _resources->ContainsKey(_type) && (*_resources)[_type].ActualCount() >= _count;
    const std::string text = fmt::format("{}", _count);
    TextStyle style = _countText->Style();
    style.Color = enough ? _enoughColor : _notEnoughColor;
    style.Size = text.size() < 4 ? FontSizeFor3Digits : FontSizeFor4Digits;
    _countText->SetStyle(style);
    _countText->SetText(text);
}

void CollectableRequirement::SetCount(std::int64_t count) {
    _count = count;
    RefreshCount();
}

void CollectableRequirement::Hide() {
    if (std::exchange(_showing, false))
        Node().SetActive(false);
}

void CollectableRequirement::ShowSource() const {
    if (_enableSearching)
        Logger::Error("ShowSource() called");
}

std::string QuestRequirements::TimeLeft(float seconds) {
    const auto whole = static_cast<std::int64_t>(std::max(0.0f, seconds));
    const std::int64_t hours = whole / 3600 % 24;
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t rest = whole % 60 + 1;
    if (hours > 0)
        return fmt::format("{} h  {:02} m  {:02} s", hours, minutes, rest);
    if (minutes > 0)
        return fmt::format("{} m  {:02} s", minutes, rest);
    return fmt::format("{} s", rest);
}

void QuestRequirements::Init(CoreContainer& core) {
    for (const Ref<CollectableRequirement>& slot : _slots)
        slot->Init(core, true, _immediate);
    HideAll();
    _timer->SetActive(false);
}

int QuestRequirements::RequirementCount() const {
    return _order ? static_cast<int>(_order->VisuallyRemainingCollectables().Collectables().size()) : 0;
}

void QuestRequirements::HideAll() const {
    for (const Ref<CollectableRequirement>& slot : _slots)
        slot->Hide();
    _panel->SetActive(false);
}

void QuestRequirements::ShowRequirements(CollectableOrder* order) {
    if (_order) {
        _order->VisuallyInvested.Unsubscribe(*this);
        _order->TimerStarted.Unsubscribe(*this);
    }
    _order = order;
    _routine.Stop();
    if (!order) {
        _timer->SetActive(false);
        return HideAll();
    }
    order->VisuallyInvested.Subscribe(*this, [this](const auto&, const auto&) { RefreshCounts(); });
    order->TimerStarted.Subscribe(*this, [this] {
        _routine.Stop();
        _routine = StartRoutine(RunTimer());
    });
    if (order->ActivityWrap() && order->ActivityWrap()->GetCurrentState() != WaitActivityWrapState::NotStarted) {
        _routine = StartRoutine(RunTimer());
        return;
    }
    _timer->SetActive(false);
    if (order->RequiredCollectables().Empty())
        return HideAll();
    _routine = StartRoutine(ShowSlots());
}

Routine QuestRequirements::ShowSlots() {
    HideAll();
    const CompositeCollectable remaining = _order->VisuallyRemainingCollectables();
    const std::vector<ItemResourceType> types = remaining.VisuallyOrderedKeys();
    if (types.size() > _slots.size()) {
        Logger::Error("[QuestRequirements]: Not enough collectable slots in UI");
        co_return;
    }
    if (!_immediate)
        co_await Seconds(_showDelay);
    _panel->SetActive(true);
    for (std::size_t i = 0; i < types.size(); ++i)
        _slots[i]->Show(types[i], remaining.OfType(types[i]), _showInterval * static_cast<float>(i));
}

void QuestRequirements::RefreshCounts() const {
    const CompositeCollectable remaining = _order->VisuallyRemainingCollectables();
    for (const Ref<CollectableRequirement>& slot : _slots)
        if (slot->Showing())
            slot->SetCount(remaining.OfType(slot->CollectableType()));
}

Routine QuestRequirements::RunTimer() {
    if (!_immediate)
        co_await Seconds(_showDelay);
    HideAll();
    _timer->SetActive(true);
    for (;;) {
        const WaitActivityWrap* timer = _order ? _order->ActivityWrap() : nullptr;
        const std::optional<WaitingInfo> info = timer ? timer->GetWaitingInfo() : std::nullopt;
        if (!info || info->State != WaitActivityWrapState::InProgress || info->TotalSeconds <= 0)
            break;
        _timerSlider->SetNormalizedValue(info->SecondsPassed / info->TotalSeconds);
        _timerText->SetText(TimeLeft(info->SecondsToGo));
        co_await NextFrame();
    }
    _timerSlider->SetNormalizedValue(1);
    _timerText->SetText("Done");
}

} // namespace game
