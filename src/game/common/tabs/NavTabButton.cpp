/*
 * Builds a tab with three faces, available, locked and coming soon, and animates its selection.
 * Build fills the refs, Init then records the resting shape, and SetState afterwards picks the
 * face and starts ShowSelected when the selection changes.
 */
#include "game/common/tabs/NavTabButton.h"

#include "game/common/kit/Kit.h"

namespace game {

NavTabButton& NavTabButton::Build(Ui ui, const std::string& title, const std::string& icon) {
    using namespace kit;
    constexpr float IconSize = 132;
    // A lambda, because each of the three faces needs an emblem of its own.
    const auto emblem = [&] { return Icon(icon, IconSize).At(Anchor::Top, {0, -82}); };
    const auto unavailable = [&](Element mark) {
        return Stack(emblem().Set<Image>([](Image& image) { image.Looks.Saturation = 0; }), std::move(mark)).Stretch();
    };
    auto& tab = ui.Node().Add<NavTabButton>();
    Element content =
        Stack(Picture("ui/card-blue").Stretch().Add<CanvasGroup>(tab._selectedGroup), emblem().Bind(tab._contentRoot),
              unavailable(Icon("icons/lock", 72).At(Anchor::Top, {52, -116})).Bind(tab._lockRoot),
              unavailable(Tag("Soon").At(Anchor::Top, {0, -136})).Bind(tab._comingSoonRoot),
              Heading({title, tab._name}, Theme::BodyText, Theme::Blue.Lip).Height(60).Dock(Anchor::Bottom, {10, 26}))
            .Stretch()
            .Bind(tab._content);
    ui.Become(Pressable(tab.Button, Stack(content)).Name(title).Size(300, 176));
    // The locked and coming soon faces already carry a grey emblem.
    tab.Button->GreyWhenLocked = false;
    return tab;
}

void NavTabButton::Init(Action onClick) {
    // Has to be read while the tab is at rest and before ShowSelected, which measures the rise
    // from it.
    _contentOffsetMaxDefault = _content->OffsetMax();
    // Keeps a second Init from making one tap count twice.
    Button->OnClick.Clear();
    Button->OnClick.Subscribe(*this, onClick);
    ShowSelected(false, true);
}

void NavTabButton::SetState(bool selected, TabAvailability availability, bool instant) {
    // Exactly one of the three roots is on for any availability.
    _lockRoot->SetActive(availability == TabAvailability::Locked);
    _contentRoot->SetActive(availability == TabAvailability::Available);
    _comingSoonRoot->SetActive(availability == TabAvailability::ComingSoon);
    Button->SetInteractable(availability == TabAvailability::Available);
    // A refresh that changes nothing must not restart the animation; an instant one snaps into
    // place regardless.
    if (instant || selected != _selected)
        ShowSelected(selected, instant);
}

void NavTabButton::ShowSelected(bool selected, bool instant) {
    _selected = selected;
    const float shown = selected ? 1.0f : 0.0f;
    // Selecting lifts the top edge by 50 pixels, and deselecting returns it to the recorded
    // corner, so repeated changes do not add up.
    const Vec2 corner = _contentOffsetMaxDefault + Vec2(0, _expandUpPixels * shown);
    _selectSequence.Kill();
    _selectSequence = Sequence(*this)
                          .Join(Tween::Property(*_content, &RectTransform::OffsetMax, &RectTransform::SetOffsetMax,
                                                corner, _expandDuration)
                                    .Ease(Ease::OutBack))
                          .Join(Tween::Fade(*_selectedGroup, shown, _fadeDuration))
                          .Join(Tween::Fade(*_name, shown, _fadeDuration));
    // Jumps to the end values, so the instant path and the animated one finish in the same state.
    if (instant)
        _selectSequence.Complete();
}

} // namespace game
