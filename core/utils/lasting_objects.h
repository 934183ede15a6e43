#pragma once

#include "core/singleton.h"
#include "engine/scene/scenes.h"

namespace Corvella::Scripts {

/// Keeps its object, and whatever else that carries, for the whole run.
class BackendManager : public Component {
public:
    static inline Ref<BackendManager> Instance;
    void OnCreate() override { ClaimLastingInstance(Instance, *this); }
};

class NotificationController : public Component {
public:
    static inline Ref<NotificationController> instance;
    void OnCreate() override { ClaimLastingInstance(instance, *this); }
};

/// A base for a component that is found, or else made, when it is first asked for. Once removed it stays away.
template <class T>
class MonoSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (isRemoved_) return nullptr;
        if (const Ref<T> present = Scenes::FindComponent<T>()) return present;
        const Ref<Object> holder = CreateObject(TypeOf<T>().Name());
        holder->KeepAcrossScenes();
        return holder->template Add<T>();
    }

    void OnDestroy() override { isRemoved_ = true; }

private:
    static inline bool isRemoved_ = false;
};

}  // namespace Corvella::Scripts
