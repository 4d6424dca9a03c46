/*
 * Decides for each configured event whether it is off, locked or open, and drives the open ones.
 * PreloadLevels asks for the levels of the open runs; Init then judges the list again and
 * disables, locks or activates the controllers. Activation first closes a run that is already
 * over, then hands the controller its run record and timer. From then on the board's reports go to
 * the initialized controllers. The two passes agree on the level because both derive it from the
 * same saved records.
 */
#include "game/events/GameEventManager.h"

#include "game/board/items/StickerId.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/timers/LocalActivityService.h"
#include "game/events/BaseEventController.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"

namespace game {
namespace {

// Each call makes a new wrap under the event's name, so a short-lived one is enough to ask for the
// state.
Owned<StringActivityWrap> DurationTimer(CoreContainer& core, EventName name) {
    return MakeOwned<StringActivityWrap>(core.GetLocalActivityService(), StringTasksActivitySubject{EnumName(name)});
}

} // namespace

const EventConfig* GameEventManager::FindConfig(const BaseEventController& controller) const {
    const std::vector<EventConfig>& events = _core->ConfigParams().EventsSetup.Events;
    const auto found = std::ranges::find(events, controller.EventName(), &EventConfig::EventName);
    if (found != events.end())
        return &*found;
    if (controller.IsAlwaysConfigured())
        Logger::ErrorBy(*this, fmt::format("Config for {} is not setup", controller.EventName()));
    return nullptr;
}

// The scene event opens at its activation, the others one level later.
GameEventManager::Openness GameEventManager::Judge(const EventConfig& config) const {
    // With activation 3, the scene event opens at 3 completed levels and another event at 4. With
    // activation 0, the scene event still stays off until one level is completed.
    const int completed = _core->GameManager->LevelsProvider->CompletedUniqLevelsCount();
    const bool isScene = config.EventName == EventName::SceneMapEvent;
    if (!config.Enable || (isScene && completed <= 0))
        return Openness::Off;
    const bool open = isScene ? completed >= config.EventLevelActivation : completed > config.EventLevelActivation;
    return open ? Openness::Open : Openness::Locked;
}

// A run that ran out, of an event that does not repeat, is over: it is closed once, and nothing starts again.
bool GameEventManager::IsExpiredForGood(const EventConfig& config) const {
    return config.EventDuration != 0 && !config.Repeat &&
           DurationTimer(*_core, config.EventName)->GetCurrentState() == WaitActivityWrapState::Completed;
}

void GameEventManager::PreloadLevels(CoreContainer& core) {
    _core = core;
    EventsProperties& runs = core.Save().EventsProperties;
    for (const Ref<BaseEventController>& controller : CurrentEvents) {
        const EventConfig* config = FindConfig(*controller);
        if (!config || Judge(*config) != Openness::Open)
            continue;
        // An event that is over for good must not get a new record here, but a run of it that is
        // still unclosed has its level built. In the other cases the record is created now, and
        // Activate later finds the same one.
        const EventProperty* run =
            IsExpiredForGood(*config) ? runs.FindActive(config->EventName) : &runs.GetActiveOrCreate(config->EventName);
        if (run)
            core.GameManager->LevelsProvider->GetSpecialLevelWrap(controller->LevelToPlay(core.Save(), *config, *run));
    }
}

void GameEventManager::Init(CoreContainer& core) {
    _core = core;
    for (const Ref<BaseEventController>& controller : CurrentEvents) {
        const EventConfig* config = FindConfig(*controller);
        if (!config)
            continue;
        // The try stands inside the loop, so that a failing controller does not keep the ones
        // after it from starting.
        try {
            switch (Judge(*config)) {
            case Openness::Off: controller->DisableEvent(); break;
            case Openness::Locked:
                controller->Locked(config->EventLevelActivation -
                                   core.GameManager->LevelsProvider->CompletedUniqLevelsCount());
                break;
            case Openness::Open: Activate(*controller, *config); break;
            }
        } catch (const std::exception& exception) {
            // A broken event is left off, and the rest of the game goes on.
            Logger::ExceptionOccuredBy(exception, *this, fmt::format("starting {}", config->EventName));
            controller->DisableEvent();
        }
    }
}

void GameEventManager::Activate(BaseEventController& controller, const EventConfig& config) {
    EventsProperties& runs = _core->Save().EventsProperties;
    GameManager& game = *_core->GameManager;
    if (IsExpiredForGood(config)) {
        // Once the record is marked finished, later loads find no active run here and merely hide
        // the entry point.
        if (EventProperty* run = runs.FindActive(config.EventName)) {
            run->Finished = true;
            game.EventEnded(*run, controller.LevelToPlay(_core->Save(), config, *run));
        }
        controller.DisableEvent();
        return;
    }
    EventProperty* run = &runs.GetActiveOrCreate(config.EventName);
    // A run whose level was already finished, though the event was not told, ends now and the next one begins.
    const LevelCyclicId played = controller.LevelToPlay(_core->Save(), config, *run);
    // Without parameters for the level there is nothing to judge, and the run simply goes on.
    if (const Ref<LevelSceneParametres> level = game.LevelsProvider->FindParameters(played);
        level && controller.EndsBeforePlay(_core->Save(), *level)) {
        run->Finished = true;
        game.EventEnded(*run, played);
        // The record is fetched again, because the controller must receive the run about to be
        // played and not the one just finished.
        run = &runs.GetActiveOrCreate(config.EventName);
    }
    Owned<StringActivityWrap> timer = DurationTimer(*_core, config.EventName);
    if (config.EventDuration != 0) {
        if (timer->GetCurrentState() == WaitActivityWrapState::Completed) {
            // It ran out while the game was closed.
            run->Finished = true;
            game.EventEnded(*run, controller.LevelToPlay(_core->Save(), config, *run));
            run = &runs.GetActiveOrCreate(config.EventName);
        }
        // Subscribed after an old completion has been dealt with and before a new start, so the
        // handler answers for the coming run. A timer already in progress is not started again, so
        // a reload does not lengthen the event.
        timer->OnComplete.Subscribe(controller, [&controller] { controller.EventEnded(); });
        if (timer->GetCurrentState() != WaitActivityWrapState::InProgress)
            timer->StartActivity(config.EventDuration);
    }
    // The controller owns the timer from here on, so the local pointer is empty after this call.
    controller.Init(*_core, config, std::move(timer), *run);
}

template <class Call>
void GameEventManager::Forward(Call call) const {
    // Locked, disabled and failed controllers are skipped, since their handlers may rely on what
    // Init sets up.
    for (const Ref<BaseEventController>& controller : CurrentEvents)
        if (controller->Initialized())
            call(*controller);
}

void GameEventManager::OnMerge() const {
    Forward([](BaseEventController& controller) { controller.OnMerge(); });
}

void GameEventManager::OnStickerComplete(const StickerId& sticker) const {
    Forward([&](BaseEventController& controller) { controller.OnCompleteSticker(sticker); });
}

void GameEventManager::OnStickSticker(const StickerId& sticker) const {
    Forward([&](BaseEventController& controller) { controller.OnStickerStick(sticker); });
}

void GameEventManager::OnCompletedChapterOrLevel(const LevelSceneParametres& level) const {
    Forward([&](BaseEventController& controller) {
        if (controller.EventName() == level.Level->ParentEvent)
            controller.OnCompletedChapterOrLevel();
    });
}

Ref<BaseEventController> GameEventManager::GetEvent(EventName eventName) const {
    const auto found = std::ranges::find_if(CurrentEvents, [eventName](const Ref<BaseEventController>& controller) {
        return controller->Initialized() && controller->EventName() == eventName;
    });
    return found == CurrentEvents.end() ? nullptr : *found;
}

bool GameEventManager::AwaitsItsEvent(const StickerId& sticker) const {
    // Ordinary stickers name no event, and before PreloadLevels there is no container to ask.
    if (sticker.ParentEvent == EventName::None || !_core)
        return false;
    const std::vector<EventConfig>& events = _core->ConfigParams().EventsSetup.Events;
    const auto config = std::ranges::find(events, sticker.ParentEvent, &EventConfig::EventName);
    // An event missing from the configuration counts as switched off. A locked one does not, so
    // its stickers are not kept by this rule.
    if (config != events.end() && Judge(*config) != Openness::Off)
        return false;
    const EventProperty* run = _core->Save().EventsProperties.FindActive(sticker.ParentEvent);
    // With the unfinished run at iteration 4, a sticker of loop 4 waits, while one of loop 3
    // belongs to an earlier run and does not.
    return run && run->Iteration == sticker.Loop();
}

Ref<BaseDeliveryMapEventController> GameEventManager::GetRunningDelivery() const {
    // The order matters if both kinds are initialized: the V2 event wins. The cast is unchecked,
    // so a controller that answers to either name must derive from BaseDeliveryMapEventController.
    for (const EventName name : {EventName::DeliveryMapEventV2, EventName::DeliveryMapEvent})
        if (const Ref<BaseEventController> running = GetEvent(name))
            return static_cast<BaseDeliveryMapEventController&>(*running);
    return nullptr;
}

} // namespace game
