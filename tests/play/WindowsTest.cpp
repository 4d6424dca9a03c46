#include <gtest/gtest.h>

#include "drive/Staging.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/common/kit/Theme.h"
#include "game/farm/tutorial/FarmTutorialPopup.h"

namespace game {
namespace {

constexpr float Once = 1 - Theme::Dimmer.A;
constexpr float Tolerance = 0.002f;

/// How much of the screen that is drawn now each dimmer hides, if anything.
std::vector<float> Dimmings() {
    std::vector<float> drawn;
    for (const Ref<Image>& image : Stage::Get().SceneRoot().FindAllInChildren<Image>()) {
        const std::string& name = image->Node().Name();
        if ((name != "Dimmer" && name != "Dimming") || !image->Node().IsActiveInHierarchy())
            continue;
        float alpha = image->GetColor().A;
        for (const SceneNode* node = &image->Node(); node; node = node->Parent())
            if (const auto* group = node->Find<CanvasGroup>(); group && group->IsEnabled())
                alpha *= group->Alpha();
        if (alpha > 0)
            drawn.push_back(alpha);
    }
    return drawn;
}

/// How much of the screen behind the windows shows through all of them: 1 for none.
float ShowsThrough() {
    float through = 1;
    for (const float alpha : Dimmings())
        through *= 1 - alpha;
    return through;
}

class Windows : public testing::Test {
protected:
    ~Windows() override { EXPECT_EQ(Player.Errors(), 0); }

    /// Runs frames for that long, and fails at the first in which the screen behind the windows lightens.
    void NeverLightens(double seconds, const char* while_) {
        float before = ShowsThrough();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Player.RunFrames();
            const float now = ShowsThrough();
            ASSERT_LE(now, before + Tolerance) << while_ << ", frame " << frame;
            before = now;
        }
    }

    drive::Driver Player{{}};
};

TEST_F(Windows, HoweverManyAreOpenTheScreenIsDimmedOnceAndFadesOutAfterTheLast) {
    drive::RelaunchWithWindowsToExplain(Player, 40);
    NeverLightens(4, "Windows opening one over another");
    ASSERT_GE(Player.See().Windows.size(), 4u);
    EXPECT_NEAR(ShowsThrough(), Once, Tolerance);
    EXPECT_EQ(Dimmings().size(), 1u);

    // Each window that closes leaves the one below it on the same dimmed screen. A queued offer may open as another
    // closes, and the farm's first window leads on to a dimmer round the farm button, which a tap there would leave.
    for (int closed = 0; Player.See().Button("Close"); ++closed) {
        ASSERT_LT(closed, 10);
        Player.Press("Close");
        EXPECT_NEAR(ShowsThrough(), Once, Tolerance) << Player.See().Windows.back();
        NeverLightens(0.5, "The top window closed");
        EXPECT_NEAR(ShowsThrough(), Once, Tolerance) << Player.See().Windows.back();
        EXPECT_EQ(Dimmings().size(), 1u);
    }
    ASSERT_EQ(Player.See().Windows, std::vector<std::string>{"FirstFarmClickTutorialController"});
    Stage::Get().SceneRoot().FindInChildren<FirstFarmClickTutorialController>()->Close();
    Player.RunFrames();
    EXPECT_LT(ShowsThrough(), 1 - Tolerance) << "The dimming fades out";
    Player.Wait(0.3);
    EXPECT_EQ(ShowsThrough(), 1);
}

} // namespace
} // namespace game
