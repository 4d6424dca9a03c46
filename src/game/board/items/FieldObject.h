#pragma once

#include "engine/scene/SceneNode.h"
#include "game/board/items/ILogic.h"
#include "game/board/items/ItemType.h"
#include "game/core/save/PositionProperties.h"

namespace engine {
struct Contact;
class Rigidbody;
class SortingGroup;
} // namespace engine

namespace game {

class BaseObjectHolder;

/// What every board object has: its kind, its number in the registry, its body and its place in the pile's drawing.
class FieldObject final : public Component {
public:
    /// For templates: makes `node` an object that tumbles in the pile. Its collider goes on a child of the node.
    static FieldObject& AddLoose(SceneNode& node, game::ItemType type, Component& logic);

    /// Takes the node's body and sorting group, where it has them.
    FieldObject(game::ItemType type, Component& logic) : ItemType(type), _logic(logic) {}

    void Init(CoreContainer& core);
    void SetScale(float scale) { Node().SetLocalScale(scale); }

    ILogic* Logic() const { return dynamic_cast<ILogic*>(_logic.Get()); }
    /// Empty when the logic is something else.
    template <class T>
    Ref<T> LogicAs() const {
        return _logic.As<T>();
    }

    SceneNode* Parent() const { return Node().Parent(); }
    Vec3 Position() const { return Node().Position(); }
    /// Over the last frame.
    Vec3 DeltaPosition() const { return _deltaPosition; }
    /// Where it is, or, while it stays just where it was placed, the very numbers that placed it: turning an angle
    /// into a rotation and back is not exact, and a board that has not moved must save as it was read.
    PositionProperties GetPositionProperties() const;
    void SetPositionProperties(const PositionProperties& position);
    Ref<Rigidbody> Rigidbody2D() const { return _rigidbody2d; }

    /// Each hook must be on this object's node.
    void InitBounceFeedbackView(IBounceFeedback& view) { _bounceFeedbackView = &view; }
    void InitBreakStoneInteraction(IBreakStoneInteraction& interaction) { _breakStone = &interaction; }
    void BreakStoneInteraction(Vec3 position);

    void SetupSorting(int sorting);
    void ResetSorting() { SetupSorting(DefaultSorting); }

    /// For the registry that takes it, which it first makes the one before let go.
    void LinkFieldObjectHolder(BaseObjectHolder& holder);
    /// Also takes it out of its registry.
    void DestroyFieldObject() { Node().Destroy(); }

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    const game::ItemType ItemType;
    /// Given by the registry.
    int Index = 0;
    /// Whether it follows the configured sticker size.
    bool IsScalable = true;
    int DefaultSorting = 0;

private:
    struct Placement {
        PositionProperties Given;
        Vec3 Position;
        Quat Rotation;
    };

    void OnHit(const Contact& contact);

    std::optional<Placement> _placement;
    Ref<Component> _logic;
    Ref<Rigidbody> _rigidbody2d;
    Ref<SortingGroup> _sorting;
    Ref<BaseObjectHolder> _fieldObjectHolder;
    Vec3 _previousPosition;
    Vec3 _deltaPosition;
    IBounceFeedback* _bounceFeedbackView = nullptr;
    IBreakStoneInteraction* _breakStone = nullptr;
    double _lastCollisionTime = -999;
};

} // namespace game
