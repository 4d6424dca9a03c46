#include "game/common/notices/DropNotice.h"

#include "engine/base/Global.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

namespace {

/// Above all that the game and the SDK layer show.
constexpr int NoticeOrder = 30000;
constexpr float NoticeSeconds = 3.5f;

struct ShownNotice {
    Ref<SceneNode> Node;
};

Routine Expire(Ref<SceneNode> notice) {
    co_await RealSeconds(NoticeSeconds);
    notice->Destroy();
}

} // namespace

void ShowDropNotice(std::string title, std::string text) {
    Ref<SceneNode>& shown = Global<ShownNotice>().Node;
    if (shown)
        shown->Destroy();
    shown = Scenes::NewNode("DropNotice");
    Scenes::KeepAcrossLoads(*shown);
    Canvas::Overlay(*shown, NoticeOrder);
    shown->Add<CanvasGroup>().BlocksTouches = false;
    // Over the header it keeps clear of what a screen shows below it: the picture of a book that opens as the first
    // level is merged, and the hint at the picture's top.
    const float topInset = Screen::Height() - Screen::SafeArea().Max.y;
    Element paper = Paper()
                        .Width(Theme::DialogWidth)
                        .Pad({Theme::DialogPadding, Theme::Gap, Theme::DialogPadding, Theme::Gap + Theme::Lip})
                        .Gap(Theme::SmallGap)
                        .Pin(Anchor::Top, {0, -topInset - Theme::SmallGap});
    paper.Add<Entrance>().With(Body(title, Theme::ButtonText));
    if (!text.empty())
        paper.With(Caption(text));
    Ui(*shown).Add(std::move(paper));
    Start(shown, Expire(shown));
}

} // namespace game
