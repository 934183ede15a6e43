#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/subsystem.h"

namespace engine {

/// A seeded sequence of numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max) { return max <= min ? min : min + static_cast<int>(Next() % (max - min)); }
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24f; }

    template <class Sequence>
    void Shuffle(Sequence& sequence) {
        for (int i = static_cast<int>(std::size(sequence)); i > 1; --i) {
            std::swap(sequence[i - 1], sequence[Range(0, i)]);
        }
    }

    /// The sequence must not be empty.
    template <class Sequence>
    const auto& Pick(const Sequence& sequence) {
        return sequence[Range(0, static_cast<int>(std::size(sequence)))];
    }

private:
    std::uint64_t state_;
};

/// The two sources of chance. Whatever is only seen or heard draws from `Effects`, so it never changes a board.
class Random : public Subsystem<Random> {
public:
    explicit Random(std::uint64_t seed) { Seed(seed); }

    static void Seed(std::uint64_t seed) {
        Get().game_ = RandomStream(RandomStream(seed).Next());
        Get().effects_ = RandomStream(~seed);
    }
    static RandomStream& Game() { return Get().game_; }
    static RandomStream& Effects() { return Get().effects_; }
    static int Range(int min, int max) { return Game().Range(min, max); }
    static float Range(float min, float max) { return Game().Range(min, max); }

private:
    RandomStream game_;
    RandomStream effects_;
};

}  // namespace engine
