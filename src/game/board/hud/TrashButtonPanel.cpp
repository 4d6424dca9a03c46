/*
 * Builds the bin button with its particle burst and its shake clip, and plays both together when a
 * sticker is thrown away. The same build serves any width, with the icon sized to fit.
 */
#include "game/board/hud/TrashButtonPanel.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/ParticleGraphic.h"
#include "game/common/kit/Kit.h"

namespace game {
namespace {

ParticleSettings Scraps() {
    ParticleSettings scraps;
    scraps.Sprites = {Sprite::Named("fx/confetti"), Sprite::Named("fx/puff")};
    scraps.Colors = {Color::White(), Theme::PaperEdge, Theme::Grey.Face};
    scraps.Bursts = {{.Min = 14}};
    scraps.Direction = {50, 130};
    scraps.Speed = {500, 1000};
    scraps.Lifetime = {0.45f, 0.7f};
    scraps.Size = {24, 46};
    scraps.Spin = {-360, 360};
    // A scrap shot straight up at 1000 turns after about 0.42 seconds, less than the shortest
    // lifetime, so even the fastest ones are seen to fall.
    scraps.Gravity = {0, -2400};
    return scraps;
}

} // namespace

TrashButtonPanel& TrashButtonPanel::Build(Ui ui, float width) {
    using namespace kit;
    auto& panel = ui.Node().Add<TrashButtonPanel>();
    Ref<SceneNode> bin;
    Element face = Picture("ui/well").With(Icon("icons/trash", width - 12).Bind(bin));
    ui.Become(
        Stack(Pressable(panel.TrashButton, face).Name("Trash").Stretch(), Element("Scraps").Do([&](SceneNode& node) {
            panel._trashParticles = node.Add<ParticleGraphic>(Scraps());
        }))
            .Size(width, 336)
            .Add<ClipPlayer>(panel._animation));
    // Has to follow Become, which fills in both the clip player and the bin node. Scale and angle
    // end at the values they start from, so the bin comes to rest as it was.
    panel._animation->Add("ThrowAway", 0.45f)
        .Scale(bin, {{0, 1}, {0.1f, 1.3f, Ease::OutQuad}, {0.45f, 1, Ease::OutBounce}})
        .Angle(bin, {{0, 0}, {0.1f, -14}, {0.22f, 11}, {0.34f, -5}, {0.45f, 0}});
    return panel;
}

void TrashButtonPanel::PlayTrashAnimation() const {
    _trashParticles->Effect.Play();
    _animation->Play();
}

} // namespace game
