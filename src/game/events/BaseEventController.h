#pragma once

#include <string>

#include "game/board/levels/LevelCyclicId.h"
#include "game/common/UiForward.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "game/events/EventName.h"

namespace game {

struct CoreProperties;
struct EventConfig;
struct EventProperty;
class LevelCardView;
class LevelSceneParametres;
struct StickerId;

/// One kind of live event. The event manager decides at each game-scene load whether it is open, locked or off, and
/// gives an open one its run record and its duration timer.
class BaseEventController : public Component {
public:
    virtual game::EventName EventName() const = 0;
    /// The entry given to Init.
    virtual const EventConfig& GetEventConfig() const = 0;
    virtual bool EventIsFullyCompleted() const { return false; }
    /// Takes the services, the entry, the timer and the run record, builds the event level, and marks itself
    /// initialized. An event whose level cannot be built stays uninitialized and switches itself off.
    virtual void Init(CoreContainer& core, const EventConfig& eventConfig, Owned<StringActivityWrap> activity,
                      EventProperty& eventProperty) = 0;
    /// A tap on the event's button.
    virtual void Open() = 0;
    virtual std::string GetText() const = 0;
    /// The world point toward which completed event stickers fly.
    virtual Vec3 GetCompleteStickerPosition() const = 0;
    virtual void OnMerge() {}
    virtual void OnCompletedChapterOrLevel() {}
    /// Hides the event's entry point.
    virtual void DisableEvent() = 0;
    virtual Ref<LevelCardView> TryGetLevelCardView() const { return nullptr; }
    /// Stickers of the event level stuck in its picture.
    virtual int GetCompletedStickersCount() const = 0;
    virtual void OnStickerStick(const StickerId&) {}
    virtual void UpdateData() {}
    virtual void SetupDefault() {}
    virtual void EventEnded() = 0;
    virtual void OnCompleteSticker(const StickerId&) {}
    /// `levelsToUnlock` is the activation minus the completed levels.
    virtual void Locked(int) {}
    /// The level that Init will play for this run, which the saved board may already hold stickers of.
    virtual LevelCyclicId LevelToPlay(const CoreProperties& save, const EventConfig& eventConfig,
                                      const EventProperty& eventProperty) const;
    /// Whether that level already holds what ends the run, so that the run is over before it is played; when it is,
    /// the event lets go of what the run kept in the save.
    virtual bool EndsBeforePlay(CoreProperties&, const LevelSceneParametres&) const { return false; }

    /// False for a kind that is there only when the configuration names it, and so is not missed when it does not.
    virtual bool IsAlwaysConfigured() const { return true; }

    bool Initialized() const { return _initialized; }
    /// Initialized, with its duration timer running.
    bool InProgress() const;
    Vec3 CompleteStickerPosition() const { return GetCompleteStickerPosition(); }

    /// The duration timer; it exists for every open event, also one without a duration, which never starts it.
    Owned<StringActivityWrap> CurrentActivity;

protected:
    /// "StickIt!" once every sticker up to `last` is merged; else how many of those from `first` on are.
    static std::string StickItText(int completed, int first, int last);
    /// That over the level's current chapter, or over the whole level where it has no chapters.
    static std::string ChapterProgressText(const LevelSceneParametres& level);

    bool _initialized = false;
};

} // namespace game
