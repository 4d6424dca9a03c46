#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace game::kit {

/// Whatever the node and its children show takes the touches that land on it, so that nothing behind is reached.
void CatchTouches(SceneNode& node);

/// Where a layout leaves a reference for a behaviour: a Ref to set, a list of Refs to add to, or `{}` for nowhere.
template <class T>
class Slot {
public:
    Slot() = default;
    Slot(Ref<T>& field) : _one(&field) {}
    Slot(std::vector<Ref<T>>& list) : _many(&list) {}

    void Fill(T& found) const {
        if (_one)
            *_one = found;
        if (_many)
            _many->push_back(found);
    }

private:
    Ref<T>* _one = nullptr;
    std::vector<Ref<T>>* _many = nullptr;
};

/// The description of a piece of UI: a node, what hangs on it, and its children. Nothing exists until a Ui builds it,
/// which must be while the fields that it is to fill still exist.
///
/// In a Row, Column or Grid an element is placed by that layout. Anywhere else, and wherever it is given At, Pin or
/// Stretch, it is placed by its anchors, centred unless told otherwise. Without a size it hugs its contents.
class Element {
public:
    using Step = std::function<void(SceneNode&)>;

    explicit Element(std::string name = "Box") : _name(std::move(name)) {}

    /// A button's name is what the driver presses it by.
    Element& Name(std::string name);

    Element& Size(float width, float height) { return Width(width).Height(height); }
    Element& Size(float side) { return Size(side, side); }
    Element& Width(float width) { return Length(0, width); }
    Element& Height(float height) { return Length(1, height); }
    /// In a row or column: takes the room that there is on that axis, in shares with its like.
    Element& FillWidth(float share = 1) { return Fill(0, share); }
    Element& FillHeight(float share = 1) { return Fill(1, share); }

    /// Puts its centre at a point of the parent (see Anchor), moved by an offset.
    Element& At(Vec2 anchor, Vec2 offset = {});
    /// Puts its own corner or edge on the parent's, moved by an offset.
    Element& Pin(Vec2 anchor, Vec2 offset = {});
    Element& Stretch(Insets insets = {});
    /// Lies along the top or bottom edge (see Anchor) from side to side.
    Element& Dock(Vec2 edge, Insets insets = {});

    // For a Row, Column or Grid, and the panels that are one.

    Element& Pad(Insets padding);
    Element& Gap(float gap);
    /// Also aligns a text in its box.
    Element& Align(Vec2 anchor);

    /// The colour of its own image or text.
    Element& Tint(Color color);
    Element& Angle(float degrees);
    Element& Scale(float scale);
    Element& Hidden();
    /// Stops touches from reaching what is behind its image.
    Element& Solid();
    /// Stops them wherever it or anything in it shows, as a window does: for a screen made of UI.
    Element& TakesTouchesOnFace();
    /// Lets them through all of it, to what it points at or lies over.
    Element& PassesTouches();

    /// Adds children, each an Element or a vector of them.
    template <class... Children>
    Element& With(Children&&... children) {
        (Adopt(std::forward<Children>(children)), ...);
        return *this;
    }

    /// Runs on the new node, in the order given, before its children exist.
    Element& Do(Step step);
    /// Runs once its children exist.
    Element& Then(Step step);

    /// Hangs a default-made component on it, and leaves a reference if asked.
    template <class T>
    Element& Add(Slot<T> slot = {}) {
        return Do([slot](SceneNode& node) { slot.Fill(node.Add<T>()); });
    }

    /// Sets up the `T` on it, which is added if there is none, once its children exist.
    template <class T, class Configure>
    Element& Set(Configure configure) {
        return Then([configure](SceneNode& node) { configure(node.FindOrAdd<T>()); });
    }

    /// Leaves a reference to its node, or to the first `T` on it or below it.
    template <class T>
    Element& Bind(Slot<T> slot) {
        return Then([slot](SceneNode& node) {
            if constexpr (std::same_as<T, SceneNode>)
                slot.Fill(node);
            else if (T* found = node.FindInChildren<T>())
                slot.Fill(*found);
            else
                node.Get<T>();
        });
    }

    template <class T>
    Element& Bind(Ref<T>& field) {
        return Bind(Slot<T>(field));
    }

    template <class T>
    Element& Bind(std::vector<Ref<T>>& list) {
        return Bind(Slot<T>(list));
    }

    /// Makes `node` this element. Use a Ui.
    void BuildOn(SceneNode& node) const;
    SceneNode& BuildUnder(SceneNode& parent) const;

private:
    Element& Length(int axis, float length);
    Element& Fill(int axis, float share);
    Element& Anchored(Vec2 min, Vec2 max, Vec2 pivot, Vec2 offset);
    void Adopt(Element child) { _children.push_back(std::move(child)); }
    void Adopt(const std::vector<Element>& children);
    void Place(SceneNode& node) const;

    struct Anchoring {
        Vec2 Min;
        Vec2 Max;
        Vec2 Pivot;
        Vec2 Offset;
        /// Off the length of each axis that is stretched.
        Vec2 Margin;
    };

    std::string _name;
    Vec2 _size = Vec2(-1.0f);
    Vec2 _fill;
    std::optional<Anchoring> _anchoring;
    std::vector<Step> _before;
    std::vector<Element> _children;
    std::vector<Step> _after;
};

} // namespace game::kit
