/*
 * Waits for level content before the game scene and shows how far it has come. The Preload routine
 * creates the persistent context if there is none, takes its preloader, awaits the preload and
 * loads the game scene. Meanwhile Update polls the preloader's snapshot and redraws the bar, the
 * text and the slow-connection notice. Update does nothing until the routine has set _preloader.
 */
#include "game/core/startup/PreloadScene.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/board/levels/LevelsPreloader.h"
#include "game/common/async/AsyncUtils.h"
#include "game/core/startup/SceneIndex.h"
#include "game/core/startup/TransitiveContextLinks.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

constexpr float SlowKBs = 100;

} // namespace

Routine PreloadScene::Preload() {
    View.ProgressBar->SetValue(0);
    View.ProgressText->SetText("");
    View.SupportButton->OnClick.Subscribe(*this, [] { YebKit::OpenSupportPage("PreloadScene"); });
    if (!TransitiveContextLinks::Instance())
        ContextPrefab.Instantiate().Init();
    _preloader = TransitiveContextLinks::Instance()->GetLevelsPreloader();

    Task<> preload =
        AsyncUtils::SafeRun(TransitiveContextLinks::Instance()->PreloadScene(), "PreloadScene", "PreloadScene");
    co_await preload;
    Scenes::Load(SceneIndex::Game);
}

void PreloadScene::Update() {
    if (!_preloader)
        return;
    const PreloadSnapshot now = _preloader->Progress.Snapshot();
    FollowWaiting(now.HasWork && (now.HasPersistentError || now.IsFrozen));
    // While no total is known the ratio stays 0, which also avoids a division by zero.
    const float ratio =
        now.TotalBytes > 0 ? static_cast<float>(now.DownloadedBytes) / static_cast<float>(now.TotalBytes) : 0;
    View.ProgressBar->SetValue(ratio);
    View.ProgressText->SetText(!now.HasWork ? ""
                                            : fmt::format("{}% ({}/{}){}", RoundToInt(ratio * 100),
                                                          FormatBytes(now.DownloadedBytes),
                                                          now.TotalBytes > 0 ? FormatBytes(now.TotalBytes) : "—",
                                                          _waitShown ? "  Waiting for connection…" : ""));
    // A frozen tracker reports a speed of 0, so the notice shows during a freeze too.
    View.ErrorImage->SetActive(now.HasWork && now.SpeedKBs < SlowKBs);
}

void PreloadScene::FollowWaiting(bool waiting) {
    // Each timer is zeroed while the other runs, so the text switches after 0.15 seconds without a
    // break: 0.1 seconds of waiting, one good frame and another 0.1 seconds do not show it.
    _waitOnTimer = waiting ? _waitOnTimer + Time::UnscaledDelta() : 0;
    _waitOffTimer = waiting ? 0 : _waitOffTimer + Time::UnscaledDelta();
    if (waiting ? _waitOnTimer >= _waitShowDelay : _waitOffTimer >= _waitHideDelay)
        _waitShown = waiting;
}

std::string PreloadScene::FormatBytes(std::int64_t bytes) {
    constexpr double Kilobyte = 1024;
    constexpr double Megabyte = Kilobyte * Kilobyte;
    // Negative counts become 0. Scaling before rounding sets the decimals, one for KB and two for
    // MB: 1536 bytes give 1.5 * 10 = 15, then 15 / 10 = "1.5 KB".
    const auto size = static_cast<double>(std::max<std::int64_t>(bytes, 0));
    if (size < Kilobyte)
        return fmt::format("{} B", size);
    if (size < Megabyte)
        return fmt::format("{} KB", std::round(size / Kilobyte * 10) / 10);
    return fmt::format("{} MB", std::round(size / Megabyte * 100) / 100);
}

} // namespace game
