#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The wheel's pointer. It ticks and flicks as each peg between two segments passes it.
class Tongue : public Component {
public:
    static void Describe(Type<Tongue>& type);

    void OnUpdate() override;

    Ref<Object> wheel;
    int pegs = 8;

private:
    long segment_ = 0;
};

}  // namespace Corvella::Scripts
