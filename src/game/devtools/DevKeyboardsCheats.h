#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

class CoreContainer;
class DragGameHandler;
class GameManager;
class ItemManager;

/// Completions that reach into the level and the events, for the developer window's buttons.
class DevKeyboardsCheats final : public Component {
public:
    void Init(CoreContainer& core);

    /// The first level of the play window completed as if its picture had been finished, and the game restarted.
    void DevCompleteFirstLevel();
    /// Every sticker of the first level merged; the card is ready to open the book.
    void DevCompleteMerging();
    /// The scene event's current chapter done.
    void DevCompleteBigEventPack();
    /// The current pack of a delivery event done, the second kind first.
    void DevCompleteDeliveryEventPack();

private:
    /// Asks for a store rating after the level that the configuration names, as a finished level does.
    void TryShowRateApp() const;

    Ref<GameManager> _gameManager;
    Ref<ItemManager> _itemManager;
    Ref<DragGameHandler> _dragGameHandler;
    Ref<CoreContainer> _coreContainer;
    CollectableInitiatorId _collectableInitiatorId = CollectableInitiatorType::Cheats;
};

} // namespace game
