#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace engine {

class Data;

/// One of the layers that "Settings/SortingLayers" lists from back to front.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// Throws for a name that is not listed.
    explicit SortingLayer(std::string_view name);

    const std::string& Name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    int fromDefault_ = 0;
};

void Read(const Data& data, SortingLayer& layer);

struct Sorting {
    SortingLayer layer;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

}  // namespace engine
