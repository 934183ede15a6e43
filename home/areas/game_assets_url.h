#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

enum class AREAS;

/// The addresses on the file host. They are empty in a blocked region.
class GameAssetsUrl : public Component {
public:
    static inline Ref<GameAssetsUrl> Instance;

    static bool IsRegionBlocked();
    std::string GetAreaAssetBundleUrl(AREAS area, int version) const;
    std::string GetAreaCardImageUrl(AREAS area) const;

    void OnCreate() override { Instance = this; }
};

}  // namespace Corvella::Scripts
