/*
 * Decides which drawables each camera shows and in what order, then has them fill a draw list.
 * SortFor makes a key for each visible drawable and each sorting group and sorts them, and Emit
 * unfolds the groups into _sorted. Cameras go by depth, and a null camera comes last and stands
 * for the overlays. The last keys and result for each camera are kept, so a frame in which no key
 * changed skips the sort.
 */
#include "engine/render/DrawOrder.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

/// Hints beyond this are dropped, so they cannot pile up while nothing is drawn.
constexpr std::size_t MostPrefetches = 128;

bool Draws(const Camera* camera, const Drawable& drawable) {
    if (drawable.IsOverlay())
        return !camera;
    if (!camera)
        return false;
    const Camera* only = drawable.OnlyCamera();
    return only ? only == camera : (camera->CullingMask >> drawable.Node().Layer() & 1) != 0;
}

} // namespace

DrawOrder& DrawOrder::Get() {
    return Global<DrawOrder>();
}

std::span<Camera* const> DrawOrder::Cameras() {
    // An insertion sort: stable, and unlike the library's it does not allocate.
    for (auto next = _cameras.begin(); next != _cameras.end(); ++next)
        std::rotate(std::ranges::upper_bound(_cameras.begin(), next, (*next)->Depth, {}, &Camera::Depth), next,
                    next + 1);
    return _cameras;
}

const SortingGroup* DrawOrder::GroupOf(const SceneNode* node) const {
    for (; node && !_groups.empty(); node = node->Parent())
        if (const auto found = _groups.find(node); found != _groups.end())
            return found->second;
    return nullptr;
}

std::span<const DrawOrder::Entry> DrawOrder::Sorted() {
    _sorted.clear();
    for (const Camera* camera : Cameras())
        SortFor(camera);
    SortFor(nullptr);
    return _sorted;
}

const SortingGroup* DrawOrder::GroupAbove(Sortable& drawable) {
    if (std::exchange(drawable._groupFoundAt, _groupsVersion) != _groupsVersion)
        drawable._group = GroupOf(&drawable.Node());
    return drawable._group;
}

void DrawOrder::SortFor(const Camera* camera) {
    const Vec3 eye = camera ? camera->Node().Position() : Vec3();
    const Vec3 forward = camera ? camera->Node().Forward() : Vec3();
    const auto keyOf = [&](const Sortable& sortable, const SortingGroup* group, Drawable* item) {
        // Measured along the view direction, not straight to the eye. It is negated below, so
        // distances 10 and 3 sort as -10 and -3 and the far one is drawn first.
        const float distance = glm::dot(sortable.Node().Position() - eye, forward);
        return Key{group ? group->_birth : 0, sortable.SortingLayer,
                   sortable.SortingOrder,     std::isnan(distance) ? 0 : -distance,
                   sortable._birth,           item};
    };

    // A move may put a drawable under another group, so it voids the groups remembered by
    // GroupAbove.
    if (const std::uint64_t moves = Stage::Get().Moves(); std::exchange(_movesSeen, moves) != moves)
        ++_groupsVersion;
    _keys.clear();
    for (Drawable* drawable : _drawables) {
        if (!Draws(camera, *drawable))
            continue;
        const Key key = keyOf(*drawable, GroupAbove(*drawable), drawable);
        if (!camera || (-key.Nearness >= camera->NearClip && -key.Nearness <= camera->FarClip))
            _keys.push_back(key);
    }
    if (_keys.empty())
        return;
    // A group stands as one key without an item among its parent's members, so it is placed as a
    // whole. One without a visible member emits nothing.
    for (const auto& [node, group] : _groups)
        _keys.push_back(keyOf(*group, GroupOf(node->Parent()), nullptr));

    Sorting& last = _lastSorts[camera];
    if (_keys == last.Keys) {
        _sorted.insert(_sorted.end(), last.Order.begin(), last.Order.end());
        return;
    }
    // Kept before the sort, because the next keys are compared in the order in which they are
    // collected.
    last.Keys = _keys;
    const std::size_t first = _sorted.size();
    // By each part in turn. Nearness is never NaN.
    std::ranges::sort(_keys, [](const Key& a, const Key& b) {
        if (a.Group != b.Group)
            return a.Group < b.Group;
        if (a.Layer != b.Layer)
            return a.Layer < b.Layer;
        if (a.Order != b.Order)
            return a.Order < b.Order;
        if (a.Nearness != b.Nearness)
            return a.Nearness < b.Nearness;
        return a.Birth < b.Birth;
    });
    Emit(0, camera);
    last.Order.assign(_sorted.begin() + std::ptrdiff_t(first), _sorted.end());
}

// Group 0 holds what has no group. A group of order 2 between drawables of order 1 and 3 puts all
// its members between them. The search relies on Group being the first part of the sort.
void DrawOrder::Emit(std::uint64_t group, const Camera* camera) {
    for (const Key& key : std::ranges::equal_range(_keys, group, {}, &Key::Group)) {
        if (key.Item)
            _sorted.push_back({key.Item, camera});
        else
            Emit(key.Birth, camera);
    }
}

void DrawOrder::Draw(DrawList& list) {
    list.Clear();
    for (const Sprite& sprite : _prefetches)
        list.Prefetch(sprite);
    _prefetches.clear();

    const auto drawThrough = [&](const Camera* camera) {
        // The loop below walks _sorted, so a drawable must not call Sorted from its own Draw,
        // which would clear it underfoot.
        _sorted.clear();
        SortFor(camera);
        const Mat4 view = camera ? camera->WorldToScreenMatrix() : Mat4(1);
        for (const Entry& entry : _sorted) {
            list.SetView(view);
            Guarded([&] { entry.Item->Draw(list); });
            list.PopAll();
        }
    };
    for (const Camera* camera : Cameras()) {
        // The background is given in screen pixels, and is laid over what cameras of lower depth
        // drew.
        list.SetView(Mat4(1));
        if (camera->Background)
            list.AddSprite(Mat4(1), Sprite::White(), list.Clip(), {.Tint = *camera->Background});
        drawThrough(camera);
    }
    drawThrough(nullptr);
}

void DrawOrder::Prefetch(const Sprite& sprite) {
    if (_prefetches.size() < MostPrefetches)
        _prefetches.push_back(sprite);
}

} // namespace engine
