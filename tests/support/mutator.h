#pragma once

#include <functional>
#include <string>

#include "engine/base/random.h"

/// Damages files in ways that only the seed decides.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : chance(seed) {}

    /// Changes, drops and repeats a few bytes and stretches.
    std::string Bytes(std::string file);
    /// Puts awkward numbers in place of a few. The file stays well formed.
    std::string Numbers(std::string file);
    /// One or the other.
    std::string Any(std::string file) { return Below(2) == 0 ? Bytes(std::move(file)) : Numbers(std::move(file)); }

    engine::RandomStream chance;

private:
    std::size_t Below(std::size_t limit) { return chance.Range(0, static_cast<int>(limit)); }
};

/// Runs the round with one seed after another until the test fails. HOLLIVAR_FUZZ=N makes it N times as many rounds.
void Fuzz(int rounds, const std::function<void(Mutator&)>& round);
