#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Takes over the drawing of the sprites below its node, so that what the finger carries passes over the HUD.
class CarriedOverlay final : public Drawable {
public:
    explicit CarriedOverlay(Ref<Camera> camera) : _camera(camera) {}

    bool IsOverlay() const override { return true; }
    void OnCreate() override;
    void Draw(DrawList& list) override;

private:
    Ref<Camera> _camera;
    std::vector<Ref<SpriteRenderer>> _renderers;
};

} // namespace game
