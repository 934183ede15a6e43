#pragma once

#include "core/prelude.h"
#include "core/save/areas.h"
#include "core/save/tasks.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

class MyAreaController;
struct GameSettings;

/// Puts one area on the map: the current one, one that stands in for it, or one that the player asks to see.
class AreaLoaderManager : public Component {
public:
    static inline Ref<AreaLoaderManager> Instance;

    void LoadAssetManually(AREAS area);
    void UnloadAssetManually();
    void ShowAnotherArea(AREAS area);
    /// From `ShowAnotherArea` until the new area is in view.
    bool IsChangingArea() const { return areaChange != nullptr; }
    static bool isAssetBundleOfAreaAvailable(AREAS area);
    Ref<MyAreaController> GetCurrentAreaController() const;
    const std::vector<Sprite>* GetOptionIconsForDecor(Tasks::TaskID task) const;
    void HideFeaturesIfAnotherAreaLoaded(AREAS area);

    void OnCreate() override;

    Ref<Object> MainAreaLoadedObjRef;
    bool isCurrentAreaLoadedAndShowingSame = true;

private:
    bool IsBuiltIn(AREAS area) const;
    bool TryLoad(AREAS area);
    void LoadStandIn();
    Routine LoadAnotherCurrentAreaAtRuntime(AREAS area);

    const GameSettings* gameSettings = nullptr;
    Ref<Task> areaChange;
};

/// The area on screen; empty while it is being swapped.
inline Ref<MyAreaController> ShownArea() { return AreaLoaderManager::Instance->GetCurrentAreaController(); }

}  // namespace Corvella::Scripts
