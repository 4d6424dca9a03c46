/*
 * Handles one slot of the picture, from its empty look with a number to its finished look. Init
 * places the slot, builds the sticker's visual and, on levels that fill with colour, adds a patch
 * mask at zero scale. Both ways of finishing a slot end in Complete, which marks it, hides the
 * number and grows the patch.
 */
#include "game/stickerbook/picture/StickerPicture.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/board/visuals/RegularStickerVisual.h"
#include "game/common/kit/Theme.h"
#include "game/core/logging/Logger.h"
#include "game/sdk/YebKit.h"
#include "game/stickerbook/book/BookOrder.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"

namespace game {
namespace {

constexpr const char* MaskSprites[] = {"book/patch-1", "book/patch-2", "book/patch-3"};
constexpr float MaskSize = 0.55f;

} // namespace

void StickerIndexPanel::SetIndex(int index, Vec3 position, std::optional<float> fontSize) {
    // Reuses text that is already there, so a repeated call changes the number instead of stacking
    // a second one.
    auto& text = Node().SetPosition(position).FindOrAdd<WorldText>();
    // Without a font size, the text keeps the size it already has, while the rest of the style is
    // replaced.
    text.Style = {.Size = fontSize.value_or(text.Style.Size),
                  .Weight = FontWeight::Bold,
                  .Color = Theme::Ink,
                  .OutlineColor = Color::White(),
                  .OutlineWidth = 0.12f};
    text.SetText(std::to_string(index)).SortingOrder = BookOrder::Numbers;
}

RegularStickerVisual& StickerPicture::CreateVisual(SceneNode& parent, const LevelSticker& art) {
    SceneNode& node = parent.AddChild("Visual").SetLocalScale(art.Scale).SetLocalAngle(art.Rotation);
    auto& renderer = node.AddChild("Art").Add<SpriteRenderer>(art.Bare, art.Order);
    renderer.FlipX = art.Flip;
    auto& visual = node.Add<RegularStickerVisual>(art.Bare, art.Line);
    visual.MainRenderer = renderer.Node().Add<CustomSpriteRenderer>(renderer);
    return visual;
}

void StickerPicture::Init(CoreContainer& core, StickerBookContainerBase& book, const LevelSticker& art,
                          Random generator, bool isChapterLevel) {
    _art = art;
    Index = art.Index;
    _stickerBookContainer = book;
    // The slot itself moves to the sticker's position, so the visual can stay at its origin.
    _stickerVisual = CreateVisual(Node().SetLocalPosition(art.Position), art);
    _stickerVisual->Init(core);
    if (isChapterLevel)
        AddMask(generator);
}

void StickerPicture::AddMask(Random generator) {
    _mask = Node().AddChild("Mask").SetLocalScale(0);
    // The upper bound is exclusive, so three shapes give an index from 0 to 2.
    const char* shape = MaskSprites[generator.Range(0, static_cast<int>(std::size(MaskSprites)))];
    // The range is tied to the ChapterColor order, so the patch uncovers the coloured copy of the
    // picture there.
    _mask->Add<SpriteMask>(Sprite::Named(shape)).Range = {0, BookOrder::ChapterColor - 1, BookOrder::ChapterColor};
}

void StickerPicture::SetStartVisual() const {
    // Changes just the visual; IsCompleted, the number and the patch stay as they are.
    _stickerVisual->SetBookStickerVisual(_stickerBookContainer->Setup().EnableBlackVisualStickers ? 1 : 0);
}

void StickerPicture::SetFinishedVisual() {
    // The argument's type picks the overload: a material goes to the Look version, and false to
    // the plain one without an outline.
    if (YebKit::gameConfig().enable_3d_sticker_material != 0)
        SetCompletedVisual(_stickerBookContainer->StickerFinalPictureMaterial);
    else
        SetCompletedVisual(false);
}

void StickerPicture::SetCompletedVisual(bool isOutline) {
    _stickerVisual->SetBookCompletedVisual(isOutline);
    Complete();
    if (IndexPanel)
        Logger::Warning("sticker index panels is False");
}

void StickerPicture::SetCompletedVisual(const Look& newMaterial) {
    _stickerVisual->GetCustomSpriteRenderer().SetMaterialAndSdf(newMaterial, _stickerVisual->GetLastSDFSpritePair());
    Complete();
}

void StickerPicture::Complete() {
    IsCompleted = true;
    if (IndexPanel)
        IndexPanel->Node().SetActive(false);
    // The patch grows with the sticker: at an art scale of 2 it ends at 0.55 * 2 = 1.1.
    if (_mask)
        Tween::Scale(_mask, MaskSize * _art.Scale, 0.4f);
}

void StickerPicture::SetHintVisual(bool state) const {
    _stickerVisual->SetHintVisual(state);
}
void StickerPicture::PlayCompletedFeedback() const {
    _stickerVisual->PlayMergeFeedback();
}

} // namespace game
