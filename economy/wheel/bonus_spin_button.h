#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class BonusSpin;

/// Opens the wheel. It is away from the day's last spin until a day after it.
class BonusSpinButton : public Component {
public:
    static void Describe(Type<BonusSpinButton>& type);

    void CheckSpin();
    void OnClick();
    void OnSpin();

    void OnStart() override;

    Ref<BonusSpin> spin;

private:
    /// Pays for a spin that the game was closed in the middle of.
    void SettleUnpaidSpin();
};

}  // namespace Corvella::Scripts
