/*
 * Fills one chapter marker and turns it to its finished look. Show passes the icon, secrecy and
 * label on to the LevelCardImage, while Complete works on the marker's own disc and tick.
 */
#include "game/board/cards/ChapterItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/cards/LevelCardImage.h"
#include "game/common/kit/Kit.h"

namespace game {

void ChapterItem::Show(const Sprite& icon, int number, bool upcoming) const {
    _icon->Image->SetSprite(icon);
    _icon->Node().SetActive(static_cast<bool>(icon));
    _icon->SetActiveChapterVisual(upcoming);
    _icon->Text->SetText(fmt::format("Chapter {}", number));
}

void ChapterItem::Complete() const {
    // Show does not undo this, so a finished marker stays green when shown again.
    _completedCheck->SetActive(true);
    _image->SetColor(Theme::Green.Face);
}

void LayOut(ChapterItem& item, Ui ui) {
    using namespace kit;
    // The inner disc is inset by 8 on each side, which leaves a face of 96 inside a rim that keeps
    // its colour when Complete tints the face.
    constexpr float Disc = 112;
    ui.Become(
        Stack(Picture("ui/circle").Size(Disc).With(Picture({"ui/circle", item._image}).Stretch(8).Tint(Theme::Paper)),
              Part<LevelCardImage>(item._icon).At(Anchor::Center),
              Picture("ui/round-green")
                  .Size(52)
                  .At(Anchor::TopRight, {8, 8})
                  .With(Picture("ui/tick").Stretch({11, 8, 11, 14}))
                  .Hidden()
                  .Add<Entrance>()
                  .Bind(item._completedCheck))
            .Size(Disc));
}

} // namespace game
