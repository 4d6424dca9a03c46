/*
 * Checks what happens to references, signals and callbacks when the objects behind them die or
 * change in the middle of a call. Counter is the subscriber throughout, and its Total shows which
 * calls arrived.
 */
#include <gmock/gmock.h>

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

struct Counter : Object {
    void Add(int amount) { Total += amount; }
    void Tick() { ++Total; }

    int Total = 0;
};

TEST(Ref, TestsFalseAtOnceStaysReadableForTheFrameThenThrows) {
    auto counter = MakeOwned<Counter>();
    const Ref<Counter> ref = *counter;
    counter.reset();
    EXPECT_FALSE(ref);
    // The object is retired, not yet freed, so reading through the reference still works until
    // FreeRetiredObjects runs.
    EXPECT_EQ(ref->Total, 0);

    FreeRetiredObjects();
    const Counter successor;
    EXPECT_FALSE(ref);
    EXPECT_NE(ref, &successor);
    EXPECT_THROW(ref->Tick(), DeadReference);
    EXPECT_THROW(Ref<Counter>()->Tick(), DeadReference);
}

TEST(Signal, AllowsAnyChangeDuringARaise) {
    auto signal = std::make_unique<Signal<int>>();
    auto dying = std::make_unique<Counter>();
    Counter leaving, joining, last;
    // Runs first and changes everything the raise still has to walk through, at last destroying
    // the signal itself.
    signal->Subscribe(Process(), [&] {
        dying.reset();
        signal->Unsubscribe(leaving, &Counter::Add);
        signal->Subscribe(joining, &Counter::Add);
        signal.reset();
    });
    signal->Subscribe(*dying, &Counter::Add);
    signal->Subscribe(leaving, &Counter::Add);
    signal->Subscribe(leaving, &Counter::Tick);
    signal->Subscribe(last, &Counter::Add);

    signal->Raise(10);
    // Add was unsubscribed before its turn but Tick was not, so the total is 1 rather than 11.
    EXPECT_EQ(leaving.Total, 1);
    EXPECT_EQ(joining.Total, 0);
    EXPECT_EQ(last.Total, 10);
}

TEST(Signal, AFailingSubscriberIsCountedAndTheRestStillRun) {
    support::LogCapture log;
    Signal<> signal;
    Counter counter;
    signal.Subscribe(counter, [] { throw std::runtime_error("broken"); });
    signal.Subscribe(counter, &Counter::Tick);
    signal.Raise();
    EXPECT_EQ(counter.Total, 1);
    EXPECT_EQ(UncaughtCount(), 1);
    EXPECT_EQ(log.Count("runtime_error: broken"), 1);
}

TEST(Callback, MayReplaceItselfAndEndsWithItsOwner) {
    auto counter = MakeOwned<Counter>();
    Callback<int> callback;
    // The assignment replaces the closure that is still running, whose text is read afterwards.
    // The string is too long for in-place storage, so freeing it early would touch released
    // memory. The totals are 100 from the closure and 5 from Add.
    callback = {*counter, [&, text = std::string(100, 'x')](int) {
                    callback = {*counter, &Counter::Add};
                    counter->Add(text.size());
                }};
    callback(0);
    callback(5);
    EXPECT_EQ(counter->Total, 105);
    counter.reset();
    FreeRetiredObjects();
    // With its owner gone the call does nothing and does not throw.
    callback(5);
    EXPECT_FALSE(callback);
}

} // namespace
} // namespace engine
