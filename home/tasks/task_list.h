#pragma once

#include <string_view>

#include "core/prelude.h"
#include "core/save/areas.h"
#include "core/save/tasks.h"
#include "home/tasks/table_rows.h"

namespace Corvella::Scripts {

/// One row of the task table.
struct TaskDataModel {
    Tasks::TaskID TaskID = Tasks::TaskID::NONE;
    std::string TaskName;
    AREAS Area = AREAS::NONE;
    int SubArea = 0;  ///< The chain that the task belongs to; -1 for none.
    int UnlockTaskDependency = 0;
    int RequiredStars = 1;
    Translations translations;

    const std::string& GetLocalizedTaskName() const { return translations.InCurrentLanguage(TaskName); }
};

/// Every decoration task of every area, and which unlocks which.
class TaskList : public Component {
public:
    static inline Ref<TaskList> Instance;

    /// Takes the rows of a table in place of the present ones.
    void Parse(std::string_view table);

    const TaskDataModel* GetTaskDetails(Tasks::TaskID task) const;
    int GetRequiredStarForRespectiveTask(Tasks::TaskID task) const;
    Tasks::TaskID GetStartTaskIDinArea(AREAS area) const;
    int GetListIndexOfArea(AREAS area) const;
    int GetTotalRequiredAreaStars(AREAS area) const;
    const TaskDataModel* GetNextSubAreaTaskToUnlock(AREAS area, Tasks::TaskID task) const;
    std::vector<const TaskDataModel*> UnlockAfterThisTaskComplete(AREAS area, Tasks::TaskID task) const;

    void OnCreate() override;

    std::vector<TaskDataModel> TaskDataObj;

private:
    /// Where the rows of areas 1, 2, 3... begin.
    std::vector<int> ListStartIndex;
};

}  // namespace Corvella::Scripts
