#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <set>
#include <vector>

#include "engine/base/random.h"

/// Operations on sequences.
namespace Corvella::Scripts::LinqUtils {

template <class Sequence>
auto ToVector(const Sequence& sequence) {
    return std::vector<std::ranges::range_value_t<Sequence>>(std::begin(sequence), std::end(sequence));
}

/// Leans to the front on purpose: the first element has twice the chance of any other, and the last two have none.
inline int NextRandomIndex(std::size_t count) {
    return std::max(engine::Random::Range(0, static_cast<int>(count) - 1) - 1, 0);
}

/// The sequence must not be empty.
template <class Sequence>
auto NextRandom(const Sequence& sequence) {
    return *std::next(std::begin(sequence), NextRandomIndex(std::size(sequence)));
}

template <class Sequence>
auto Randomize(const Sequence& sequence) {
    auto shuffled = ToVector(sequence);
    engine::Random::Game().Shuffle(shuffled);
    return shuffled;
}

/// The elements in the order in which `NextRandom` would take them out.
template <class Sequence>
auto SelectRandom(const Sequence& sequence) {
    auto order = ToVector(sequence);
    for (auto rest = order.begin(); rest != order.end(); ++rest) {
        const auto pick = rest + NextRandomIndex(order.end() - rest);
        std::rotate(rest, pick, pick + 1);
    }
    return order;
}

template <class Sequence>
auto WhereNotNull(const Sequence& sequence) {
    auto present = ToVector(sequence);
    std::erase_if(present, [](const auto& element) { return !element; });
    return present;
}

template <class Sequence>
bool AllNull(const Sequence& sequence) {
    return std::ranges::all_of(sequence, std::logical_not());
}

template <class Sequence, class Action>
Sequence ForEachY(Sequence&& sequence, Action action) {
    for (auto&& element : sequence) std::invoke(action, element);
    return std::forward<Sequence>(sequence);
}

template <class Sequence>
bool InsideBounds(const Sequence& sequence, int index) {
    return index >= 0 && index < std::ssize(sequence);
}

/// Null outside the sequence.
template <class Sequence>
auto* TryGetElement(Sequence& sequence, int index) {
    return InsideBounds(sequence, index) ? &sequence[index] : nullptr;
}

template <class Sequence>
std::ranges::range_value_t<Sequence> ElementAtOrDefault(const Sequence& sequence, int index) {
    return InsideBounds(sequence, index) ? sequence[index] : std::ranges::range_value_t<Sequence>{};
}

/// A copy with one more element.
template <class T>
std::vector<T> Addd(std::vector<T> sequence, T element) {
    sequence.push_back(std::move(element));
    return sequence;
}

/// The first element for each key.
template <class Sequence, class KeyOf>
auto DistinctBy(const Sequence& sequence, KeyOf keyOf) {
    auto distinct = ToVector(sequence);
    std::set<std::decay_t<decltype(std::invoke(keyOf, distinct[0]))>> seen;
    std::erase_if(distinct, [&](const auto& element) { return !seen.insert(std::invoke(keyOf, element)).second; });
    return distinct;
}

}  // namespace Corvella::Scripts::LinqUtils
