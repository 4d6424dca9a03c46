#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/devtools/CreateItemsPanel.h"

namespace game {

using namespace kit;

void LayOut(CreateItemsPanel& panel, Ui ui) {
    std::vector<Element> items;
    for (const CreateItemsPanel::Entry& entry : CreateItemsPanel::Entries())
        items.push_back(Pressable(panel._buttons, Card(entry.IsBubble ? Theme::Blue : Theme::Yellow)
                                                      .Align(Anchor::Center)
                                                      .With(Icon(std::string(entry.Icon), 84),
                                                            Heading(std::string(entry.Label), Theme::SmallText)))
                            .Name(std::string(entry.Label)));
    // No dimmer: what it makes should be seen landing on the board.
    ui.Become(Stack(Window("Board items", panel.CloseButtons, Grid(4, {196, 180}).Gap(Theme::SmallGap).With(items),
                           Theme::DialogWidth + 80)
                        .Pin(Anchor::Top, {0, -200}))
                  .Stretch()
                  .Add<SafeArea>());
}

} // namespace game
