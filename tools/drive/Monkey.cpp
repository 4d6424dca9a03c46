#include "drive/Bot.h"
#include "drive/Driver.h"
#include "engine/base/Screen.h"

namespace drive {

using namespace engine;

namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.OwnChance()) {}

    void Act() {
        using Action = void (Monkey::*)();
        // An action is listed as often as it should come up.
        static constexpr Action Actions[] = {
            &Monkey::Tap,  &Monkey::Tap,  &Monkey::Tap,   &Monkey::Tap,   &Monkey::Tap,     &Monkey::Tap,
            &Monkey::Tap,  &Monkey::Drag, &Monkey::Drag,  &Monkey::Drag,  &Monkey::Drag,    &Monkey::Hold,
            &Monkey::Idle, &Monkey::Idle, &Monkey::Pinch, &Monkey::Leave, &Monkey::SetClock};
        _view.reset();
        (this->*Actions[_random.Range(0, static_cast<int>(std::size(Actions)))])();
    }

private:
    static constexpr int Thumb = 1;
    static constexpr int Finger = 2;
    static constexpr float Hour = 3600;

    /// Mostly a button or an item, since little comes of touching anything else. A gesture looks once, as a player
    /// does before acting, and looking is most of what a monkey costs.
    Vec2 Somewhere() {
        constexpr float AimedShare = 0.75f;
        if (!_view)
            _view = _driver.See();
        const View& view = *_view;
        const int buttons = static_cast<int>(view.Buttons.size());
        const int targets = buttons + static_cast<int>(view.Items.size());
        if (targets == 0 || _random.Value() > AimedShare)
            return Vec2{_random.Value(), _random.Value()} * Screen::Size();
        const int target = _random.Range(0, targets);
        return target < buttons ? view.Buttons[target].Centre : view.Items[target - buttons].Centre;
    }

    void Tap() { _driver.Tap(Somewhere()); }
    void Idle() { _driver.Wait(_random.Range(0.0f, 2.0f)); }
    void SetClock() { _driver.ShiftClock(_random.Range(-24 * Hour, 24 * Hour)); }

    void Drag() {
        const Vec2 from = Somewhere();
        _driver.Drag(from, Somewhere());
    }

    void Hold() {
        _driver.Down(Thumb, Somewhere());
        Idle();
        _driver.Up(Thumb);
    }

    void Pinch() {
        for (const int id : {Thumb, Finger}) {
            _driver.Down(id, Somewhere());
            _driver.Move(id, Somewhere());
        }
        _driver.Up(Thumb);
        _driver.Up(Finger);
    }

    /// In the middle of a touch, which is the awkward moment.
    void Leave() {
        _driver.Down(Thumb, Somewhere());
        _driver.Move(Thumb, Somewhere());
        _driver.Away(std::pow(12 * Hour, _random.Value()));
        _driver.Up(Thumb);
    }

    Driver& _driver;
    Random& _random;
    std::optional<View> _view;
};

} // namespace

void PlayLikeAMonkey(Driver& driver, int actions) {
    driver.Resume();
    Monkey monkey(driver);
    for (int action = 0; action < actions; ++action)
        monkey.Act();
}

} // namespace drive
