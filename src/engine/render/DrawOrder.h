#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask;

/// Knows the active cameras and drawables, and puts them in the order in which they are drawn.
class DrawOrder {
public:
    struct Entry {
        Drawable* Item;
        /// Null for an overlay.
        const Camera* Viewer;
    };

    static DrawOrder& Get();

    /// Everything that would be drawn now, back to front: the cameras by depth, then the overlays.
    /// Sorted anew by each call, and good until the next or until the frame ends.
    std::span<const Entry> Sorted();
    /// Fills `list` with the frame.
    void Draw(DrawList& list);
    /// Passes the sprite on with the next frame that is drawn.
    void Prefetch(const Sprite& sprite);

    /// The active cameras, back to front.
    std::span<Camera* const> Cameras();
    std::span<SpriteMask* const> Masks() const { return _masks; }
    /// The nearest active group on or above `node`, or null.
    const SortingGroup* GroupOf(const SceneNode* node) const;

private:
    friend class Camera;
    friend class Drawable;
    friend class SortingGroup;
    friend class SpriteMask;

    struct Key {
        /// The birth of its group; 0 for none.
        std::uint64_t Group;
        int Layer;
        int Order;
        float Nearness;
        std::uint64_t Birth;
        /// Null for a group.
        Drawable* Item;

        bool operator==(const Key&) const = default;
    };
    /// A camera's last sort: its keys as they came, and what they gave.
    struct Sorting {
        std::vector<Key> Keys;
        std::vector<Entry> Order;
    };

    /// GroupOf its node, found again only when the groups or the tree's shape have changed.
    const SortingGroup* GroupAbove(Sortable& drawable);
    void SortFor(const Camera* camera);
    void Emit(std::uint64_t group, const Camera* camera);

    std::vector<Camera*> _cameras;
    std::vector<Drawable*> _drawables;
    std::vector<SpriteMask*> _masks;
    std::unordered_map<const SceneNode*, const SortingGroup*> _groups;
    /// Changes with the groups and whenever the stage has moved a node.
    std::uint64_t _groupsVersion = 1;
    std::uint64_t _movesSeen = 0;
    std::vector<Key> _keys;
    std::vector<Entry> _sorted;
    /// By camera, null for the overlays. A board at rest or falling keeps its order, so most frames sort nothing.
    std::unordered_map<const Camera*, Sorting> _lastSorts;
    std::vector<Sprite> _prefetches;
};

} // namespace engine
