#pragma once

#include <fmt/format.h>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "game/Prelude.h"
#include "game/common/TypeExtensions.h"

namespace game {

template <class T, class TLinks>
class ObjectPool;

/// Hears of every rent and return.
template <class T>
class IPoolListener {
public:
    virtual void OnRented(T& rentedObject) = 0;
    virtual void OnReturning(T& returnedObject) = 0;

protected:
    ~IPoolListener() = default;
};

/// For a pooled component that wants to know its pool.
template <class T, class TLinks>
class IPoolable {
public:
    /// Once, when the pool has made or adopted it.
    virtual void Initialize(ObjectPool<T, TLinks>& /*pool*/, const TLinks& /*linkInitializator*/) {}
    virtual void ReturnToPool() { ReturnToPoolPredeclared(); }

    /// Refuses a second return, and destroys an object that has no pool.
    void ReturnToPoolPredeclared() {
        T& self = static_cast<T&>(*this);
        if (InPool)
            return Log::Error(fmt::format("[{}]: object is already in pool", TypeExtensions::GetReadableName(self)));
        if (Pool)
            return Pool->Return(self);
        Log::Error(fmt::format("[{}]: Pool is null", TypeExtensions::GetReadableName(self)));
        self.Node().Destroy();
    }

    Ref<ObjectPool<T, TLinks>> Pool;
    bool InPool = false;

protected:
    ~IPoolable() = default;
};

/// Keeps hidden instances of templates for reuse, so that a long list makes only what is in view. It never shrinks.
template <class T, class TLinks = std::monostate>
class ObjectPool : public Object {
public:
    struct PrefabItem {
        Template<T> Prefab;
        std::optional<int> CustomPreloadCount;
    };

    struct Parameters {
        std::vector<PrefabItem> Prefabs;
        int EachPreloadCount = 0;
        std::vector<Ref<T>> PredefinedObjects;
        /// Instances stay under the parent that they were made under.
        bool ForceNotReparent = false;
        Ref<SceneNode> InactiveParent;
    };

    /// Tells the instances that will do.
    using MatchingFunction = std::function<bool(const T&)>;

    ObjectPool(TLinks links, Parameters parameters, bool setAsLastSiblingWhenReturn = false,
               std::vector<IPoolListener<T>*> listeners = {})
        : _links(std::move(links)), _parameters(std::move(parameters)),
          _setAsLastSiblingWhenReturn(setAsLastSiblingWhenReturn), _listeners(std::move(listeners)),
          _kinds(_parameters.Prefabs.size()) {
        std::erase(_listeners, nullptr);
        if (!_parameters.InactiveParent)
            Log::Error("Pool inactive parent is null");
        AddToCache(_parameters.EachPreloadCount);
        for (const Ref<T>& object : _parameters.PredefinedObjects)
            Park(Initialized(*object), true);
    }

    /// Throws std::invalid_argument when neither an idle instance nor a template fits.
    T& Rent(SceneNode& parent, const MatchingFunction& matchingFunction = {}) {
        T* object = TakeIdle(matchingFunction);
        if (!object)
            object = &MakeFitting(parent, matchingFunction);
        else if (!_parameters.ForceNotReparent)
            object->Node().SetParent(parent, Keep::Local);
        object->Node().SetActive(true);
        SetInPool(*object, false);
        for (IPoolListener<T>* listener : _listeners)
            listener->OnRented(*object);
        return *object;
    }

    void Return(Ref<T> objectToReturn) {
        if (!objectToReturn)
            return Log::Error("Object to return is null");
        SetInPool(*objectToReturn, true);
        for (IPoolListener<T>* listener : _listeners)
            listener->OnReturning(*objectToReturn);
        Park(*objectToReturn, false);
    }

    void AddToCache(int eachCount) {
        for (std::size_t kind = 0; kind < _kinds.size(); ++kind)
            for (int left = _parameters.Prefabs[kind].CustomPreloadCount.value_or(eachCount); left > 0; --left)
                Park(Make(kind, _parameters.InactiveParent), false);
    }

