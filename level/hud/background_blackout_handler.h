#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

enum class BLACKOUT { NONE, NORMAL, BOOSTER_USE };

/// Dims what lies behind the board while a booster is armed.
class BackgroundBlackoutHandler : public Component {
public:
    static void Describe(Type<BackgroundBlackoutHandler>& type);

    static inline Ref<BackgroundBlackoutHandler> instance;

    void OnCreate() override { instance = this; }
    void SetBlackOut(BLACKOUT mode);
    void SetAreaBg() {}

    Ref<Image> BgBlackObj;
};

}  // namespace Corvella::Scripts
