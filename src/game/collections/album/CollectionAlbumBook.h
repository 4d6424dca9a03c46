#pragma once

#include <vector>

#include "game/collections/CollectionData.h"
#include "game/common/UiForward.h"

namespace game {

class CollectionController;
class CollectionPictureView;
class CollectionSticker;
class RarityView;
class StickyLabelController;
class UIHolder;

/// The album's pages: it shows one set's page at a time, hides the HUD around it, and keeps every page that has been
/// opened for the rest of the scene.
class CollectionAlbumBook final : public Component {
public:
    void Init(CoreContainer& core);
    /// Ignores a set that the collection lacks.
    void OpenSet(const CollectionSetData& set);
    void Close();
    Ref<CollectionPictureView> GetCurrentView() const { return _currentView; }
    /// A label that is not in use, made when all are.
    StickyLabelController& GetOrCreateStickyLabel();

    /// Where sticking flights start.
    Ref<SceneNode> StartPosition;
    Ref<SceneNode> _albumParent;
    /// Over the pages, in their canvas.
    Ref<SceneNode> _labelsParent;
    Ref<SceneNode> _rarityParent;
    Vec2 _rarityOffset{0, -90};

    void OnDisable() override;

private:
    void CleanUp();
    /// Not started by any flow: it would give every sticker of the page its star badge.
    Routine PlaceRarity();
    RarityView& GetOrCreateRarityView(size_t index);

    std::vector<std::string> _cachedSetData;
    std::vector<Ref<CollectionPictureView>> _cachedViews;
    Ref<CollectionPictureView> _currentView;
    std::vector<Ref<StickyLabelController>> _labels;
    std::vector<Ref<RarityView>> _rarityViews;
    RoutineHandle _placeRarityCoroutine;
    Ref<UIHolder> _uiHolder;
    Ref<CollectionController> _collectionController;
    Ref<CoreContainer> _container;
    bool _setActiveOtherButtons = true;
    bool _topPanelActive = true;
    bool _gameContainer = true;
};

/// One set's page. Opening it sticks every sticker that is owned but has not yet been seen stuck: an icon flies from
/// the album's start to its place, a label of it peels down onto the page, and the sticker takes its owned look.
class CollectionPictureView final : public Component {
public:
    void Init(CoreContainer& core, CollectionController& controller, const CollectionSetData& set,
              CollectionAlbumBook& book);
    /// Stickings under way.
    int Flying() const { return _flying; }

    std::vector<Ref<CollectionSticker>> Stickers;
    Ref<SceneNode> StickerParent;
    Ref<Image> _background;

private:
    friend void LayOut(CollectionPictureView& view, Ui ui);

    Routine Stick(size_t index, Vec2 start);
    Routine PeelOn(size_t index);

    Ref<CollectionController> _collectionController;
    Ref<CollectionAlbumBook> _collectionAlbumBook;
    Ref<CoreContainer> _container;
    const CollectionSetData* _set = nullptr;
    /// A flattened landing, as if the icon were pressed into the page.
    Vec3 _finalScale{1, 0.3f, 1};
    int _flying = 0;
};

void LayOut(CollectionPictureView& view, Ui ui);

} // namespace game
