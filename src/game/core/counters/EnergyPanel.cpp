/*
 * Runs an energy counter that refills with time. Init builds a timer and a producer for the
 * panel's energy, then follows the resource; count changes decide between "MAX" and an open
 * button, and Update writes the countdown while the producer works. LayOut must come first, since
 * it sets the type and the sprites that Init uses.
 */
#include "game/core/counters/EnergyPanel.h"

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/resources/EnergyProducer.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/timers/WaitActivityWrap.h"

namespace game {

void EnergyPanel::Init(CoreContainer& core) {
    const bool ofEvent = _itemType == ItemResourceType::EventEnergy;
    _timer = MakeOwned<TimedTasksActivityWrap>(
        core.GetLocalActivityService(),
        TimedTasksActivitySubject{ofEvent ? TimerType::EventEnergy : TimerType::Energy});
    _energyProducer = MakeOwned<EnergyProducer>(
        *core.GameManager->ItemResourceManager, *_timer, core.OnFocusReturned,
        ofEvent ? CollectableInitiatorType::EventEnergyProducer : CollectableInitiatorType::EnergyProducer, _itemType);
    // Must follow the creation of the producer: Follow calls UpdateCount at once, and that asks
    // the producer for its capacity.
    Follow(core, _itemType);
    _button->OnClick.Subscribe(*this, [this] { _uiHolder->PopupManager->OpenGetMoreEnergy(_itemType); });
    PowerBoosterController& power = *core.GameManager->BoostersManager->PowerBoosterController;
    // The two events below report changes alone, so a booster that is already running has to be
    // read here.
    ShowBoosting(power.IsBoosting());
    power.OnActivationBooster.Subscribe(*this, [this] { ShowBoosting(true); });
    power.OnDisableBooster.Subscribe(*this, [this] { ShowBoosting(false); });
}

void EnergyPanel::ShowBoosting(bool boosting) const {
    _icon->SetSprite(Sprite::Named(boosting ? _energyBoostSprite : _energyBlueSprite));
}

void EnergyPanel::UpdateCount(int amount) {
    ResourceCounter::UpdateCount(amount);
    const bool full = amount >= _energyProducer->Capacity();
    // At or above capacity there is nothing to buy, so the button locks and the plus hides; both
    // return when the count drops below it.
    _button->SetInteractable(!full);
    _plusButton->SetActive(!full);
    if (full)
        _energyTimeText->SetText("MAX");
}

void EnergyPanel::Update() {
    // The producer is null until Init has run.
    if (!_energyProducer || !_energyProducer->Producing())
        return;
    const WaitingInfo waiting = _energyProducer->GetWaitingTime();
    // Never below zero, even if the timer has overrun. With 120 seconds in total and 55 passed, 65
    // are left and the label reads 01:05.
    const TimeParts left(std::max(waiting.TotalSeconds - waiting.SecondsPassed, 0.0f));
    _energyTimeText->SetText(fmt::format("{:02}:{:02}", left.Minutes, left.Seconds));
}

} // namespace game
