/*
 * Puts up a background for the first story of a new game and later fades it away. The loader
 * decides at start whether it is due, keeps a reference to the created controller, and runs that
 * controller's fade as its own routine.
 */
#include "home/areas/intro_background.h"

#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/global_manager.h"
#include "engine/data/resources.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"

namespace Corvella::Scripts {

void IntroBackgroundController::Describe(Type<IntroBackgroundController>& type) {
    type.Field("FaderImage", &IntroBackgroundController::FaderImage)
        .Field("BackgroundImageObj", &IntroBackgroundController::BackgroundImageObj);
}

Routine IntroBackgroundController::FadeRemoveIntroBackground() {
    // The fader covers the view first, so the background disappears unseen behind it; the second
    // fade then reveals what lies beneath. Destroying the object comes last, because the fader is
    // still in use until then.
    co_await Finished(Animate(*FaderImage).Fade(1, 1));
    BackgroundImageObj->SetActive(false);
    co_await Finished(Animate(*FaderImage).Fade(0, 1));
    object().Destroy();
}

void IntroBackgroundLoader::Describe(Type<IntroBackgroundLoader>& type) {
    type.Field("CanvasTransform", &IntroBackgroundLoader::CanvasTransform);
}

void IntroBackgroundLoader::OnStart() {
    const bool isFirstStoryDue = Record().ConversationIndex() == 0 && Record().IsNewAreaStartStoryNotShown() == 1;
    // The splash scene must have been the last one, so returning from another scene does not
    // create the background again.
    if (isFirstStoryDue && GlobalManager::Instance->GetlastSceneLoaded() == GameManager::SPLASH_SCENE) {
        CreateShowIntroBackground();
    }
}

void IntroBackgroundLoader::CreateShowIntroBackground() {
    AnalyticsManager::LogBreadCrumbMessage("LOAD_SHOW_INTRO_BG");
    AnalyticsManager::LogBasicEvent("FIRST_4_INTROSTART");
    IntroBGrefObj =
        Instantiate(*Resources::Template("LOCATIONS/A0_INTROBG"), CanvasTransform)->Get<IntroBackgroundController>();
}

void IntroBackgroundLoader::HideIntroBackground() {
    // Nothing to hide if the background was not created, as in a game already under way.
    if (!IntroBGrefObj) return;
    AnalyticsManager::LogBasicEvent("FIRST_6_INTROOVER");
    StartRoutine(IntroBGrefObj->FadeRemoveIntroBackground());
}

}  // namespace Corvella::Scripts
