/*
 * Resizes a list of objects at random and switches pictures between two sprites, both on request
 * from the panel's buttons. Init also runs the picture test once, so that the sprites match their
 * flags before the first tap.
 */
#include "game/devtools/TestViewsPanel.h"

#include "engine/base/Random.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace game {

void DebugRandomizer::Randomize() {
    // The bounds may stand in either order: {1.4, 0.6} also gives sizes from 0.6 to 1.4.
    const float low = std::min(_scaleRandom.x, _scaleRandom.y);
    const float high = std::max(_scaleRandom.x, _scaleRandom.y);
    for (const Ref<SceneNode>& node : _transforms)
        if (node)
            node->SetLocalScale(Vec3(Chance().Range(low, high)));
}

void TestShaders::Test() {
    for (const TestShaderProp& prop : Props)
        if (prop.Renderer)
            prop.Renderer->SetSprite(prop.Colored ? Colored : Outline);
}

void TestShaders::Swap() {
    for (TestShaderProp& prop : Props)
        prop.Colored = !prop.Colored;
    Test();
}

void TestViewsPanel::Init(CoreContainer&) {
    InitOverlayWindow();
    _swapButton->OnClick.Subscribe(*this, [this] { TestShaders->Swap(); });
    _randomizeButton->OnClick.Subscribe(*this, [this] { DebugRandomizer->Randomize(); });
    TestShaders->Test();
}

} // namespace game
