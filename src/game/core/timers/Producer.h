#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "game/core/timers/WaitActivityWrap.h"

namespace game {

/// Why a unit is produced.
NAMED_ENUM(ProductionType, std::int32_t, Timer, Skip, OfflineOrPause);

/// Turns time into units, a cycle at a time, on one saved timer; it catches up on the time that the game was closed or
/// paused. A subclass's constructor calls ActualizeProducing and then TryStartProductionInternal.
class Producer : public Object {
public:
    static constexpr std::string_view DebugName = "Producer";

    struct CycleParameters {
        // Seconds.
        float Duration = 0.0f;
    };

    /// A run of equal cycles.
    struct Cycles {
        int Count = 0;
        CycleParameters Each{};
    };

    Producer(const Producer&) = delete;

    /// Ends the per-frame update and every subscription, as destroying it does. The saved timer goes on.
    virtual void Dispose() { MarkDead(); }

    bool Producing() const;
    /// Seconds; 0 while idle.
    float RemainingCycleTime() const;
    /// All 0 without a timer.
    WaitingInfo GetWaitingTime() const;

    virtual bool AllowSkip() const = 0;
    virtual bool CanProduce() const = 0;

    /// Whether there are cycles beyond the running one, and their seconds.
    bool NeedToProduce() const { return FutureCycles().Count > 0; }
    float UnlaunchedProductionTime() const;
    /// These count the running cycle too.
    float TotalProductionTime() const { return UnlaunchedProductionTime() + RemainingCycleTime(); }
    int TotalProductionCycles() const { return FutureCycles().Count + (Producing() ? 1 : 0); }
    /// How many cycles would end within that time.
    int GetProducableCount(float seconds) const;

    void Skip(float seconds) { Skip(seconds, ProductionType::Skip); }
    void SkipOne() { Skip(RemainingCycleTime()); }
    void SkipAll();

protected:
    /// `onFocusReturned` tells the seconds that the game was paused.
    Producer(WaitActivityWrap& activityWrap, Signal<float>& onFocusReturned);

    /// The cycles still to run, the running one included.
    virtual Cycles GetCycles() const = 0;
    /// Adds what one cycle yields. The cycle is unknown when an earlier producer started it.
    virtual void Produce(std::optional<CycleParameters> cycle, ProductionType type) = 0;
    virtual bool CanStartProduction() const { return true; }
    virtual void OnCycleStarted(CycleParameters) {}
    /// Called every frame.
    virtual void OnUpdate(bool /*producing*/, std::optional<CycleParameters>, ProductionType) {}

    /// Takes over the saved timer and, if it ended while the game was closed, produces for the time since.
    void ActualizeProducing();
    /// Whether it started a cycle.
    bool TryStartProductionInternal();
    void StopActivity();
    WaitActivityWrap& ActivityWrap() const { return *_activityWrap; }

private:
    Routine UpdateEveryFrame();
    Cycles FutureCycles() const;
    void StartProduction(CycleParameters cycle, bool startTimer);
    void ListenToTimer();
    void OnActivityCompleted();
    void OnCycleCompleted(bool isTryStartNew);
    void ProduceAtOnce(CycleParameters cycle, ProductionType type);
    void Skip(double seconds, ProductionType type);
    double SkipCurrentActivity(double seconds, bool isTryStartNew);
    void OnFocusReturned(float delta);

    Ref<WaitActivityWrap> _activityWrap;
    std::optional<CycleParameters> _currentCycle;
    bool _isAutoStartProductionAllowed = true;
};

} // namespace game
