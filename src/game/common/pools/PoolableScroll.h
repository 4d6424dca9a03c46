#pragma once

#include "engine/ui/ScrollView.h"
#include "game/common/pools/ObjectPool.h"

namespace game {

/// An entry of a PoolableScroll.
template <class TModel>
class IRoadmapPoint {
public:
    /// Its height.
    virtual float Size() const = 0;
    virtual void SetContext(const TModel& modelPoint) = 0;

protected:
    ~IRoadmapPoint() = default;
};

/// The source of a PoolableScroll's entries.
template <class TModel>
class IRoadmapProvider {
public:
    virtual const std::vector<TModel>& ModelPoints() const = 0;
    /// The index of the selected entry.
    virtual int CurrentLevel() const = 0;

    Signal<> RoadmapUpgraded;

protected:
    ~IRoadmapProvider() = default;
};

/// A long vertical list of which only the entries in view exist, and one more at each end. They come from a pool.
template <class TPoint, class TModel, class TLinks>
class PoolableScroll : public Component {
public:
    using Pool = ObjectPool<TPoint, TLinks>;

    /// Once, before use.
    void Init(TLinks pointInitializer) {
        _pool = MakeOwned<Pool>(std::move(pointInitializer), PoolParameters, true);
        _pool->AddToCache(EachAddToCacheCount);
        TPoint& example = _pool->Rent(ScrollRect->Content->Node());
        _pointSize = example.Size();
        _pool->Return(example);
        ScrollRect->OnValueChanged.Subscribe(*this, &PoolableScroll::UpdatePoints);
    }

    /// Builds the list anew, with the selected entry a third of the way down. With no provider it hides the list.
    /// A provider must outlive its binding.
    void SetContext(IRoadmapProvider<TModel>* roadmapProvider) {
        if (_roadmapProvider)
            _roadmapProvider->RoadmapUpgraded.Unsubscribe(*this);
        for (Ref<TPoint>& point : _points)
            Release(point);
        _points.clear();
        _roadmapProvider = roadmapProvider;
        Node().SetActive(roadmapProvider != nullptr);
        if (!roadmapProvider)
            return;
        roadmapProvider->RoadmapUpgraded.Subscribe(*this, &PoolableScroll::UpdatePoints);
        _points.assign(roadmapProvider->ModelPoints().size(), nullptr);
        ScrollRect->Content->SetLength(1, CalculateContentSize());
        SetScroll(CalculateCenteredScroll());
        UpdatePoints();
    }

    /// Rents what has come into view and returns what has left it.
    void UpdatePoints() {
        if (!_roadmapProvider)
            return;
        const float viewFrom = ScrollRect->Content->AnchoredPosition().y;
        const auto [from, to] = FindEdgePoints(viewFrom, viewFrom + ViewportHeight());
        for (int i = 0; i < Count(); ++i)
            if (i < from || i > to)
                Release(_points[i]);
        float top = StartOf(from);
        for (int i = from; i <= to; ++i) {
            if (!_points[i]) {
                _points[i] = _pool->Rent(ScrollRect->Content->Node());
                _points[i]->SetContext(_roadmapProvider->ModelPoints().at(i));
            }
            const float size = _points[i]->Size();
            RectOf(_points[i]).SetAnchors(Anchor::Top, Anchor::Top).SetAnchoredPosition({0, -top - size / 2});
            top += size + Spacing;
        }
    }
    void ForceUpdatePoints() { UpdatePoints(); }

    /// One slot for each entry, empty while it is out of view.
    const std::vector<Ref<TPoint>>& Points() const { return _points; }
    int SelectedIndex() const { return _roadmapProvider ? _roadmapProvider->CurrentLevel() : 0; }
    Ref<TPoint> SelectedPoint() const {
        return SelectedIndex() >= 0 && SelectedIndex() < Count() ? _points[SelectedIndex()] : nullptr;
    }

    typename Pool::Parameters PoolParameters;
    int EachAddToCacheCount = 8;
    /// Its content hangs from the top edge.
    Ref<ScrollView> ScrollRect;
    /// The list counts downwards, so Bottom comes before the first entry and Top after the last.
    Insets BasePadding;
    float Spacing = 0;

private:
    static void Release(Ref<TPoint>& slot) {
        if (const Ref<TPoint> point = std::exchange(slot, nullptr))
            point->ReturnToPool();
    }

    int Count() const { return static_cast<int>(_points.size()); }
    float ViewportHeight() const { return RectOf(ScrollRect).Height(); }
    /// From the content's top edge down to the entry's.
    float StartOf(int index) const { return BasePadding.Bottom + static_cast<float>(index) * (_pointSize + Spacing); }
    float CalculateContentSize() const { return StartOf(Count()) - (_points.empty() ? 0 : Spacing) + BasePadding.Top; }

    float CalculateCenteredScroll() const {
        if (_points.empty())
            return 0;
        const float centre = StartOf(std::clamp(SelectedIndex(), 0, Count() - 1)) + _pointSize / 2;
        const float scroll = centre - ViewportHeight() / 3;
        return scroll < 0 ? 0 : std::min(scroll, CalculateContentSize() - ViewportHeight());
    }

    void SetScroll(float scroll) const {
        ScrollRect->StopMovement();
        ScrollRect->Content->SetAnchoredPosition({ScrollRect->Content->AnchoredPosition().x, scroll});
    }

    /// The first and last index to show: all of them when no entry starts in the view.
    std::pair<int, int> FindEdgePoints(float viewFrom, float viewTo) const {
        int first = -1;
        int last = -1;
        for (int i = 0; i < Count() && StartOf(i) <= viewTo; ++i) {
            if (StartOf(i) >= viewFrom) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return {std::max(first - 1, 0), last < 0 ? Count() - 1 : std::min(last + 1, Count() - 1)};
    }

    IRoadmapProvider<TModel>* _roadmapProvider = nullptr;
    std::vector<Ref<TPoint>> _points;
    Owned<Pool> _pool;
    float _pointSize = 0;
};

} // namespace game
