/*
 * Fills the pooled entries of the level list and keeps them in step with content that may arrive
 * late. SetContext does the whole filling; while the level is missing it subscribes to the wrap,
 * whose event runs SetContext again for the same entry. ShowPicture then builds the miniature, or
 * gives its stickers back when there is no level.
 */
#include "game/board/menu/MenuPictureLevelPanel.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "game/board/levels/Level.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/core/save/LevelProperties.h"
#include "game/sdk/YebKit.h"

namespace game {

float MenuPictureLevelPanel::Size() const {
    return RectOf(*this).Height();
}

void MenuPictureLevelPanel::Initialize(ObjectPool<MenuPictureLevelPanel, MenuPictureLevelPanelContext>&,
                                       const MenuPictureLevelPanelContext& context) {
    _context = context;
    // The click reads the entry of that moment, so one subscription serves whichever level the
    // panel shows later.
    _plate.Button->OnClick.Subscribe(*this, [this] { _context.MenuPanelUI->ButtonLevelShowPicture(*_entry.Wrap); });
}

void MenuPictureLevelPanel::SetContext(const LevelContext& entry) {
    _entry = entry;
    LevelWrap& wrap = *_entry.Wrap;
    // Dropping the old subscription first keeps a repeated call from listening twice, and ends the
    // listening once the level is there.
    wrap.Unsubscribe(*this);
    _level = wrap.GetLevel();
    if (!_level)
        wrap.Subscribe(*this);

    const LevelProperties* record = wrap.Properties;
    // A missing level or record counts as locked, which is what lets UpdatePanel use both without
    // checking.
    const bool locked = !_level || !record || !record->IsLevelShowed;
    const bool completed = record && record->CompletedPicture;
    // A reused entry may have been stopped halfway through its entrance, so its scale is reset as
    // well.
    _plate.ShowAnimation->Stop();
    Node().SetLocalScale(1.0f).SetName(fmt::format("Level {}", wrap.Id.Id));
    _plate.Show(_level ? _level->LevelName : "DOWNLOADING..", locked, completed);
    // The index starts at 0, so index 4 reads "Level 5".
    _numberText->SetText(fmt::format("Level {}", _entry.Index + 1));
    _downloading->SetActive(!_level);
    _getMoreBubble->SetActive(false);
    _completedAdditionalBadge->SetActive(false);
    if (!locked)
        UpdatePanel(*record);
    ShowPicture(completed);
}

void MenuPictureLevelPanel::UpdatePanel(const LevelProperties& record) const {
    const int merged = static_cast<int>(record.CompletedStickers.size());
    const int total = _level->StickersCount();
    _plate.ShowProgress(merged, total);
    // Leaves the badge and the bubble hidden, as SetContext has just set them.
    if (YebKit::gameConfig().enable_premium_stickers != 1 || !_level->IsHaveAdditionalStickers())
        return;
    const bool allStuck = std::ssize(record.AdditionalStickerInPicture) >= _level->AdditionalStickersCount();
    _completedAdditionalBadge->SetActive(allStuck);
    // The offer waits for the ordinary stickers: with 20 of 20 merged and 0 of 5 additional ones
    // placed and not yet active, it reads "+5".
    _getMoreBubble->SetActive(!allStuck && merged >= total && !record.ActiveAdditionalStickers);
    _getMoreText->SetText(fmt::format("Get <color=#E923FF>+{}</color> stickers", _level->AdditionalStickersCount()));
}

void MenuPictureLevelPanel::ShowPicture(bool completed) {
    if (!_level) {
        _plate.ShowPicture({}, {}, 0);
        return CatalogueStickersBuilder::Return(_stickers);
    }
    const LevelPicture& picture = _level->StickerBookPicture;
    // The frame uses the same factor as the sticker positions, so the two line up: a square
    // picture of 12 by 12 becomes 420 by 420.
    _plate.ShowPicture(completed ? picture.SmallColor : picture.SmallOutline,
                       picture.Size * _context.Builder->MultipliersOf(picture.Ratio).PositionMul, _entry.Index);
    _context.Builder->Build(*_stickersParent, *_level, _entry.Wrap->Properties, _stickers, completed);
}

void MenuPictureLevelPanel::ReturnToPool() {
    // Needs the wrap, so it comes before the entry is cleared. The level is dropped before
    // ShowPicture, which then returns the stickers.
    _entry.Wrap->Unsubscribe(*this);
    _entry = {};
    _level = nullptr;
    ShowPicture(false);
    ReturnToPoolPredeclared();
}

void MenuPictureLevelPanel::PlayShowPanelAnimation() const {
    _plate.ShowAnimation->Play();
}

// Content may have come while another tab hid it.
void MenuPictureLevelPanel::OnEnable() {
    // Hiding the list can cut an entrance short and leave the entry small.
    Node().SetLocalScale(1.0f);
    if (_entry.Wrap && !_level)
        SetContext(_entry);
}

void MenuPictureLevelPanel::OnDisable() {
    if (_entry.Wrap)
        _entry.Wrap->Unsubscribe(*this);
}

void CatalogueScroll::Init(MenuPictureLevelPanelContext context) {
    _context = context;
    PoolableScroll::Init(context);
}

void CatalogueScroll::OnShowed() {
    SetContext(&*_context.MenuPanelUI);
}

} // namespace game
