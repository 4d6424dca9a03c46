/*
 * Turns Elements into nodes of the stage. Add and Become settle pending layouts inside the same
 * build, so callers can read final sizes at once.
 */
#include "engine/scene/Stage.h"
#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

SceneNode& Ui::Add(const Element& element) const {
    SceneNode* added = nullptr;
    Stage::Get().Build([&] {
        added = &element.BuildUnder(_node);
        RebuildPendingLayouts();
    });
    return *added;
}

void Ui::Become(const Element& element) const {
    Stage::Get().Build([&] {
        element.BuildOn(_node);
        RebuildPendingLayouts();
    });
}

void Ui::Dialog(Words title, Slot<Button> close, Element body) const {
    Modal(Window(std::move(title), close, std::move(body)));
}

void Ui::Dialog(Words title, Element body) const {
    Modal(Window(std::move(title), std::move(body)));
}

void Ui::Modal(Element content) const {
    // The dimmer comes first, so the content lies over it and stays bright.
    Become(Stack(Dimmer(), std::move(content)).Stretch().TakesTouchesOnFace());
}

} // namespace game
