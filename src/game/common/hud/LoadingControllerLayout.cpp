/*
 * Builds the curtain, a full-screen wallpaper with an emblem, and the two clips that
 * LoadingController plays by name.
 */
#include "engine/motion/ClipPlayer.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

void LayOut(LoadingController& curtain, Ui ui) {
    constexpr float Length = 0.3f;
    Ref<SceneNode> cover, emblem;
    Ref<CanvasGroup> veil;
    // It covers the game while a screen changes beneath it, as a window does, hands and all.
    ui.Become(Stack(Wallpaper(Theme::SkyTop, Theme::SkyBottom)
                        .Solid()
                        .Hidden()
                        .Add<CanvasGroup>(veil)
                        .TakesTouchesOnFace()
                        .Bind(cover)
                        .With(Icon("ui/logo", 420).Bind(emblem)))
                  .Stretch()
                  .Add<ClipPlayer>(curtain._animation));

    // The clips need the nodes bound by the layout above, so they are added after it. The veil is
    // opaque at 0.24 s, while the emblem grows until 0.3 s.
    curtain._animation->Add(LoadingController::StartFadeIn, Length)
        .Shown(cover, 0)
        .Fade(*veil, {{0, 0}, {Length * 0.8f, 1}})
        .Scale(emblem, {{0, 0.4f}, {Length, 1, Ease::OutBack}});
    // The veil holds for the first 0.06 s and is clear at 0.3 s, when the cover is hidden again.
    curtain._animation->Add(LoadingController::StartFadeOut, Length)
        .Shown(cover, 0, Length)
        .Fade(*veil, {{Length * 0.2f, 1}, {Length, 0}})
        .Scale(emblem, {{0, 1}, {Length, 1.35f, Ease::InQuad}});
}

} // namespace game
