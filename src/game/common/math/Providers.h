#pragma once

#include <functional>

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

/// A value that is looked up when it is read: fixed, computed, or taken from a node. One whose node is gone keeps
/// giving the last value that was read.
template <class T>
class Provider {
public:
    Provider(T fixed) : _last(fixed) {}
    explicit Provider(std::function<T()> getter) : _getter(std::move(getter)) {}

protected:
    template <class Read>
    Provider(SceneNode& node, Read read)
        : _node(node), _getter([&node, read] { return T(std::invoke(read, node)); }), _last(_getter()) {}

    T Value() const {
        if (_getter && (_node || !_node.IsSet()))
            _last = _getter();
        return _last;
    }

private:
    Ref<SceneNode> _node;
    std::function<T()> _getter;
    mutable T _last{};
};

class PositionProvider : public Provider<Vec3> {
public:
    using Provider::Provider;
    PositionProvider() : Provider(Vec3()) {}
    PositionProvider(SceneNode& node, Vec3 offset = {})
        : Provider(node, [offset](const SceneNode& at) { return at.Position() + offset; }) {}
    PositionProvider(const PositionProvider& other, Vec3 offset)
        : Provider([other, offset] { return other.Position() + offset; }) {}

    Vec3 Position() const { return Value(); }
};

class RotationProvider : public Provider<Quat> {
public:
    using Provider::Provider;
    RotationProvider() : Provider(Quat()) {}
    RotationProvider(SceneNode& node) : Provider(node, &SceneNode::Rotation) {}

    Quat Rotation() const { return Value(); }
};

class ScaleProvider : public Provider<Vec3> {
public:
    using Provider::Provider;
    ScaleProvider() : Provider(Vec3(1)) {}
    /// The local scale, or with `lossyScale` that in the world.
    ScaleProvider(SceneNode& node, bool lossyScale = false)
        : Provider(node, lossyScale ? &SceneNode::WorldScale : &SceneNode::LocalScale) {}

    Vec3 Scale() const { return Value(); }
};

/// SimpleStatic takes the node's placement as it is now, and SimpleDynamic follows it.
struct PositionRotationProvider : PositionProvider, RotationProvider {
    static PositionRotationProvider SimpleStatic(const SceneNode& node) { return {node.Position(), node.Rotation()}; }
    static PositionRotationProvider SimpleDynamic(SceneNode& node) { return {node, node}; }
};

struct TransformProvider {
    static TransformProvider SimpleStatic(SceneNode& node, bool lossyScale) {
        return {PositionRotationProvider::SimpleStatic(node), ScaleProvider(node, lossyScale).Scale()};
    }
    static TransformProvider SimpleDynamic(SceneNode& node, bool lossyScale) {
        return {PositionRotationProvider::SimpleDynamic(node), {node, lossyScale}};
    }

    Vec3 Position() const { return Pose.Position(); }
    Quat Rotation() const { return Pose.Rotation(); }
    Vec3 Scale() const { return Size.Scale(); }

    PositionRotationProvider Pose;
    ScaleProvider Size;
};

struct PathProvider {
    TransformProvider From;
    TransformProvider To;
};

/// A position as a scene gives it: beside a node, or fixed when there is none.
struct SerializedPositionProvider {
    bool TransformMode() const { return static_cast<bool>(Transform); }
    PositionProvider AsModel() const {
        return Transform ? PositionProvider(*Transform, Offset) : PositionProvider(Position);
    }

    Ref<SceneNode> Transform;
    Vec3 Offset;
    Vec3 Position;
};

} // namespace game
