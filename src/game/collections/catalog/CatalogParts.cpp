/*
 * Drives the catalog's pieces: the buttons that open sets, the hint bubble that lists a reward's
 * resources, and the set view's header with its bar, chests and claim button. SetButton and
 * CatalogTopPanel redraw when the controller raises OnSetUpdated. In the header, SetupSet binds
 * unclaimed rewards to chests and starts the bar's tween, whose steps pass through ShowProgress to
 * open the chests reached and update the claim button. When the bar stops, the first open chest is
 * selected and the hint panel is placed under it. Init has to come first, since it supplies the
 * controller.
 */
#include "game/collections/catalog/CatalogParts.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/collections/CollectionController.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Theme.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

constexpr float Tolerance = 0.0001f;
// Shared by the tween that enlarges an open chest and by SelectReward, which places the hint for
// the grown size.
constexpr float ChestGrowth = 1.5f;
constexpr float ChestSeconds = 0.5f;
constexpr Color LockedIcon{0.76f, 0.76f, 0.76f, 1};
constexpr float ClaimFadeSeconds = 0.15f;
constexpr float MinFillSeconds = 0.15f;
constexpr float MaxFillSeconds = 1.25f;
/// How far the tip of a hint's tail lies beyond the edge of its bubble.
constexpr float TailReach = 34;
/// The tail keeps this far from the bubble's sides, clear of its rounded corners.
constexpr float TailInset = 60;
/// Between a chest and the tip of the tail that points at it.
constexpr float ChestGap = 4;

// A set without stickers gives 0 instead of a division by zero, and a count above the total is
// held at 1: 3 of 12 gives 0.25, 13 of 12 gives 1.
float Fraction(int part, int whole) {
    return whole < 1 ? 0.0f : std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
}

} // namespace

// The set button.

void SetButton::Init(CoreContainer& core, const CollectionSetData& set, CatalogView& catalog) {
    // Only the address is kept, so the set must outlive the button.
    _set = &set;
    _controller = core.GameManager->CollectionController;
    _catalog = catalog;
    _icon->SetSprite(set.Background);
    _iconTop->SetSprite(set.Icon);
    _name->SetText(set.Name);
    // Both animations measure from this place, so the content must stand at rest when Init runs.
    _mainContentVisiblePos = _mainContent->LocalPosition();
    // CatalogView::Init reuses its buttons and calls this again, so the old handlers go first;
    // otherwise one click could open the set twice.
    _customButton->OnClick.Unsubscribe(*this);
    _customButton->OnClick.Subscribe(*this, &SetButton::OpenSet);
    _controller->OnSetUpdated.Unsubscribe(*this);
    _controller->OnSetUpdated.Subscribe(*this, &SetButton::UpdateData);
    UpdateData();
    _ribbon->SetColor(set.Color);
}

void SetButton::UpdateData() {
    const int owned = _controller->GetProgressForSet(*_set);
    const int size = static_cast<int>(_set->Stickers.size());
    const float progress = Fraction(owned, size);
    _progress->SetNormalizedValue(progress);
    _progressFillImage->Node().SetActive(progress > 0);
    // 9 of 9 reads "completed" and 3 of 9 reads "3\9". An empty set has a fraction of 0, so it
    // reads "0\0" and does not count as complete.
    _progressText->SetText(progress >= 1 ? "completed" : fmt::format("{0}\\{1}", owned, size));
    const int fresh = _controller->GetNewCountForSet(*_set);
    _newPanel->SetActive(fresh > 0);
    if (fresh > 0)
        _newCount->SetText(std::to_string(fresh));
    _progressFillImage->SetSprite(progress >= 1 ? _completeSprite : _defaultSprite);
}

void SetButton::OpenSet() {
    _controller->OpenSet(*_set);
    _catalog->OpenSetView(*_set);
}

// Puts the content _moveOffsetY above its resting place with name and progress invisible, then
// brings all three in together.
void SetButton::PlayShowAnimation() {
    _animation.Kill();
    _mainContent->SetLocalPosition(_mainContentVisiblePos + Vec3(0, _moveOffsetY, 0));
    _nameGroup->SetAlpha(0);
    _progressGroup->SetAlpha(0);
    _animation = Sequence(*this)
                     .Append(Tween::LocalMove(*_mainContent, _mainContentVisiblePos, _moveDuration).Ease(_moveEase))
                     .Join(Tween::Fade(*_nameGroup, 1.0f, _fadeDuration))
                     .Join(Tween::Fade(*_progressGroup, 1.0f, _fadeDuration));
}

