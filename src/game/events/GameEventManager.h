#pragma once

#include <vector>

#include "game/common/UiForward.h"
#include "game/events/EventName.h"

namespace game {

class BaseDeliveryMapEventController;
class BaseEventController;
struct EventConfig;
class LevelSceneParametres;
struct StickerId;

/// Holds the game scene's event controllers: at each load it decides which are open, locked or off, and it passes the
/// board's and the sticker book's reports on to the open ones, in list order.
class GameEventManager final : public Component {
public:
    /// Builds the levels that the saved board may hold stickers of, before the board is restored.
    void PreloadLevels(CoreContainer& core);
    /// After the interface and the level cards exist.
    void Init(CoreContainer& core);

    void OnMerge() const;
    void OnStickerComplete(const StickerId& sticker) const;
    void OnStickSticker(const StickerId& sticker) const;
    /// Only to the controller of the level's own event.
    void OnCompletedChapterOrLevel(const LevelSceneParametres& level) const;
    /// The first initialized controller of that name, or none.
    Ref<BaseEventController> GetEvent(EventName eventName) const;
    /// The delivery event that is running, of either kind; none when neither is.
    Ref<BaseDeliveryMapEventController> GetRunningDelivery() const;
    /// Whether a saved sticker, whose level this load does not build, belongs to the unfinished run of an event that
    /// the configuration has switched off: such a sticker waits in the save for the event's return.
    bool AwaitsItsEvent(const StickerId& sticker) const;

    /// Set by the scene.
    std::vector<Ref<BaseEventController>> CurrentEvents;

private:
    enum class Openness { Off, Locked, Open };

    const EventConfig* FindConfig(const BaseEventController& controller) const;
    Openness Judge(const EventConfig& config) const;
    bool IsExpiredForGood(const EventConfig& config) const;
    void Activate(BaseEventController& controller, const EventConfig& config);
    template <class Call>
    void Forward(Call call) const;

    Ref<CoreContainer> _core;
};

} // namespace game
