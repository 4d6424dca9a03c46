#include "host/native/NativeViews.h"

#include "engine/base/Numeric.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/common/kit/Kit.h"
#include "game/common/notices/DropNotice.h"

namespace host {

using namespace game;
using namespace game::kit;

namespace {

/// Above all that the game and the SDK layer show, with the drop notice between the two.
constexpr int InPlayOrder = 29999;
constexpr int CardOrder = 30001;

SceneNode& NewOverlay(std::string name, int order) {
    SceneNode& node = Scenes::NewNode(std::move(name));
    Scenes::KeepAcrossLoads(node);
    Canvas::Overlay(node, order);
    return node;
}

float TopInset() {
    return Screen::Height() - Screen::SafeArea().Max.y;
}

} // namespace

// The card is a face as a window's is: it takes every touch on it, and whatever lies beneath it, a hand or a button,
// is neither seen nor reached while it shows.
AdCard& AdCard::Open(AdKind kind) {
    SceneNode& node = NewOverlay("AdCard", CardOrder);
    CatchTouches(node);
    auto& card = node.Add<AdCard>();
    card.LayOut(kind);
    if (card._close)
        card._close->OnClick.Subscribe(card, [&card] { card.OnSkipped.Raise(); });
    return card;
}

void AdCard::LayOut(AdKind kind) {
    const bool rewarded = kind == AdKind::Rewarded;
    const Ui ui(Node());
    ui.Add(Wash(Theme::Ink).Solid());
    ui.Add(Wallpaper(Theme::Purple.Face, Theme::Purple.Lip));
    ui.Add(Paper()
               .Width(Theme::DialogWidth)
               .With(Body(rewarded ? "Rewarded video" : "Ad break", Theme::TitleText), Showcase("icons/video"),
                     Body("This card stands in for an ad."), ProgressBar(_progress).FillWidth(),
                     Caption({" ", _countdown})));
    if (rewarded)
        ui.Add(CloseButton(_close).Name("CloseAd").Pin(Anchor::TopRight, -Vec2(0, TopInset()) - Theme::ScreenMargin));
}

void AdCard::ShowProgress(double secondsLeft, double seconds) {
    _progress->SetValue(static_cast<float>(1 - secondsLeft / seconds));
    _countdown->SetText(
        fmt::format("{} in {}", _close ? "Your reward comes" : "Back to the game", CeilToInt(secondsLeft)));
}

Ref<SceneNode> ShowInPlayTile(Vec2 centre, Vec2 size) {
    SceneNode& tile = NewOverlay("InPlayTile", InPlayOrder);
    tile.Add<CanvasGroup>().BlocksTouches = false;
    const float iconSize = std::min(size.x, size.y) * 0.5f;
    Ui(tile).Add(Card(Theme::Yellow)
                     .Size(size.x, size.y)
                     .Pin(Anchor::TopLeft, {centre.x - size.x / 2, -(centre.y - size.y / 2)})
                     .Align(Anchor::Center)
                     .With(Icon("icons/video", iconSize), Heading("Ad", Theme::CaptionText)));
    return tile;
}

void ShowNotice(std::string title, std::string text) {
    ShowDropNotice(std::move(title), std::move(text));
}

} // namespace host
