#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/common/collections/EnumerableExtensions.h"

namespace game {

/// Knuth's subtractive generator, whose whole state can be saved so that its draws repeat. No draw checks its bounds.
class ExtendedRandom {
public:
    /// With a fresh seed.
    ExtendedRandom() { Reseed(); }
    explicit ExtendedRandom(int seed) { Reseed(seed); }
    explicit ExtendedRandom(std::string_view seed) { Reseed(seed); }
    explicit ExtendedRandom(std::span<const int> saveState) { LoadState(saveState); }

    int Seed() const { return _seed; }
    void Reseed();
    void Reseed(int seed);
    void Reseed(std::string_view seed);
    void Reset() { Reseed(_seed); }
    std::vector<int> GetState() const;
    /// Throws std::invalid_argument, and changes nothing, for what GetState cannot have given.
    void LoadState(std::span<const int> saveState);

    // The upper bound is left out, except by NextRange.
    int NextInteger();
    int NextInteger(int maxValue) { return NextInteger(0, maxValue); }
    int NextInteger(int minValue, int maxValue) { return Draw(minValue, std::int64_t{maxValue} - minValue); }
    int NextRange(int minValue, int maxValue) { return Draw(minValue, std::int64_t{maxValue} - minValue + 1); }
    double NextDouble(double minValue = 0, double maxValue = 1);
    float NextFloat(float minValue = 0, float maxValue = 1);
    std::uint8_t NextByte(int maxValue = 256) { return NextByte(0, maxValue); }
    std::uint8_t NextByte(int minValue, int maxValue) {
        return static_cast<std::uint8_t>(NextInteger(minValue, maxValue));
    }
    bool NextBool() { return NextInteger(2) == 1; }
    std::string NextString(std::string_view possibleCharacters, int length);
    Vec3 NextVector3(Vec3 min, Vec3 max) {
        return {NextFloat(min.x, max.x), NextFloat(min.y, max.y), NextFloat(min.z, max.z)};
    }
    Vec3 NextVector3(float min, float max) { return NextVector3(Vec3(min), Vec3(max)); }

    // What is certain either way takes no draw.
    bool NextProbability(float fraction) { return fraction >= 1 || (fraction > 0 && NextDouble() <= fraction); }
    bool NextProbability(int percent) { return percent >= 100 || (percent > 0 && percent >= NextRange(0, 100)); }
    bool NextOdds(float a, float b) { return NextProbability(a / b); }

    /// Many of any draw, in order: `random.Many(5, [](auto& r) { return r.NextRange(1, 6); })`.
    template <class Drawing>
    auto Many(int quantity, Drawing draw) {
        std::vector<std::decay_t<decltype(draw(*this))>> results(std::max(quantity, 0));
        Fill(results, draw);
        return results;
    }

    void Fill(auto& buffer, auto draw) {
        for (auto&& slot : buffer)
            slot = draw(*this);
    }

    int NextIndex(const auto& items) { return NextInteger(static_cast<int>(std::size(items))); }
    auto Choose(const auto& items) { return EnumerableExtensions::At(items, NextIndex(items)); }
    auto Choose(const auto& items, int quantity) {
        return Many(quantity, [&](auto& random) { return random.Choose(items); });
    }

    void Shuffle(auto& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left)
            std::swap(items[NextInteger(left)], items[left - 1]);
    }

    /// Lets it serve EnumerableExtensions::PickRandom.
    int Range(int min, int max) { return NextInteger(min, max); }

private:
    static constexpr int Lag = 55;

    int Draw(int from, std::int64_t span);

    int _seed = 0;
    int _inext = 0;
    int _inextp = 0;
    /// Counts from 1.
    std::array<int, Lag + 1> _seedArray{};
};

} // namespace game