// Starts from whatever position and alpha the content has now, so it can cut into a show halfway
// without a jump.
void SetButton::PlayHideAnimation() {
    _animation.Kill();
    _animation =
        Sequence(*this)
            .Append(Tween::LocalMove(*_mainContent, _mainContentVisiblePos + Vec3(0, _moveOffsetY, 0), _moveDuration)
                        .Ease(_moveEase))
            .Join(Tween::Fade(*_nameGroup, 0.0f, _fadeDuration))
            .Join(Tween::Fade(*_progressGroup, 0.0f, _fadeDuration));
}

// Changes only the alpha. CatalogView::ShowRoutine picks buttons by IsActiveSelf, so switching the
// node off here would drop this one from its loop.
void SetButton::SetActiveGroup(bool active) {
    _globalGroup->SetAlpha(active ? 1.0f : 0.0f);
}

void SetButton::SetInteractable(bool interactable) {
    _globalGroup->Interactable = interactable;
    _customButton->SetInteractable(interactable);
}

// The hint panel.

void HintItemView::Init(Sprite sprite, int count) {
    _icon->SetSprite(std::move(sprite));
    _count->SetText(std::to_string(count));
}

// A null reward gives an empty bubble. The views are hidden first because the panel is reused, and
// a shorter reward would leave old entries showing.
void HintPanel::Init(CoreContainer& core, const SetReward* reward) {
    for (const Ref<HintItemView>& view : _hintItemViews)
        view->Node().SetActive(false);
    const int entries = reward ? static_cast<int>(reward->CompleteReward.size()) : 0;
    ApplyGridConstraint(entries);
    ApplyWidthByRewardCount(entries);
    const IconAssetsService& icons = *core.GameManager->IconAssetsService;
    for (int i = 0; i < entries && i < static_cast<int>(_hintItemViews.size()); ++i) {
        const ItemResourceData& entry = reward->CompleteReward[static_cast<size_t>(i)];
        _hintItemViews[static_cast<size_t>(i)]->Node().SetActive(true);
        _hintItemViews[static_cast<size_t>(i)]->Init(icons.GetSpriteByType(entry.ItemResourceType), entry.Count);
    }
}

void HintPanel::ApplyGridConstraint(int entries) {
    if (auto* grid = _grid->Find<GridLayout>())
        grid->Columns = GetConstraintCount(entries);
}

// Fits the bubble to its columns. With the default sizes, four entries take two columns and give 2
// * 28 + 2 * 150 + 12 = 368, while five take three and give 530.
void HintPanel::ApplyWidthByRewardCount(int entries) {
    const int columns = std::min(GetConstraintCount(entries), entries);
    // Zero entries need their own case: columns - 1 would be -1 and take a spacing off the
    // padding.
    const float width = entries == 0 ? 2 * _padding
                                     : 2 * _padding + _cellWidth * static_cast<float>(columns) +
                                           _spacing * static_cast<float>(columns - 1);
    RectOf(Node()).SetSize({width, RectOf(Node()).Size().y});
}

void HintPanel::PointUpAt(Vec2 tip, Rect room) {
    RebuildLayout(Node());
    const Vec2 size = RectOf(Node()).Size();
    const float half = size.x / 2;
    // Centres the panel under the tip, then pushes it back into the room. A width of 368, a room
    // from -500 to 500 and a tip at 420 give x = 316. A room narrower than the panel would cross
    // the bounds, which std::clamp does not allow, so there the panel is just centred.
    const float x = room.Width() >= size.x ? std::clamp(tip.x, room.Min.x + half, room.Max.x - half) : room.Center().x;
    const float z = Node().LocalPosition().z;
    // The panel is pinned by its top edge, so its node is there.
    Node().SetLocalPosition({x, tip.y - TailReach, z});
    // The tail makes up for the shift: in that example 420 - 316 = 104, within the limit of 184 -
    // 60 = 124. The max with 0 keeps the bounds in order when the panel is narrower than 120.
    const float tailX = std::clamp(tip.x - x, -std::max(half - TailInset, 0.0f), std::max(half - TailInset, 0.0f));
    RectTransform& tail = RectOf(*_tail);
    tail.SetAnchors(Anchor::Top, Anchor::Top).SetAnchoredPosition({tailX, TailReach - tail.Height() / 2});
    _tail->SetLocalAngle(180);
}

