#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The play button's number and what pressing it does, with the developer's buttons that change the level.
class LevelSelectionManager : public Component {
public:
    static void Describe(Type<LevelSelectionManager>& type);

    void SetLevelButtonLevelText(int levelNumber_);
    void PlayButtonPressed();

    void LeftArrowPressed();
    void RightArrowPressed();
    void AddButtonPressed();
    void AddStarPressed();

    void OnStart() override;

    Ref<Text> LevelNumberText;
    int LevelNumber = 1;

private:
    void MoveLevelBy(int levels);
};

}  // namespace Corvella::Scripts
