#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace engine {
class Image;
}

namespace game {

/// Gives each of its objects a random size between two bounds, to see how a layout copes.
class DebugRandomizer final : public Component {
public:
    void Randomize();

    /// The smallest and the largest scale.
    Vec2 _scaleRandom{0.6f, 1.4f};
    std::vector<Ref<SceneNode>> _transforms;
};

/// One picture of the look test, in colour or as line art.
struct TestShaderProp {
    Ref<engine::Image> Renderer;
    bool Colored = false;
};

/// Shows one drawing in colour and as line art side by side, to check both looks of a sticker.
class TestShaders final : public Component {
public:
    void Test();
    /// Every picture changes look, then the test runs.
    void Swap();

    Sprite Colored;
    Sprite Outline;
    std::vector<TestShaderProp> Props;
};

/// The developer's test views: the look test and the random sizes.
class TestViewsPanel final : public OverlayWindow {
public:
    void Init(CoreContainer& core);

    Ref<game::TestShaders> TestShaders;
    Ref<game::DebugRandomizer> DebugRandomizer;

private:
    friend void LayOut(TestViewsPanel& panel, Ui ui);

    Ref<Button> _swapButton;
    Ref<Button> _randomizeButton;
};

} // namespace game