// A chest.

void SetPanelRewardView::Init(const SetReward& reward, int buttonIndex, int index, Sprite sprite) {
    // Chests are reused from set to set, so this puts back the locked look that Claimable changes.
    // The reward is kept by address and must outlive its use here.
    Reward = &reward;
    ButtonIndex = buttonIndex;
    Index = index;
    _icon->SetSprite(std::move(sprite));
    _icon->Looks.Outline = true;
    _icon->Looks.OutlineColor = Color::White();
    _view->SetLocalScale(1);
    _rays->SetLocalScale(0.0f);
    _rays->SetActive(false);
    _lock->SetActive(true);
    _icon->SetColor(LockedIcon);
    IsClaimable = false;
}

// Each call starts the rays from zero again, so it should run once per setup.
// UpdateRewardsClaimable sees to that with _rewardClaimableState, as it runs at every step of the
// bar.
void SetPanelRewardView::Claimable() {
    Tween::Scale(*_view, ChestGrowth, ChestSeconds).Ease(Ease::OutBack);
    _rays->SetActive(true);
    _rays->SetLocalScale(0.0f);
    Tween::Scale(*_rays, 1.0f, ChestSeconds).Ease(Ease::OutBack);
    _lock->SetActive(false);
    _icon->SetColor(Color::White());
    _icon->Looks.OutlineColor = _outlineColor;
    IsClaimable = true;
}

// The set view's header.

void CatalogTopPanel::Init(CoreContainer& core, CollectionController& controller) {
    _container = core;
    _collection = controller;
    _collection->OnSetUpdated.Unsubscribe(*this);
    _collection->OnSetUpdated.Subscribe(*this, &CatalogTopPanel::UpdateSet);
    CacheClaimRefs();
}

void CatalogTopPanel::CacheClaimRefs() {
    if (!_claimButton)
        return;
    const Vec3 scale = _claimButton->Node().LocalScale();
    // ApplyClaimButtonState hides the button at scale zero, and a later call can find it that way.
    // Taking zero as the base would leave the button nothing to grow to.
    if (scale != Vec3(0))
        _claimBaseScale = scale;
    ApplyClaimButtonState(false, true);
}

// Leaves the claim button hidden, so the panel has to be enabled before SetupSet decides whether
// to bring it out.
void CatalogTopPanel::OnEnable() {
    CacheClaimRefs();
}

void CatalogTopPanel::OnDisable() {
    _progressTween.Kill();
    _claimTween.Kill();
}

void CatalogTopPanel::UpdateSet() {
    if (_currentSetData && Node().IsActiveInHierarchy())
        SetupSet(*_currentSetData);
}

