/*
 * A subtractive random generator: each draw replaces one slot of a table with its difference from
 * another slot, and two positions walk round the table together. Reseed fills the table and resets
 * the positions, and the other draws are scaled from NextInteger. The same seed or saved state
 * gives the same sequence, so changing the arithmetic or the number of draws changes every later
 * result.
 */
#include "game/common/math/ExtendedRandom.h"

#include <limits>

namespace game {
namespace {

constexpr int MBig = std::numeric_limits<int>::max();
constexpr int MSeed = 161803398;
constexpr int Stride = 21;
constexpr std::size_t StateHeader = 3;

int Wrapped(std::int64_t value) {
    return static_cast<int>(value);
}

int Difference(int a, int b) {
    // Subtracts in 64 bits and keeps the low 32, since a large seed leaves a negative number in
    // the table and the result may not fit. Negative results are lifted by MBig: 5 - 9 gives
    // 2147483643.
    const int difference = Wrapped(std::int64_t{a} - b);
    return difference < 0 ? difference + MBig : difference;
}

} // namespace

void ExtendedRandom::Reseed() {
    Reseed(static_cast<int>(Chance().Bits()));
}

// FNV-1a, so that a text means the same seed on every machine.
void ExtendedRandom::Reseed(std::string_view seed) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : seed)
        hash = (hash ^ letter) * 16777619u;
    Reseed(static_cast<int>(hash));
}

void ExtendedRandom::Reseed(int seed) {
    _seed = seed;
    // The lowest int has no positive counterpart, so it is raised to -MBig before abs. A seed and
    // its negative give the same sequence.
    int previous = _seedArray[Lag] = MSeed - std::abs(std::max(seed, -MBig));
    int next = 1;
    for (int i = 1; i < Lag; ++i) {
        _seedArray[Stride * i % Lag] = next;
        // Steps the pair on: `previous` takes the old `next`, and `next` the old `previous` minus
        // the old `next`.
        previous = std::exchange(next, Difference(previous, next));
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= Lag; ++i)
            _seedArray[i] = Difference(_seedArray[i], _seedArray[1 + (i + 30) % Lag]);
    _inext = 0;
    _inextp = Stride;
}

std::vector<int> ExtendedRandom::GetState() const {
    std::vector<int> state(StateHeader + _seedArray.size());
    std::ranges::copy(_seedArray, std::ranges::copy(std::array{_seed, _inext, _inextp}, state.begin()).out);
    return state;
}

void ExtendedRandom::LoadState(std::span<const int> saveState) {
    // Zero is allowed because a fresh seed starts there; drawing uses slots 1 to Lag. All checks
    // come before the first write, so a refused state leaves the generator as it was.
    const auto isPosition = [](int position) { return position >= 0 && position <= Lag; };
    if (saveState.size() != StateHeader + _seedArray.size() || !isPosition(saveState[1]) || !isPosition(saveState[2]))
        throw std::invalid_argument("Random state was corrupted!");
    _seed = saveState[0];
    _inext = saveState[1];
    _inextp = saveState[2];
    std::ranges::copy(saveState.subspan(StateHeader), _seedArray.begin());
}

int ExtendedRandom::NextInteger() {
    _inext = _inext % Lag + 1;
    _inextp = _inextp % Lag + 1;
    // The cap at MBig - 1 keeps the fraction made from it below 1.
    return _seedArray[_inext] = std::min(Difference(_seedArray[_inext], _seedArray[_inextp]), MBig - 1);
}

int ExtendedRandom::Draw(int from, std::int64_t span) {
    // The fraction is below 1, so `from + span` is not reached: from 10 with a span of 5, 0.99
    // gives 10 + 4 = 14.
    return Wrapped(from + static_cast<std::int64_t>(NextDouble() * Wrapped(span)));
}

double ExtendedRandom::NextDouble(double minValue, double maxValue) {
    return (maxValue - minValue) * (NextInteger() * (1.0 / MBig)) + minValue;
}

float ExtendedRandom::NextFloat(float minValue, float maxValue) {
    return (maxValue - minValue) * static_cast<float>(NextDouble()) + minValue;
}

std::string ExtendedRandom::NextString(std::string_view possibleCharacters, int length) {
    const std::vector<char> letters = Choose(possibleCharacters, length);
    return {letters.begin(), letters.end()};
}

} // namespace game
