#pragma once

#include "core/prelude.h"
#include "core/save/areas.h"
#include "core/save/tasks.h"

namespace Corvella::Scripts {

class GameTimerUnit;

/// Jumps the save to one task.
class Simulation : public Component {
public:
    static void Describe(Type<Simulation>& type);
    void SimulateTaskID();

    Tasks::TaskID SimulationTaskID = Tasks::TaskID::A1_LIVING_CLEAN_AREA;
    AREAS SimulationArea = AREAS::LIVING_ROOM;
    bool isClearData = false;
};

/// A panel of presets, each of which jumps the save to the last task of an area and starts the game again.
class SimulationManager : public Component {
public:
    static void Describe(Type<SimulationManager>& type);

    void SwitchSimulationPanelVisiblity();
    /// By the area's number. Any other index takes `AreaID` and `SimulationTaskID` as they are.
    void SimulateToTarget(int IndexID);

    void OnStart() override { SimulationButtonRootObj->SetActive(false); }

    Ref<Object> SimulationButtonRootObj;
    Tasks::TaskID SimulationTaskID = Tasks::TaskID::A1_LIVING_CLEAN_AREA;
    AREAS AreaID = AREAS::LIVING_ROOM;
};

/// Tries out the hearts and the end of a timer.
class VelmoraEvents : public Component {
public:
    static void Describe(Type<VelmoraEvents>& type);

    void StartTimerButton();
    void Button2Clicked() {}

    void OnEnable() override;
    void OnDisable() override;

    Ref<GameTimerUnit> TimerUnitRef;
};

}  // namespace Corvella::Scripts
