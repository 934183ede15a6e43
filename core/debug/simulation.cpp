/*
 * Moves a saved game to a chosen task and lets a tester try the heart countdown. Both simulators
 * end in PlayerProgressData::SimulatePlayerData: one takes the task and area set on the component,
 * the other looks them up by area number, fills in defaults first and then loads the launch scene
 * again. The timer tester spends a heart through GameManager and logs the end of a timer while it
 * is enabled.
 */
#include "core/debug/simulation.h"

#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/time/game_timer_unit.h"
#include "core/utils/linq_utils.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"

namespace Corvella::Scripts {
namespace {

// Indexed by area number less one: area 1 ends at task 17 and area 3 at task 123. The order of the
// entries is therefore the order of the areas.
constexpr std::array kLastTaskOfArea{17, 75, 123, 183, 227, 286, 331, 379, 430, 483, 528, 582, 636, 683};

void SetSimulationDefaultValues(PlayerProgressData& progress) {
    progress.SetHearts(5);
    progress.SetIsFTUEShown(2);
    // With the terms accepted, the splash goes straight to loading the map instead of asking for
    // consent.
    progress.SetIsPrivacyTermsAccepted(1);
    progress.SetIsDecorPanelTutorialShown(1);
    progress.SetIsPlayButtonTutorialShown(1);
    progress.SetIsSingleBonusTutorialShown(1);
    progress.SetIsDoubleBonusTutorialShown(1);
    progress.SetTutorialOfBoosterShown(1);
}

void DeleteAllDoNotDestoryObjects() {
    Log::Info("DeleteAllDoNotDestoryObjects ********* ");
    for (const Ref<Object>& lasting : Scenes::FindTagged("DO_NOT_DESTORY")) {
        Log::Info("{}", lasting->Name());
        lasting->DestroyNow();
    }
}

}  // namespace

void Simulation::Describe(Type<Simulation>& type) {
    type.Field("SimulationTaskID", &Simulation::SimulationTaskID)
        .Field("SimulationArea", &Simulation::SimulationArea)
        .Field("isClearData", &Simulation::isClearData)
        .Operation("SimulateTaskID", &Simulation::SimulateTaskID);
}

void Simulation::SimulateTaskID() {
    const Ref<Object> player = Scenes::Find("PLAYER");
    const Ref<PlayerProgressData> progress = player ? player->Get<PlayerProgressData>() : nullptr;
    if (!progress) return Log::Info("SIMULATION FAILED ,AS PLAYER GAME OBJECT NOT FOUND");
    // Clearing comes before the simulation, so that it cannot wipe the progress set below.
    if (isClearData) {
        Prefs().DeleteAll();
        Prefs().Save();
        progress->DeleteFiles();
    }
    progress->SimulatePlayerData(SimulationTaskID, SimulationArea);
    Log::Info("SIMULATE Done");
}

void SimulationManager::Describe(Type<SimulationManager>& type) {
    type.Field("SimulationButtonRootObj", &SimulationManager::SimulationButtonRootObj)
        .Field("SimulationTaskID", &SimulationManager::SimulationTaskID)
        .Field("AreaID", &SimulationManager::AreaID)
        .Operation("SwitchSimulationPanelVisiblity", &SimulationManager::SwitchSimulationPanelVisiblity)
        .Operation("SimulateToTarget", &SimulationManager::SimulateToTarget);
}

void SimulationManager::SwitchSimulationPanelVisiblity() {
    // OnStart hides the panel, so the first press opens it.
    SimulationButtonRootObj->SetActive(!SimulationButtonRootObj->IsActiveSelf());
}

void SimulationManager::SimulateToTarget(int IndexID) {
    PlayerProgressData& progress = Record();
    SetSimulationDefaultValues(progress);
    // Index 2 reads element 1 and gives task 75 in area 2. Index 0 asks for element -1 and index
    // 15 for element 14, both outside the table, so the two fields keep their values.
    if (const int* task = LinqUtils::TryGetElement(kLastTaskOfArea, IndexID - 1)) {
        AreaID = static_cast<AREAS>(IndexID);
        SimulationTaskID = static_cast<Tasks::TaskID>(*task);
    }
    progress.SimulatePlayerData(SimulationTaskID, AreaID);
    // The services go after this scene, which calls them to its last moment.
    Scenes::OnActiveChanged().Subscribe(&progress, DeleteAllDoNotDestoryObjects);
    Scenes::Load(GameManager::LAUNCH_SCENE);
}

void VelmoraEvents::Describe(Type<VelmoraEvents>& type) {
    type.Field("TimerUnitRef", &VelmoraEvents::TimerUnitRef)
        .Operation("StartTimerButton", &VelmoraEvents::StartTimerButton)
        .Operation("Button2Clicked", &VelmoraEvents::Button2Clicked);
}

// With hearts at the cap or above, this also restarts the countdown to the next heart.
void VelmoraEvents::StartTimerButton() { GameManager::Instance->SpendLife(1, true); }

void VelmoraEvents::OnEnable() {
    TimerUnitRef->OnTimerEnd.Subscribe(
        this, [](GAME_TIMERS) { Log::Info(" Velmora Event OnEventTimerEnd Called ^^^^^^^^"); });
}

void VelmoraEvents::OnDisable() {
    // The subscription is keyed by this component, and an empty reference leaves nothing to
    // unsubscribe from.
    if (TimerUnitRef) TimerUnitRef->OnTimerEnd.Unsubscribe(this);
}

}  // namespace Corvella::Scripts
