#pragma once

#include "engine/base/ref.h"

namespace Corvella::Scripts {

/// A method as a callback for an outside service. It does nothing once its owner is gone.
template <class Owner, class... Parameters>
auto Callback(Owner* owner, void (Owner::*method)(Parameters...)) {
    return [alive = engine::Ref<Owner>(owner), method](Parameters... arguments) {
        if (alive) (alive.get()->*method)(arguments...);
    };
}

}  // namespace Corvella::Scripts
