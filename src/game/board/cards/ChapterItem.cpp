#include "game/board/cards/ChapterItem.h"

#include "game/common/kit/Kit.h"

namespace game {

void ChapterItem::Complete() const {
    _completedCheck->SetActive(true);
    _image->SetColor(Theme::Green.Face);
}

void LayOut(ChapterItem& item, Ui ui) {
    using namespace kit;
    ui.Become(Picture("ui/circle")
                  .Size(88)
                  .With(Picture({"ui/circle", item._image}).Stretch(8).Tint(Theme::Grey.Face),
                        Picture("ui/tick").Stretch(20).Hidden().Add<Entrance>().Bind(item._completedCheck)));
}

} // namespace game
