/*
 * Turns layer names into positions in the listed order and back, so that layers compare as plain
 * integers.
 */
#include "engine/draw/sorting.h"

#include "engine/data/type.h"

namespace engine {
namespace {

const std::vector<std::string>& Names() { return Resources::Asset<std::vector<std::string>>("Settings/SortingLayers"); }

int IndexOf(std::string_view name) {
    const std::vector<std::string>& names = Names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw DataError("there is no sorting layer " + std::string(name));
    return static_cast<int>(found - names.begin());
}

}  // namespace

// Counted from "Default", so a layer made without a name is 0, those listed before it are negative
// and those after it positive.
SortingLayer::SortingLayer(std::string_view name) : fromDefault_(IndexOf(name) - IndexOf("Default")) {}

const std::string& SortingLayer::Name() const { return Names()[IndexOf("Default") + fromDefault_]; }

void Read(const Data& data, SortingLayer& layer) { layer = SortingLayer(data.AsText()); }

}  // namespace engine
