#pragma once

#include "core/prelude.h"
#include "level/targets/target_show_location.h"

namespace Corvella::Scripts {

struct TargetSprite;

/// Builds one widget for each of a level's targets, as suits the place where it stands.
class TargetContainer : public Component {
public:
    static void Describe(Type<TargetContainer>& type);

    void OnEnable() override { StartRoutine(PrepareTargets()); }

    void AddTargets(const std::vector<TargetSprite>& entries);
    void HideTargets();
    static int GetTargetImagesScaleValue(int /*count*/) { return 1; }

    Ref<Object> targetPrefab;
    Ref<Object> soleTargetPrefab;  ///< If given, it takes the place of `targetPrefab` for a level's only target.
    bool tempGUI = false;          ///< Its widgets only show the targets; the level does not count on them.
    TARGET_SHOWLOCATION TargetLocation = TARGET_SHOWLOCATION::GAMEPLAY_HUD;

private:
    Routine PrepareTargets();
};

}  // namespace Corvella::Scripts
