#pragma once

#include <vector>

#include "game/board/items/FieldObject.h"

namespace game {

class Sticker;

/// A registry of board objects, which keeps them under its node and counts them against the board's maximum.
class BaseObjectHolder : public Component {
public:
    virtual void Init(CoreContainer& core);

    /// Oldest first. Copy it before a loop that adds or removes objects.
    const std::vector<Ref<FieldObject>>& AllFieldObjects() const { return _allFieldObjects; }
    int CountFieldObjects() const { return static_cast<int>(_allFieldObjects.size()); }
    int MaxCountStickersInField() const { return _maxStickersInField; }
    /// Below 0 on a board that is over its maximum.
    int CountStickersToMaxField() const;
    /// Every kind of object counts. A board whose pile has grown up to the buttons at the top is full too, however
    /// few objects it holds.
    bool IsMaxStickersInField() const { return CountFieldObjects() >= _maxStickersInField || IsPileAtTheBrim(); }
    virtual void SetMaxStickersInField(int count) { _maxStickersInField = count; }

    /// Takes it even on a full board.
    virtual void Hold(Ref<FieldObject> object);
    /// False when it was not held.
    virtual bool RemoveFieldObject(const FieldObject& object);
    virtual std::vector<Ref<Sticker>> GetAllStickers() const;

    /// The logic of each object that has a `Logic` and passes the test.
    template <class Logic, class Test>
    std::vector<Ref<Logic>> Select(Test test) const {
        std::vector<Ref<Logic>> selected;
        for (const Ref<FieldObject>& object : _allFieldObjects)
            if (const Ref<Logic> logic = object->template LogicAs<Logic>(); logic && test(*logic))
                selected.push_back(logic);
        return selected;
    }
    template <class Logic>
    std::vector<Ref<Logic>> Select() const {
        return Select<Logic>([](const Logic&) { return true; });
    }
    int CountOf(ItemType type) const;

    void SaveAllFieldObjectsExternal() { SaveAllFieldObjects(); }
    /// Drops whatever has fallen far off the board.
    void CheckFixStickersPositions();

protected:
    virtual void SaveAllFieldObjects() = 0;
    virtual bool IsPileAtTheBrim() const { return false; }

    Ref<CoreContainer> _coreContainer;

private:
    std::vector<Ref<FieldObject>> _allFieldObjects;
    int _maxStickersInField = 0;
    int _stickersCounter = 0;
};

} // namespace game