// Rebuilds the header for a set, or refreshes the one already shown. The order counts: the old
// tween stops before the bar is read, the chests are bound before any can open, and the new tween
// starts last.
void CatalogTopPanel::SetupSet(const CollectionSetData& set) {
    _currentSetData = &set;
    _progressTween.Kill();
    ApplyClaimButtonState(false, true);
    _currentTotalStickers = static_cast<int>(set.Stickers.size());
    const float target = Fraction(_collection->GetProgressForSetOnlySticked(set), _currentTotalStickers);
    // If the bar stands at 0.8 from another set and this one needs 0.3, it restarts at 0; if this
    // one needs 0.9, it fills on from 0.8.
    if (target < _progress->NormalizedValue() - Tolerance)
        _progress->SetNormalizedValue(0);
    UpdateProgressText(_progress->NormalizedValue(), _currentTotalStickers);

    for (const Ref<SetPanelRewardView>& chest : _rewards)
        chest->Node().SetActive(false);
    // These lists and _rewards share one index, the chest's slot. With rewards 0, 1 and 2 and
    // reward 0 claimed, slots 0 and 1 hold rewards 1 and 2, and _activeRewardIndexes is {1, 2}.
    _activeRewardsData.clear();
    _activeRewardIndexes.clear();
    const SetSetup* setup = _collection->GetSetRewards(set.SetID);
    const OrderedSet<int>& claimed = _collection->GetSetProperties(set.SetID);
    size_t next = 0;
    for (size_t i = 0; setup && i < setup->Rewards.size() && next < _rewards.size(); ++i) {
        if (claimed.Contains(static_cast<int>(i)))
            continue;
        const Ref<SetPanelRewardView>& chest = _rewards[next];
        // Judged by place in the setup, not by slot, so the last reward keeps its own art however
        // many before it are claimed.
        const bool last = i + 1 == setup->Rewards.size();
        chest->Init(setup->Rewards[i], static_cast<int>(next), static_cast<int>(i),
                    last ? _lastChestSprite : _defaultChestSprite);
        chest->Button->OnClick.Unsubscribe(*this);
        const int chestIndex = static_cast<int>(next);
        chest->Button->OnClick.Subscribe(*this, [this, chestIndex] { SelectReward(chestIndex); });
        chest->Node().SetActive(true);
        // Points into the setup's own vector, which must stay unchanged while these chests are in
        // use.
        _activeRewardsData.push_back(&setup->Rewards[i]);
        _activeRewardIndexes.push_back(static_cast<int>(i));
        ++next;
    }
    _activeRewardCount = static_cast<int>(next);
    _rewardClaimableState.assign(_rewards.size(), false);
    _layout.Stop();
    if (Node().IsActiveInHierarchy())
        _layout = StartRoutine(LayoutRewardsByProgress());
    UpdateRewardsClaimable(_progress->NormalizedValue());
    RefreshClaimButtonAvailability(true);
    AnimateProgressTo(target);
}

// Turns the bar's fraction back into a count. Rounding matters, because a product a hair under 3
// would otherwise be cut to 2.
void CatalogTopPanel::UpdateProgressText(float progress01, int totalStickers) {
    const int count =
        totalStickers <= 0
            ? 0
            : std::clamp(static_cast<int>(std::nearbyint(static_cast<double>(totalStickers) * progress01)), 0,
                         totalStickers);
    _progressText->SetText(fmt::format("{0}/{1}", count, totalStickers));
}

Routine CatalogTopPanel::LayoutRewardsByProgress() {
    // The strip may not have its final width in the frame that shows the header, so it is measured
    // a frame later.
    co_await NextFrame();
    const Rect strip = _rewardsParent->LocalRect();
    for (size_t k = 0; k < static_cast<size_t>(_activeRewardCount); ++k) {
        SceneNode& chest = _rewards[k]->Node();
        const float half = RectOf(chest).Size().x / 2;
        // Keeps whole chests inside the strip. On a strip from -400 to 400 with chests 100 wide, a
        // threshold of 0 lands at -350, 0.5 at 0 and 1 at 350.
        const float x = Lerp(strip.Min.x + half, strip.Max.x - half, Clamp01(_activeRewardsData[k]->Progress));
        const Vec3 at = chest.LocalPosition();
        chest.SetLocalPosition({x, at.y, at.z});
    }
}

void CatalogTopPanel::ShowProgress(float value) {
    UpdateProgressText(value, _currentTotalStickers);
    // The chests come first: the button's state is worked out from the IsClaimable flags set here.
    UpdateRewardsClaimable(value);
    RefreshClaimButtonAvailability(false);
}

void CatalogTopPanel::AnimateProgressTo(float target) {
    const float from = _progress->NormalizedValue();
    // Longer jumps take longer: by default, going from 0.2 to 0.6 takes 0.25 + 0.75 * 0.4 = 0.55
    // seconds.
    const float seconds =
        std::clamp(_fillBaseDuration + _fillDeltaDuration * std::abs(target - from), MinFillSeconds, MaxFillSeconds);
    _progressTween = Tween::Value<float>(*this, from, target, seconds,
                                         [this](float value) {
                                             _progress->SetNormalizedValue(value);
                                             ShowProgress(value);
                                         })
                         .Ease(_fillEase)
                         .OnComplete({*this, [this, target] {
                                          ShowProgress(target);
                                          AutoSelectFirstClaimable();
                                      }});
}

void CatalogTopPanel::UpdateRewardsClaimable(float progress01) {
    for (size_t k = 0; k < static_cast<size_t>(_activeRewardCount); ++k) {
        // A chest opens once per setup. The tolerance lets a threshold written as 0.3334 open at
        // one third.
        if (!_rewardClaimableState[k] && _rewards[k]->Node().IsActiveSelf() &&
            _activeRewardsData[k]->Progress <= progress01 + Tolerance) {
            _rewards[k]->Claimable();
            _rewardClaimableState[k] = true;
        }
    }
}

