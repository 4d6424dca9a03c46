/*
 * Builds the test window from a row of two pictures and a row of icons, and puts the two test
 * components on those rows. Both rows collect their nodes in local lists, which go to the
 * components once the dialog is built.
 */
#include "game/common/kit/Kit.h"
#include "game/devtools/TestViewsPanel.h"

namespace game {

using namespace kit;

namespace {

constexpr const char* TestDrawing = "board/key";
constexpr int RandomizedCount = 4;

} // namespace

void LayOut(TestViewsPanel& panel, Ui ui) {
    std::vector<Ref<Image>> looks;
    std::vector<Ref<SceneNode>> sized;
    Element looksRow = Row(Picture(TestDrawing).Size(220).Bind(looks), Picture(TestDrawing).Size(220).Bind(looks))
                           .Gap(Theme::Gap)
                           .Add<TestShaders>(panel.TestShaders);
    Element sizesRow = Row().Gap(Theme::Gap).Add<DebugRandomizer>(panel.DebugRandomizer);
    for (int i = 0; i < RandomizedCount; ++i)
        sizesRow.With(Icon("icons/gem", 120).Bind(sized));
    ui.Dialog("Test views", panel.CloseButtons,
              Column(Caption("The same drawing in colour and as line art"), Well().Align(Anchor::Center).With(looksRow),
                     PlainButton(panel._swapButton, "Swap looks", Theme::Blue),
                     Caption("Random sizes, to see how a row copes"),
                     Well().Align(Anchor::Center).Height(220).With(sizesRow),
                     PlainButton(panel._randomizeButton, "Randomize", Theme::Green)));
    panel.TestShaders->Colored = Sprite::Named(TestDrawing);
    panel.TestShaders->Outline = Sprite::Named(std::string(TestDrawing) + ".line");
    // The flags start opposite, so the two looks stand side by side, and a swap turns {true,
    // false} into {false, true}, which keeps them different.
    panel.TestShaders->Props = {{looks.at(0), true}, {looks.at(1), false}};
    panel.DebugRandomizer->_transforms = sized;
}

} // namespace game
