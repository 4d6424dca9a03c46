#include "engine/render/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneNode.h"

namespace engine {

void TrailRenderer::Clear() {
    _points.clear();
    _times.clear();
}

void TrailRenderer::LateUpdate() {
    if (Emitting) {
        // The head follows the node until it is far enough from the next point to stay.
        if (_points.size() < 2 || glm::distance(_points[0], _points[1]) >= MinPointDistance) {
            _points.emplace(_points.begin());
            _times.emplace(_times.begin());
        }
        _points.front() = Node().Position();
        _times.front() = Time::Now();
    }
    Shorten();
}

// The tail slides along its last stretch, so that the trail shrinks smoothly.
void TrailRenderer::Shorten() {
    const double oldest = Time::Now() - Lifetime;
    while (!_times.empty() && _times.back() < oldest) {
        const std::size_t last = _times.size() - 1;
        if (last > 0 && _times[last - 1] > oldest) {
            const double share = (oldest - _times[last]) / (_times[last - 1] - _times[last]);
            _points[last] = Lerp(_points[last], _points[last - 1], float(share));
            _times[last] = oldest;
        } else {
            _points.pop_back();
            _times.pop_back();
        }
    }
}

void TrailRenderer::Draw(DrawList& list) {
    _ribbon.Draw(list, Mat4(1), _points, Style);
}

} // namespace engine
