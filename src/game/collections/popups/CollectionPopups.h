/*
 * Declares two overlay windows whose contents are built elsewhere, by free LayOut functions that
 * are friends and bind the private refs. The tutorial holds one canvas group per step, while the
 * pack window keeps its labels, buttons and clip player next to the pack result it works on.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/collections/PackOpenResult.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

class GameManager;
class ItemVisual;
class ItemVisualSpawner;

/// How the album works, a step at a time.
class CollectionTutorialPopup final : public OverlayWindow {
public:
    void Init() { InitOverlayWindow(); }
    void Open(Action onOpen = {}) override;

private:
    friend void LayOut(CollectionTutorialPopup& popup, Ui ui);

    // Filled by LayOut, one group per row, so the index of a stage follows the order of the steps
    // there.
    std::vector<Ref<CanvasGroup>> _stages;
    float _showDelay = 1;
};

/// Offers an opened pack for free and shows its stickers flying out. Nothing opens it yet.
class OpenCollectionPackPopup final : public OverlayWindow {
public:
    // The key under which LayOut registers the clip; whatever plays the clip has to use the same
    // name.
    static constexpr const char* AnimationOpenGetMoreStickers = "GetMoreStickersOpen";

    void Init(CoreContainer& core);
    void OpenPackPopup(const PackOpenResult& result);
    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void ForceClose() override;
    void ClickFreeButton();

    bool Claimed = false;

private:
    friend void LayOut(OpenCollectionPackPopup& popup, Ui ui);

    Routine DelayDisableClosing();
    Routine OpenReward();
    std::vector<Vec2> GetSpreadPointsAround(Vec2 centre, size_t count) const;

    Ref<Label> _countStickersText;
    Ref<ClipPlayer> _panelAnimations;
    Ref<SceneNode> _stickerHolderTransform;
    Ref<engine::Button> _freeButton;
    // Not a separate button: LayOut points it at the first entry of CloseButtons.
    Ref<engine::Button> _closeButton;
    Ref<Image> _packIcon;
    std::vector<Ref<ItemVisual>> _visuals;

    Ref<ItemVisualSpawner> _itemVisualSpawner;
    CollectableInitiatorId _initiatorId = CollectableInitiatorType::GetMoreBookStickers;
    bool _isDisableClosing = false;
    // Empty from the start, so check it before reading.
    std::optional<PackOpenResult> _packOpenResult;
    Ref<GameManager> _gameManager;
};

} // namespace game
