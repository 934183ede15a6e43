#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Changes scene behind a loading screen. It outlives its own scene until that screen has faded.
class SceneLoadingManager : public Component {
public:
    static inline Ref<SceneLoadingManager> Instance;

    static void Describe(Type<SceneLoadingManager>& type);

    /// Does nothing while this loader is already at work.
    void LoadScene(const std::string& scenename);
    bool IsLoading() const { return isLoading_; }

    void OnCreate() override;
    void OnStart() override;

    Ref<Object> loadingScreen;  ///< Its children are the backdrop and the loading animation.
    Ref<Object> LoadingInfoobject;
    Ref<Object> GameToMapBGobject;

private:
    Routine Load(std::string scenename);

    bool isLoading_ = false;
};

/// Shows the next tip on the way from the map into a level.
class LoadingInfoController : public Component {
public:
    static void Describe(Type<LoadingInfoController>& type);
    void OnStart() override;

    Ref<Object> LoadingInfoRoot;
    std::vector<Ref<Object>> LoadingInfoArtsObj;
};

/// Changes scene at once, without a loading screen.
class SceneOpener : public Component {
public:
    static void Describe(Type<SceneOpener>& type);
    void OpenScene(const std::string& scene);
};

}  // namespace Corvella::Scripts
