#pragma once

#include "core/prelude.h"
#include "core/save/areas.h"

namespace Corvella::Scripts {

/// Art of the map that shows only while its area is the current one.
class MapAreaController : public Component {
public:
    static void Describe(Type<MapAreaController>& type);

    void SetAreaArtVisiblity(bool visible) { AreaArtRootObj->SetActive(visible); }

    void OnStart() override;

    AREAS MyArea = AREAS::NONE;
    Ref<Object> AreaArtRootObj;
};

/// Is told when the map moves between areas. The area loader does the moving.
class MapAreasManager : public Component {
public:
    static inline Ref<MapAreasManager> Instance;

    void ShowAreaInMap(AREAS) {}
    void ShowOldArea(AREAS) {}
    void CloseButtonForOldAreaViewClicked(AREAS) {}

    void OnCreate() override { Instance = this; }
};

}  // namespace Corvella::Scripts