    /// Destroys the idle instances.
    virtual void ClearCache() {
        for (const Ref<T>& object : std::exchange(_pool, {}))
            if (object)
                object->Node().Destroy();
    }

    std::string GetDebugStatistics() const {
        std::string text = "Additional created instances:\n\n";
        for (std::size_t kind = 0; kind < _kinds.size(); ++kind)
            if (_kinds[kind].MadeByRent > 0)
                text += fmt::format("{}:    {}\n", _parameters.Prefabs[kind].Prefab.Name(), _kinds[kind].MadeByRent);
        return text;
    }

private:
    static constexpr bool Poolable = std::derived_from<T, IPoolable<T, TLinks>>;

    struct Kind {
        /// A template is a recipe and cannot be tested, so one of its instances stands for it.
        Ref<T> Sample;
        int MadeByRent = 0;
    };

    static void SetInPool([[maybe_unused]] T& object, [[maybe_unused]] bool inPool) {
        if constexpr (Poolable)
            object.InPool = inPool;
    }

    T& Initialized(T& object) {
        if constexpr (Poolable) {
            object.Pool = *this;
            object.Initialize(*this, _links);
        }
        SetInPool(object, true);
        return object;
    }

    T& Make(std::size_t kind, Ref<SceneNode> parent) {
        const Template<T>& prefab = _parameters.Prefabs[kind].Prefab;
        _kinds[kind].Sample = parent ? prefab.Instantiate(parent) : prefab.Instantiate();
        return Initialized(*_kinds[kind].Sample);
    }

    T& MakeFitting(SceneNode& parent, const MatchingFunction& fits) {
        for (std::size_t kind = 0; kind < _kinds.size(); ++kind) {
            if (fits && _kinds[kind].Sample && !fits(*_kinds[kind].Sample))
                continue;
            T& made = Make(kind, parent);
            ++_kinds[kind].MadeByRent;
            if (!fits || fits(made))
                return made;
            Park(made, true);
        }
        throw std::invalid_argument("There is no prefab for this matching function");
    }

    T* TakeIdle(const MatchingFunction& fits) {
        for (auto idle = _pool.begin(); idle != _pool.end(); ++idle) {
            if (T* object = idle->Get(); !object) {
                Log::Error("Prefab in pool is null");
            } else if (!fits || fits(*object)) {
                _pool.erase(idle);
                return object;
            }
        }
        return nullptr;
    }

    void Park(T& object, bool forceReparent) {
        object.Node().SetActive(false);
        if (forceReparent || !_parameters.ForceNotReparent)
            object.Node().SetParent(_parameters.InactiveParent, Keep::Local);
        if (_setAsLastSiblingWhenReturn)
            object.Node().SetAsLastSibling();
        _pool.push_back(object);
    }

    TLinks _links;
    Parameters _parameters;
    bool _setAsLastSiblingWhenReturn;
    std::vector<IPoolListener<T>*> _listeners;
    std::vector<Kind> _kinds;
    std::vector<Ref<T>> _pool;
};

/// A pool as a component of the scene.
template <class T, class TLinks = std::monostate>
class ObjectPoolHolder : public Component {
public:
    void Init(TLinks links) { Pool = MakeOwned<ObjectPool<T, TLinks>>(std::move(links), Parameters); }

    typename ObjectPool<T, TLinks>::Parameters Parameters;
    Owned<ObjectPool<T, TLinks>> Pool;
};

/// A value that may stand in for another, with the words and colour that a settings view shows it by.
template <class T>
struct OverrideProperty {
    const T& Get(const T& sourceValue) const { return Override ? Value : sourceValue; }
    const char* Label() const { return Override ? "  Override  =>" : "  No Override"; }
    Color GetColor() const { return Override ? Color{0.45f, 0.75f, 1} : Color::White(); }

    T Value{};
    bool Override = false;
};

} // namespace game
