#pragma once

#include "core/prelude.h"
#include "engine/data/library.h"

namespace Corvella::Scripts {

/// A downloaded area: a zip of one template and its pictures, kept in memory and trusted with nothing else.
class AreaBundle {
public:
    /// Throws unless the zip is whole, within the limits, and begins with the area template of that name.
    AreaBundle(std::string zip, const std::string& name);

    /// The area's template, which lasts as long as the bundle.
    const Object& FirstAsset() const { return *firstAsset_; }

private:
    Library library_;
    Ref<Object> firstAsset_;
};

}  // namespace Corvella::Scripts
