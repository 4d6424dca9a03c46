#pragma once

#include "engine/base/TypeName.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/common/kit/Element.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game::kit {

/// What a text says: fixed words, a label field to fill, or `{"first words", field}`.
struct Words {
    Words() = default;
    Words(const char* text) : Text(text) {}
    Words(std::string text, Slot<Label> field = {}) : Text(std::move(text)), Field(field) {}
    Words(Ref<Label>& field) : Field(field) {}

    std::string Text;
    Slot<Label> Field;
};

/// What an image shows: a sprite or its name, an image field to fill, or `{"icons/gem", field}`.
struct Art {
    Art() = default;
    Art(const char* name) : Shown(Sprite::Named(name)) {}
    Art(std::string_view name, Slot<Image> field = {}) : Shown(Sprite::Named(name)), Field(field) {}
    Art(const std::string& name) : Shown(Sprite::Named(name)) {}
    Art(Sprite sprite, Slot<Image> field = {}) : Shown(std::move(sprite)), Field(field) {}
    Art(Ref<Image>& field) : Field(field) {}

    Sprite Shown;
    Slot<Image> Field;
};

} // namespace game::kit

namespace game {

/// Hangs a `T` on the node and lays it out by `LayOut(T&, Ui)`.
template <class T>
T& Dress(SceneNode& node);

/// The template of a behaviour that has a layout.
template <class T>
Template<T> TemplateOf() {
    return {TypeName(typeid(T)), &Dress<T>};
}

/// A node to build UI on. What it builds is laid out before the call returns.
class Ui {
public:
    Ui(SceneNode& node) : _node(node) {}

    SceneNode& Node() const { return _node; }

    /// Builds an element as the node's last child.
    SceneNode& Add(const kit::Element& element) const;
    /// Makes the node itself the element, as the root of a template does.
    void Become(const kit::Element& element) const;

    /// Adds a child with a `T` on it, laid out by `LayOut(T&, Ui)`.
    template <class T>
    T& Place() const {
        return TemplateOf<T>().Instantiate(_node);
    }

    /// Makes the node a whole popup: it covers its parent, dims it, holds a Window, and takes every touch on it, as a
    /// window does.
    void Dialog(kit::Words title, kit::Slot<Button> close, kit::Element body) const;
    void Dialog(kit::Words title, kit::Element body) const;
    /// The same around anything else.
    void Modal(kit::Element content) const;

private:
    SceneNode& _node;
};

template <class T>
T& Dress(SceneNode& node) {
    RectOf(node);
    T& behaviour = node.Add<T>();
    LayOut(behaviour, Ui(node));
    return behaviour;
}

} // namespace game
