#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Makes `self` the instance unless another one is live; a later copy destroys its object and gets false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& self) {
    if (!instance) instance = &self;
    if (instance != &self) self.object().DestroyNow();
    return instance == &self;
}

/// The same for a service that lives across scenes.
template <class T>
bool ClaimLastingInstance(Ref<T>& instance, T& self) {
    if (!ClaimInstance(instance, self)) return false;
    self.object().KeepAcrossScenes();
    return true;
}

}  // namespace Corvella::Scripts
