/*
 * Fills the sticking panel with a tile for each slot still to be placed, opens it and keeps its
 * count. SetupStickers creates the tiles at scale 0, and ShowStickerBookUI then starts
 * RevealTiles, which brings them up one after another. A scrolling panel keeps its tiles active,
 * while a fixed one shows only the first TilesInView waiting ones and lets StickerPlaced bring in
 * the next. Init must come first, because it sets the book and whether the panel scrolls.
 */
#include "game/stickerbook/sticking/StickingPanelUI.h"

#include <numeric>

#include "engine/motion/ClipPlayer.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/SmoothHorizontalLayout.h"
#include "game/core/roots/CoreContainer.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/boosters/StickingHintController.h"
#include "game/stickerbook/tutorial/StickerBookTutorial.h"

namespace game {
namespace {

constexpr std::size_t AnimatedTiles = 6;
constexpr Color Gilding = Color::Hex(0xffe9a8);

} // namespace

void StickingPanelUI::Init(CoreContainer& core, StickerBookContainerBase& book) {
    _stickerBookContainer = book;
    _buttonPlay->OnClick.Subscribe(book, &StickerBookContainerBase::CompletedCloseStickerBook);
    _stickingHintController->Init(core, *this);
    // Read once here, so completing the first level changes nothing until the next Init.
    _teaches = core.GameManager->LevelsProvider->CompletedUniqLevelsCount() == 0;
    _stickersScrollbar->Horizontal = book.Setup().EnableScrollStickers;
    _stickersScrollbar->Thumb->Node().Parent()->SetActive(book.Setup().EnableScrollStickers);
}

void StickingPanelUI::SetupStickers(const Slots& stickerPictures, int lastId) {
    // lastId is included: 4 gives the indices 0 to 4, and -1 gives none. An id past the end is cut
    // to the number of slots.
    std::vector<int> indices(std::clamp<std::ptrdiff_t>(std::ptrdiff_t{lastId} + 1, 0, std::ssize(stickerPictures)));
    std::iota(indices.begin(), indices.end(), 0);
    SetupStickers(stickerPictures, indices);
}

void StickingPanelUI::SetupStickers(const Slots& stickerPictures, const std::vector<int>& completedStickers) {
    // RevealTiles walks the list that is about to be cleared, so it has to stop first.
    _reveal.Stop();
    _stickerHolder->DestroyChildren();
    _placedStickersUI.clear();
    // Counts the ids that get no tile too: with 10 ids of which 4 are recorded, 6 tiles are made
    // and the total stays 10.
    _maxStickers = static_cast<int>(completedStickers.size());
    for (const int index : completedStickers) {
        if (index < 0 || index >= std::ssize(stickerPictures) || Book().IsRecorded(index))
            continue;
        auto& tile = Ui(*_stickerHolder).Place<PlacedStickerUI>();
        tile.Setup(*stickerPictures[index], Book(), *_stickersScrollbar);
        tile.Node().SetLocalScale(0);
        _placedStickersUI.push_back(tile);
    }
    // Comes before the snap, so the layout settles with the tiles that do not fit already
    // inactive.
    ShowWhatFits();
    _stickerHolder->Get<SmoothHorizontalLayout>().SnapNow();
    _stickersScrollbar->SetNormalizedPosition(0, 0);
    UpdateCountPlacedStickers();
}

void StickingPanelUI::ShowStickerBookUI(bool isGold) {
    Node().SetActive(true);
    // A book that only shows its picture gets the play button, and neither tiles nor hints nor
    // tutorial.
    if (Book().IsShowing()) {
        _stickersPanel->SetActive(false);
        return OpenButtonPlay();
    }
    OpenStickersPanel(isGold);
    _stickingHintController->OnPanelOpened();
    if (_teaches)
        _stickerBookTutorial->StartTutorial(*this);
    _reveal = StartRoutine(RevealTiles());
}

void StickingPanelUI::OpenStickersPanel(bool isGold) {
    _goldIcon->SetActive(isGold);
    _backgroundImage->SetColor(isGold ? Gilding : Color::White());
    _headerImage->SetSprite(Sprite::Named(isGold ? "ui/button-yellow" : "ui/button-purple"));
    _placedStickerText->SetStyle(Theme::OnColor(Theme::BodyText, isGold ? Theme::Yellow.Lip : Theme::Purple.Lip));
    _buttonPlay->Node().SetActive(false);
    _stickersPanel->SetActive(true);
    _stickersPanelAnimation->Play("StickingPanelAnimationOpen");
    _opened = true;
}

void StickingPanelUI::CloseStickersPanel() {
    // Plays once for each opening, and not at all if the panel was never opened.
    if (std::exchange(_opened, false))
        _stickersPanelAnimation->Play("StickingPanelAnimationClose");
}

void StickingPanelUI::OpenButtonPlay() const {
    _buttonPlay->Node().SetActive(true);
}

Routine StickingPanelUI::RevealTiles() {
    co_await Seconds(0.15f);
    for (std::size_t i = 0; i < _placedStickersUI.size(); ++i) {
        // Tiles held back are passed over without a pause. Of eight active tiles the first six
        // play their clip, and the last two go straight to full size.
        if (!_placedStickersUI[i]->Node().IsActiveSelf())
            continue;
        if (i < AnimatedTiles)
            _placedStickersUI[i]->ShowAnimated();
        else
            _placedStickersUI[i]->Node().SetLocalScale(1);
        co_await Seconds(0.1f);
    }
}

void StickingPanelUI::UpdateCountPlacedStickers() const {
    _placedStickerText->SetText(fmt::format("PLACED {0}/{1}", Book().CountPlacedStickers(), _maxStickers));
}

void StickingPanelUI::StickerPlaced() {
    _stickingHintController->DisableTutorForHintButton();
    ShowWhatFits();
}

void StickingPanelUI::ShowWhatFits() {
    if (_stickersScrollbar->Horizontal)
        return;
    std::size_t shown = 0;
    for (const Ref<PlacedStickerUI>& tile : _placedStickersUI) {
        if (!tile->IsWaiting())
            continue;
        // Only waiting tiles are counted, so if there were room for 4 and tile 0 were placed,
        // tiles 1 to 4 would show.
        const bool fits = shown++ < TilesInView;
        if (fits && !tile->Node().IsActiveSelf()) {
            // One that comes in as room frees up.
            tile->Node().SetActive(true);
            // The tile still has the scale 0 it was created with, and the reveal skipped it while
            // it was inactive.
            tile->ShowAnimated();
        } else if (!fits) {
            tile->Node().SetActive(false);
        }
    }
}
void StickingPanelUI::Exit() const {
    // Only the hint is ended here; the tiles stay until the next SetupStickers.
    _stickingHintController->Exit();
}

Ref<PlacedStickerUI> StickingPanelUI::FirstWaiting() const {
    // Follows the order of setup, and may return a tile that is held back. The result is null once
    // all are placed.
    const auto tile =
        std::ranges::find_if(_placedStickersUI, [](const Ref<PlacedStickerUI>& each) { return each->IsWaiting(); });
    return tile == _placedStickersUI.end() ? nullptr : *tile;
}

} // namespace game
