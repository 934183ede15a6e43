#pragma once

#include "core/prelude.h"
#include "core/save/areas.h"
#include "core/save/tasks.h"

namespace Corvella::Scripts {

/// Carries out one decoration at a time, and saves its choice.
class DecorationManager : public Component {
public:
    static inline Ref<DecorationManager> Instance;
    static void Describe(Type<DecorationManager>& type);

    static bool IsCleaningTask(Tasks::TaskID task);
    /// The option saved for a task, or 0 while it is not decorated.
    static int SavedOption(AREAS area, Tasks::TaskID task);
    bool isTaskIdDecorationCompleted(Tasks::TaskID task) const;

    /// Reserves the map for a task, from the player's tap or drop until its completion or `EndDecoration`.
    void BeginDecoration(Tasks::TaskID task) { CurrentDecorID = task; }
    void EndDecoration();
    bool IsDecorating() const { return CurrentDecorID != Tasks::TaskID::NONE; }
    bool IsDecorating(Tasks::TaskID task) const { return CurrentDecorID == task; }

    void DecorationChangeRequest(Tasks::TaskID task, bool touched);
    void DecorationCompleted(Tasks::TaskID task, int option);
    void OnActivityOver();
    void HideOldDebris();
    void ShowShineOnAllPropsForPreview();

    void OnCreate() override { Instance = this; }

    Ref<Object> CleanParticleEffect;

private:
    void AdvanceTodoList(Tasks::TaskID task, bool wasDecoratedBefore) const;
    void LogFirstSteps() const;

    Tasks::TaskID CurrentDecorID = Tasks::TaskID::NONE;
    bool isTouchedDecorShowing = false;
    int DecorationsCompletedInThisSessions = 0;
};

}  // namespace Corvella::Scripts
