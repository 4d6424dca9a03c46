#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawList;
class SortingGroup;

/// Something with a place in the order of drawing: by layer, then order, then far to near, then by age.
class Sortable : public Component {
public:
    Sortable();
    Sortable(const Sortable& other);

    int SortingLayer = 0;
    int SortingOrder = 0;

    /// Goes after everything else of its layer and order, as if it had just been made.
    void ComeForward();

private:
    friend class DrawOrder;

    std::uint64_t _birth;
    /// What DrawOrder last found as its group, and at which of its versions; 0 is none.
    const SortingGroup* _group = nullptr;
    std::uint64_t _groupFoundAt = 0;
};

/// A component that is drawn while it is active and enabled. One that overrides OnEnable or OnDisable calls these too.
class Drawable : public Sortable {
public:
    /// Adds its shapes, in world space. It must leave the scene as it is.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is drawn after all cameras, and its world is the screen in logical pixels.
    virtual bool IsOverlay() const { return false; }
    /// The one camera that draws it, whatever its node's layer; null leaves that to the cameras' masks.
    virtual const Camera* OnlyCamera() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;
};

/// Makes the drawables on and below its node sort among themselves, and as one thing against all others.
class SortingGroup final : public Sortable {
public:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SortingGroup>(*this); }
};

} // namespace engine