void CatalogTopPanel::RefreshClaimButtonAvailability(bool immediateHide) {
    bool any = false;
    for (size_t k = 0; k < static_cast<size_t>(_activeRewardCount); ++k)
        any = any || (_rewards[k]->Node().IsActiveSelf() && _rewards[k]->IsClaimable);
    ApplyClaimButtonState(any, immediateHide);
}

void CatalogTopPanel::ApplyClaimButtonState(bool show, bool immediateHide) {
    // ShowProgress asks for the same state step after step, and without this check each request
    // would restart the button's entrance. Passing immediateHide forces the state through; the
    // hiding itself is instant either way.
    if (show == _claimVisible && !immediateHide)
        return;
    _claimVisible = show;
    if (!_claimButton)
        return;
    _claimTween.Kill();
    if (_claimHint)
        _claimHint->Node().SetActive(show);
    SceneNode& button = _claimButton->Node();
    if (show) {
        _claimButton->SetInteractable(true);
        button.SetActive(true).SetLocalScale(0.0f);
        _claimButtonGroup->SetAlpha(0);
        _claimTween = Tween::Scale(button, _claimBaseScale, _claimShowDuration).Ease(_claimShowEase);
        Tween::Fade(*_claimButtonGroup, 1.0f, ClaimFadeSeconds);
        return;
    }
    _claimButton->SetInteractable(false);
    button.SetActive(false).SetLocalScale(0.0f);
    _claimButtonGroup->SetAlpha(0);
}

void CatalogTopPanel::AutoSelectFirstClaimable() {
    for (size_t k = 0; k < static_cast<size_t>(_activeRewardCount); ++k)
        if (_rewards[k]->Node().IsActiveSelf() && _rewards[k]->IsClaimable)
            return SelectReward(static_cast<int>(k));
}

void CatalogTopPanel::SelectReward(int chest) {
    if (chest < 0 || chest >= _activeRewardCount || !_rewards[static_cast<size_t>(chest)]->Node().IsActiveSelf())
        return;
    const SetPanelRewardView& view = *_rewards[static_cast<size_t>(chest)];
    _hintPanel->Init(*_container, _activeRewardsData[static_cast<size_t>(chest)]);
    _hintPanel->Node().SetActive(true);
    // The tail reaches the chest as it will be once it has grown, and the panel keeps inside the screen.
    const SceneNode& space = *_hintPanel->Node().Parent();
    const RectTransform& chestView = RectOf(*view._view);
    // With a view 120 high, a closed chest gives 60 + 4 = 64 below its centre and an open one 60 *
    // 1.5 + 4 = 94.
    const float reach = chestView.Height() / 2 * (view.IsClaimable ? ChestGrowth : 1.0f) + ChestGap;
    const Vec2 tip = Vec2(space.ToLocal(chestView.WorldPoint(Anchor::Center))) - Vec2(0, reach);
    const RectTransform& screen = RectOf(_hintPanel->Node().FindInParents<Canvas>()->Node());
    // The screen's corners are brought into the space of the panel's parent, where PointUpAt
    // works, so that tip and room can be compared.
    const Vec2 low = space.ToLocal(screen.WorldPoint(Anchor::BottomLeft));
    const Vec2 high = space.ToLocal(screen.WorldPoint(Anchor::TopRight));
    _hintPanel->PointUpAt(tip, {low + Vec2(Theme::ScreenMargin, 0), high - Vec2(Theme::ScreenMargin, 0)});
}

// The indices are places in the set's setup, not slots, hence the lookup. With slots 0 and 1
// holding rewards 1 and 2, a claim of {1} hides slot 0.
void CatalogTopPanel::ClaimRewards(const std::set<int>& indices) {
    for (size_t k = 0; k < static_cast<size_t>(_activeRewardCount); ++k)
        if (indices.contains(_activeRewardIndexes[k]))
            _rewards[k]->Node().SetActive(false);
    RefreshClaimButtonAvailability(false);
}

void CatalogTopPanel::HideHintPanel() {
    _hintPanel->Node().SetActive(false);
}

} // namespace game
