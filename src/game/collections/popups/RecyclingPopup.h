/*
 * Declares the window that trades stars for a pack; its labels, button and canvas group are bound
 * by a layout function, apart from the game objects it also refers to.
 */
#pragma once

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

// These appear below just as Ref parameters, so naming them is enough here.
class CollectionController;
class GameManager;
class ItemResource;
class PackSceneView;
class UIHolder;

/// Turns the stars of duplicate stickers into a Gold pack.
class RecyclingPopup final : public OverlayWindow {
public:
    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override;
    void UpdateCount(int count);
    void Purchase();

private:
    // A free function, which needs friendship to bind the private refs.
    friend void LayOut(RecyclingPopup& popup, Ui ui);

    static constexpr float DisabledAlpha = 0.5f;

    Ref<Label> _actualCount;
    Ref<Label> _price;
    Ref<engine::Button> _button;
    Ref<CanvasGroup> _group;

    Ref<PackSceneView> _packSceneView;
    Ref<ItemResource> _resource;
    Ref<CollectionController> _collectionController;
    CollectableInitiatorId _collectableInitiatorId = CollectableInitiatorType::Recyclingopup;
    Ref<UIHolder> _uiHolder;
    Ref<GameManager> _gameManager;
};

} // namespace game
