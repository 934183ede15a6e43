#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class BoostButton;

/// The bar of in-level boosters. One that is still armed when play ends is given back.
class BoostPanel : public Component {
public:
    static void Describe(Type<BoostPanel>& type);

    void OnStart() override;
    void OnDisable() override;
    void OnQuit() override { OnDisable(); }

    void Selected();
    void UnSelected();
    void ShowBoosterLockMessage(const std::string& message);

    std::vector<Ref<BoostButton>> buttons;
    Ref<Object> BoosterLockMessageObj;
    Ref<Text> BoosterLockMessageText;
    Ref<Object> BackgroundLayeredObj;
};

}  // namespace Corvella::Scripts
