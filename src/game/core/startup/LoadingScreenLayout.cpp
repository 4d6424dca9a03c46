/*
 * Builds the loading view as one nested tree and ties its parts to the LoadingScreen's references,
 * through which SceneLoader and PreloadScene then drive the bar and the text.
 */
#include "game/common/kit/Kit.h"
#include "game/core/startup/LoadingScreen.h"

namespace game {

using namespace kit;

void LayOut(LoadingScreen& screen, Ui ui) {
    // The lower parts are placed by their offset from the bottom: button 220, text 400, bar 480,
    // notice 620.
    ui.Add(
        Wallpaper(Theme::SkyTop, Theme::SkyBottom)
            .With(
                Stack(Rays(1100), Icon("ui/logo", 640)).At(Anchor::Center, {0, 300}),
                Heading("Stickleback", 160, Theme::Purple.Lip).At(Anchor::Center, {0, -110}),
                Notice("Slow connection").At(Anchor::Bottom, {0, 620}).Hidden().Bind(screen.ErrorImage),
                ProgressBar(screen.ProgressBar).Width(760).At(Anchor::Bottom, {0, 480}),
                Heading(screen.ProgressText, Theme::BodyText).Size(1000, 80).At(Anchor::Bottom, {0, 400}),
                PlainButton(screen.SupportButton, "Support", Theme::Blue).Size(340, 124).At(Anchor::Bottom, {0, 220})));
}

} // namespace game
