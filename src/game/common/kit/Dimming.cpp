#include "game/common/kit/Dimming.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Canvas.h"
#include "game/common/kit/Kit.h"

namespace game::kit {
namespace {

/// As long as a window takes to pop in, or half of it, so that the dimming is there before the window.
constexpr float FadeSeconds = Theme::PopSeconds / 2;
/// How much of what lies behind it a dimmer in full hides.
constexpr float Depth = Theme::Dimmer.A;

CanvasGroup& GroupOf(const Component& component) {
    return component.Node().Get<CanvasGroup>();
}

void Show(const Component& component, float shown) {
    CanvasGroup& group = GroupOf(component);
    if (group.Alpha() != shown)
        group.SetAlpha(shown);
}

/// Where a node is drawn: the place of its canvas in the order of drawing, then its place in that canvas's tree.
std::vector<int> DrawingPlace(const SceneNode& node) {
    const auto* canvas = node.FindInParents<Canvas>();
    std::vector<int> place;
    for (const SceneNode* at = &node; at && canvas && at != &canvas->Node(); at = at->Parent())
        place.push_back(at->SiblingIndex());
    int drawn = -1;
    const auto sorted = DrawOrder::Get().Sorted();
    for (std::size_t i = 0; canvas && i < sorted.size(); ++i)
        if (sorted[i].Item == canvas)
            drawn = static_cast<int>(i);
    place.push_back(drawn);
    std::ranges::reverse(place);
    return place;
}

} // namespace

struct Dimmings {
    /// The dimmers that are shown, from the back to the front once sorted.
    std::vector<Ref<Dimming>> Shown;
    bool Unsorted = false;
    Ref<Dimming> Top;
    /// The dimmer after whose node the afterglow lies.
    Ref<Dimming> GlowsFor;
    /// How far the screen behind every window is dimmed, 0 to 1.
    float Level = 0;
    std::int64_t SettledAt = -1;
    Ref<SceneNode> Afterglow;

    void Settle();
    void Sort();
    void TakeOver(Dimming& top);
    void SpreadOver(float step);
    void LieAfter(const SceneNode& host);
    void Glow(const Dimming& last);
    void FadeOut(float step);
};

void Dimmings::Settle() {
    if (std::exchange(SettledAt, Time::Frame()) == Time::Frame())
        return;
    std::erase_if(Shown, [](const Ref<Dimming>& dimming) { return !dimming; });
    const float step = Time::UnscaledDelta() / FadeSeconds;
    if (Shown.empty())
        return FadeOut(step);
    if (Unsorted)
        Sort();
    if (Top != Shown.back())
        TakeOver(*Shown.back());
    if (GlowsFor != Top) {
        GlowsFor = Top;
        if (const SceneNode* host = Top->Node().Parent())
            LieAfter(*host);
    }
    SpreadOver(step);
}

void Dimmings::Sort() {
    Unsorted = false;
    std::vector<std::pair<std::vector<int>, Ref<Dimming>>> placed;
    for (const Ref<Dimming>& dimming : Shown)
        placed.emplace_back(DrawingPlace(dimming->Node()), dimming);
    std::ranges::stable_sort(placed, {}, [](const auto& entry) -> const std::vector<int>& { return entry.first; });
    for (std::size_t i = 0; i < placed.size(); ++i)
        Shown[i] = placed[i].second;
}

// A window that opens over a dimmed screen rises from nothing while the dimmer below it gives way. One that comes to
// the top because the window over it has gone is on a dimmed screen already, and takes all of the dimming at once.
void Dimmings::TakeOver(Dimming& top) {
    const bool over = Top && std::ranges::find(Shown, Top) != Shown.end();
    if (!over)
        top._rise = 1;
    Top = top;
}

// The screen behind all the windows stays dimmed by Level whatever the rise of the top dimmer: the one below it makes
// up what the top one does not yet hide, and every other draws nothing.
void Dimmings::SpreadOver(float step) {
    if (Afterglow && Afterglow->IsActiveSelf())
        Afterglow->SetActive(false);
    Level = std::min(1.0f, Level + step);
    Dimming& top = *Shown.back();
    top._rise = std::min(1.0f, top._rise + step);
    const float topShown = Level * top._rise;
    const float below = 1 - (1 - Depth * Level) / (1 - Depth * topShown);
    for (std::size_t i = 0; i < Shown.size(); ++i) {
        const std::size_t fromTop = Shown.size() - 1 - i;
        Show(*Shown[i], fromTop == 0 ? topShown : fromTop == 1 ? std::max(0.0f, below / Depth) : 0.0f);
    }
}

// The afterglow waits, hidden, just after the node that holds the top dimmer, so that it is in place the moment that
// node is hidden: the dimming then fades from where the window was, beneath whatever was open above it.
void Dimmings::LieAfter(const SceneNode& host) {
    SceneNode* parent = host.Parent();
    if (!parent)
        return;
    if (!Afterglow)
        Afterglow = Ui(*parent).Add(Wash(Theme::Dimmer)
                                        .Name("Dimming")
                                        .Stretch(DimmerOverhang)
                                        .Hidden()
                                        .PassesTouches()
                                        .Add<DimmingAfterglow>());
    if (Afterglow->Parent() != parent)
        Afterglow->SetParent(*parent, Keep::Local);
    Afterglow->SetSiblingIndex(host.SiblingIndex() + 1);
}

void Dimmings::Glow(const Dimming& last) {
    const SceneNode* host = last.Node().Parent();
    const float shown = GroupOf(last).Alpha();
    const bool hidden =
        host && host->IsAlive() && !host->IsActiveSelf() && host->Parent() && host->Parent()->IsActiveInHierarchy();
    if (!hidden || !Afterglow || Afterglow->Parent() != host->Parent() || shown <= 0) {
        Level = 0;
        return;
    }
    Level = shown;
    Show(Afterglow->Get<DimmingAfterglow>(), shown);
    Afterglow->SetActive(true);
}

void Dimmings::FadeOut(float step) {
    if (!Afterglow || !Afterglow->IsActiveSelf())
        return;
    Level = std::max(0.0f, Level - step);
    Show(Afterglow->Get<DimmingAfterglow>(), Level);
    if (Level == 0)
        Afterglow->SetActive(false);
}

void Dimming::OnEnable() {
    Dimmings& all = Global<Dimmings>();
    std::erase_if(all.Shown, [](const Ref<Dimming>& dimming) { return !dimming; });
    if (all.Shown.empty() && !(all.Afterglow && all.Afterglow->IsActiveSelf()))
        all.Level = 0;
    all.Shown.push_back(*this);
    all.Unsorted = true;
    // Until the late updates have found its place it draws nothing, which is right wherever it turns out to be.
    _rise = 0;
    Show(*this, 0);
}

void Dimming::OnDisable() {
    Dimmings& all = Global<Dimmings>();
    std::erase_if(all.Shown, [this](const Ref<Dimming>& dimming) { return !dimming || &*dimming == this; });
    if (all.Top != this)
        return;
    all.Top = nullptr;
    if (all.Shown.empty())
        return all.Glow(*this);
    // A window may close after the late updates, and the screen must not lighten for the frame that is drawn then.
    if (!all.Unsorted) {
        all.TakeOver(*all.Shown.back());
        Show(*all.Shown.back(), all.Level);
    }
}

void Dimming::LateUpdate() {
    Global<Dimmings>().Settle();
}

float Dimming::Shown() const {
    return GroupOf(*this).Alpha();
}

void DimmingAfterglow::LateUpdate() {
    Global<Dimmings>().Settle();
}

} // namespace game::kit
