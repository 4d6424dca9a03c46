#pragma once

#include <set>
#include <vector>

#include "game/stickerbook/picture/StickerPicture.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelSceneParametres;
class StickerBookBackground;

/// A level's picture for one opening of the book: its backdrops and its slots, which start hidden.
/// In batch mode it shows only a few empty slots at a time, and one that lies on another only once that is placed.
class StickerBookPicture final : public Component {
public:
    using Slots = std::vector<Ref<StickerPicture>>;

    void Init(CoreContainer& core, StickerBookContainerBase& book, LevelSceneParametres& level);

    /// By sticker index.
    const Slots& StickersPicture() const { return _stickerPictures; }
    const Slots& AdditionalPictures() const { return _additionalPictures; }
    StickerBookBackground& BackgroundRenderer() const { return *_colorBackgroundRenderer; }
    StickerBookBackground& OutlineRenderer() const { return *_outlineBackgroundRenderer; }
    /// The white frame round the picture, in the world's x and y.
    Rect FrameBounds() const;
    SpriteRatio GetSpriteRatio() const { return _spriteRatio; }

    /// Placed stickers finished, and the rest empty and numbered.
    void ShowStickingState();
    /// The merged stickers, and with `showMore` the others too.
    void ShowStickingStateAllComplete(bool showMore);
    /// Every slot finished, or every slot empty.
    void ShowShowingState(bool isCompleted);
    void ShowNextChapter();
    void OnStickerPlacedAB(int stickerIndex);
    /// Pops the premium slots in, one by one; only the first call does anything.
    void ActivationAdditionalStickers();
    Routine ShowColoredBackground(bool animate);

    /// The event book's sweep: hides all; reveals the slots from the left as progress runs to 1; restores the
    /// backdrops.
    void PreEventState();
    void ShowStickersEventAnimation(float progress);
    void ShowEventAnimation();

    /// Sizes a sliced sprite to frame another. When it cannot, it logs why and leaves the size alone.
    static void MatchToSpriteBounds(SpriteRenderer& target, const SpriteRenderer& reference);
    /// Throws std::invalid_argument when the source range is empty.
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);

private:
    void CreateBackdrops(const LevelPicture& picture);
    Slots CreatePictures(CoreContainer& core, const std::vector<LevelSticker>& stickers);
    bool IsPlaced(int index) const;
    int ChapterLastIndex() const;
    int LastShownIndex() const;
    void SetupStickerPicture(StickerPicture& slot, bool placed);
    void ResumeAdditionalStickers();
    Routine ShowAdditionalStickers();

    bool InBatchMode() const;
    void BuildOverlapBlockersGraph();
    bool AreBlockersSatisfied(int index) const;
    void StartBatches();
    void RefillActiveWindow();

    Ref<StickerBookContainerBase> _stickerBookContainer;
    Ref<LevelSceneParametres> _levelSceneParametres;
    SpriteRatio _spriteRatio{};
    bool _enableAllStickersEvent = false;
    Slots _stickerPictures;
    Slots _additionalPictures;
    bool _additionalShown = false;
    Ref<SceneNode> _backdrops;
    Ref<StickerBookBackground> _outlineBackgroundRenderer;
    Ref<SpriteRenderer> _frame;
    Ref<StickerBookBackground> _colorBackgroundRenderer;

    std::vector<std::vector<int>> _blockersByIndex;
    std::set<int> _activeBatch;
    /// The slots that the event sweep has yet to reveal, and their extent.
    Slots _unswept;
    float _minX = 0;
    float _maxX = 0;
};

} // namespace game
