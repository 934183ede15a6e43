#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Shows how far the win streak is from its gift box.
class ConsecutiveWinManager : public Component {
public:
    static void Describe(Type<ConsecutiveWinManager>& type);

    void InitializeBar();
    void ConsecutiveIconPressed();
    void ConsecutiveCloseButtonPressed();

    void OnStart() override;

    Ref<Text> IconProgressBarStatusText;
    Ref<Image> IconProgressBar;
    Ref<Text> ProgressBarStatusText;
    Ref<Image> ProgressBar;
    int WonMatches = 0;
    int TotalMatches = 10;
    float TargetAmount = 0;
    Ref<Object> ConsecutiveMessageIcon;
    Ref<Object> ConsecutiveMessageBox;
};

}  // namespace Corvella::Scripts
