/*
 * Draws the week's tasks from the table, counts the player's progress on them and pays their
 * rewards. Init has to run first: it loads the time of the last draw, then either loads the saved
 * list or draws a new one. Progress reports go through Advance, which matches tasks by type id and
 * queues a notice when one completes. Advance changes only the list in memory; SaveTasks writes
 * it. Collecting marks the task and hands out its goods inside one exchange.
 */
#include "player/TaskManager.h"

#include <algorithm>

#include "engine/store/SaveStore.h"
#include "framework/constants/ConstDefine.h"
#include "framework/i18n/I18N.h"
#include "framework/table/TableManager.h"
#include "framework/time/TimeTool.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "game/TileKinds.h"
#include "player/Exchange.h"
#include "player/UserProxy.h"
#include "screens/game/rewards/CommonFloatItems.h"
#include "screens/home/tasks/TaskNotifications.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {

namespace {

// Splits a type id into family and sub-type: 4002 / 1000 is 4, UseItem, and 4002 % 1000 is 2, the
// hint.
constexpr int kTypesPerFamily = 1000;
/// The sub-type of the tile tasks that counts winds, dragons, seasons and flowers.
constexpr int kSpecialTiles = 2;

struct ItemTask {
    int subType;
    ItemType item;
    const char* nameKey;
};

constexpr ItemTask kItemTasks[] = {
    {1, ItemType::Bomb, "UI_ITEM_BOMB_NAME"},       {2, ItemType::Hint, "UI_ITEM_HINT_NAME"},
    {3, ItemType::Shuffle, "UI_ITEM_SHUFFLE_NAME"}, {4, ItemType::All, "UI_ITEM_ANY_NAME"},
    {5, ItemType::Light, "UI_ITEM_LIGHT_NAME"},
};

// Looks at the sub-type alone, so 3002 would find the hint entry too; the family has to be checked
// by the caller. The pointer leads into the constant table and stays valid.
const ItemTask* FindItemTask(int taskTypeId) {
    for (const ItemTask& task : kItemTasks) {
        if (task.subType == taskTypeId % kTypesPerFamily) return &task;
    }
    return nullptr;
}

bool IsSuit(ClearType type) {
    return type == ClearType::Char || type == ClearType::Bamboo || type == ClearType::Dot;
}

int TargetOf(const Tab_Weeklytask& row) {
    return row.NeedNum.at(0);
}

}  // namespace

void TaskManager::Init() {
    if (!CheckTaskUnlock()) return;
    LoadLastGenTasksTime();
    // The saved time must be loaded before this test, or each start would count as never drawn and
    // replace the tasks.
    if (!IsNewWeekDue()) {
        LoadTasks();
        // An empty saved list falls through to a fresh draw, even in a week that was already
        // drawn.
        if (!mWeekTasks.empty()) return;
    }
    GenerateTasks();
}

bool TaskManager::CheckTaskUnlock() const {
    return Player().CurLevel() >= ConstDefine::TASK_UNLOCK_LEVEL;
}

void TaskManager::InitNewTasks() {
    if (CheckTaskUnlock() && IsNewWeekDue()) GenerateTasks();
}

bool TaskManager::IsNewWeekDue() const {
    // The marker for no draw is tested first, so -1 is not compared as if it were a time.
    return mLastGenerateTasksTimestamp == kNeverDrawn ||
           TimeTool::SpanASunday(mLastGenerateTasksTimestamp, TimeTool::GetCurTimeStamp());
}

// Replaces the list without asking whether a week is due; rewards not yet collected go with it.
void TaskManager::GenerateTasks() {
    mWeekTasks.clear();
    for (int slot = 1; slot <= ConstDefine::TASK_COUNT; ++slot) DrawSlot(slot);
    // Must be set before SaveTasks, which otherwise writes nothing.
    mHasTasks = true;
    mLastGenerateTasksTimestamp = TimeTool::GetCurTimeStamp();
    // The list first: a crash between the two must not pass last week's tasks off as this week's.
    SaveTasks();
    SaveLastGenTasksTime();
}

void TaskManager::DrawSlot(int slot) {
    const RowMap<Tab_Weeklytask>* table = TableManager::GetWeeklytask();
    if (!table) return;
    std::vector<const Tab_Weeklytask*> candidates;
    std::vector<int> weights;
    for (const Tab_Weeklytask& row : *table) {
        if (row.ParameteDef != slot) continue;
        // The two vectors grow together, so the picked index fits both. A slot without rows or
        // without a pick gets no task, and the week is then shorter.
        candidates.push_back(&row);
        weights.push_back(row.Weight);
    }
    const int picked = candidates.empty() ? -1 : CorvaneAPIExtension::GetRandomWithWeight(weights);
    if (picked < 0) return;
    const Tab_Weeklytask& row = *candidates[picked];
    // The target is copied into the task, so a saved task keeps it even if the table row changes.
    // Progress starts at 0.
    mWeekTasks.push_back(
        {.taskId = row.Id, .taskTypeId = row.TaskType, .taskCount = TargetOf(row), .diffType = slot});
    GameLogManager::Instance().SendNewTaskLog(row.Id);
}

void TaskManager::GMResetTasks() {
    GenerateTasks();
    UI::Windows().OpenUIWindow(UI::WindowKeys::TaskView, UI::kAnimated);
}

const std::vector<TaskSt>& TaskManager::AdjustTasks() {
    enum Group { Ready, Open, Collected };
    // Orders by group, then open tasks by type id: open 3002, ready 5001 and open 1001 become
    // 5001, 1001, 3002. Ready tasks tie with each other, as do collected ones, and the stable sort
    // keeps their order.
    const auto place = [](const TaskSt& task) -> std::pair<Group, int> {
        if (task.hasGotRewards) return {Collected, 0};
        return task.IsCompleted() ? std::pair(Ready, 0) : std::pair(Open, task.taskTypeId);
    };
    std::stable_sort(mWeekTasks.begin(), mWeekTasks.end(),
                     [&](const TaskSt& a, const TaskSt& b) { return place(a) < place(b); });
    return mWeekTasks;
}

const TaskSt* TaskManager::GetTaskById(int taskId) const {
    for (const TaskSt& task : mWeekTasks) {
        if (task.taskId == taskId) return &task;
    }
    return nullptr;
}

bool TaskManager::HasUnCollectReward() const {
    return std::any_of(mWeekTasks.begin(), mWeekTasks.end(), std::mem_fn(&TaskSt::CanCollect));
}

// The index refers to the present order of the list, so a call to AdjustTasks in between can make
// it point at another task.
bool TaskManager::CollectReward(int index, Vec3 worldPos) {
    if (index < 0 || index >= std::ssize(mWeekTasks) || !mWeekTasks[index].CanCollect()) return false;
    // The mark and the grant are one save: no crash can make the task pay twice, or mark it unpaid.
    return Exchange::Claim([&] {
        mWeekTasks[index].hasGotRewards = true;
        SaveTasks();
        const Vec3 below = worldPos - Vec3(0.0f, 1.0f, 0.0f);
        UI::CommonFloatItems::Take().ShowFloat(GetTaskReward(mWeekTasks[index].taskId), below, "task");
    });
}

std::string TaskManager::GetTaskName(int taskId) const {
    const Tab_Weeklytask* row = TableManager::GetWeeklytaskByID(taskId);
    if (!row) return {};
    // Only UseItem tasks name an item; the other families pass an empty text as the second
    // argument.
    const ItemTask* item =
        GetTaskType(row->TaskType) == TaskType::UseItem ? FindItemTask(row->TaskType) : nullptr;
    return I18N::T(row->TaskName, I18N::FormatN0(TargetOf(*row)), item ? I18N::T(item->nameKey) : "");
}

std::vector<GeneralReward> TaskManager::GetTaskReward(int taskId) const {
    const Tab_Weeklytask* row = TableManager::GetWeeklytaskByID(taskId);
    return row ? RewardsOfRow(row->RewardId, row->RewardCount) : std::vector<GeneralReward>();
}

std::string TaskManager::GetTaskTimer() const {
    return TimeTool::GetTimerFromEndTime(TimeTool::GetWeekLastDay(TimeTool::GetCurTimeStamp()));
}

void TaskManager::CheckDailyChallengeComplete(int completeNum) {
    Advance(TaskType::DailyChallenge, completeNum);
}

// The number is added to the progress, not taken as a new total.
void TaskManager::CheckLoginComplete(int dayNum) {
    Advance(TaskType::Login, dayNum);
}

void TaskManager::CheckClearTileComplete(ClearType clearType, int clearCount) {
    Advance(TaskType::ClearTile, clearCount, [&](int taskTypeId) {
        // Sub-type 2 has to be handled first, since GetTaskClearType answers None for it.
        if (taskTypeId % kTypesPerFamily == kSpecialTiles) return !IsSuit(clearType);
        const ClearType wanted = GetTaskClearType(taskTypeId);
        return wanted == ClearType::All || wanted == clearType;
    });
}

void TaskManager::CheckItemUseComplete(ItemType itemType, int useCount) {
    Advance(TaskType::UseItem, useCount, [&](int taskTypeId) {
        const ItemType wanted = GetTaskItemType(taskTypeId);
        return wanted == ItemType::All || wanted == itemType;
    });
}

void TaskManager::CheckPassLevelComplete(int passLevelNum) {
    Advance(TaskType::PassLevel, passLevelNum);
}

// Adds the whole amount to each matching open task, so 9 of 10 plus 3 becomes 12. Completed tasks
// are skipped, which queues the notice only on the report that completes the task. An empty
// `accepts` lets the whole family through.
void TaskManager::Advance(TaskType family, int amount, const std::function<bool(int)>& accepts) {
    for (TaskSt& task : mWeekTasks) {
        if (GetTaskType(task.taskTypeId) != family || task.IsCompleted()) continue;
        if (accepts && !accepts(task.taskTypeId)) continue;
        if (task.UpdateCompletedNum(amount))
            UI::TaskNotifications::Instance().EnqueueCompletedTaskId(task.taskId);
    }
}

// An id whose family lies outside 1 to 5 gives None: 999 / 1000 is 0 and 6001 / 1000 is 6.
TaskType TaskManager::GetTaskType(int taskTypeId) {
    const auto family = static_cast<TaskType>(taskTypeId / kTypesPerFamily);
    return family >= TaskType::DailyChallenge && family <= TaskType::PassLevel ? family : TaskType::None;
}

ClearType TaskManager::GetTaskClearType(int taskTypeId) {
    switch (taskTypeId % kTypesPerFamily) {
        case 3: return ClearType::Char;
        case 4: return ClearType::Bamboo;
        case 5: return ClearType::Dot;
        case 6: return ClearType::All;
        default: return ClearType::None;
    }
}

ItemType TaskManager::GetTaskItemType(int taskTypeId) {
    const ItemTask* task = FindItemTask(taskTypeId);
    return task ? task->item : ItemType::None;
}

void TaskManager::SaveTasks() const {
    if (mHasTasks) SaveStore::Save(TASK_SAVE_KEY, mWeekTasks, mTaskSaveSettings);
}

void TaskManager::SaveLastGenTasksTime() const {
    if (mLastGenerateTasksTimestamp == kNeverDrawn) return;
    SaveStore::Save(LAST_GEN_TASKS_TIME_KEY, mLastGenerateTasksTimestamp, mTaskSaveSettings);
}

void TaskManager::LoadTasks() {
    mWeekTasks = SaveStore::Load<std::vector<TaskSt>>(TASK_SAVE_KEY, {}, mTaskSaveSettings);
    mHasTasks = true;
}

void TaskManager::LoadLastGenTasksTime() {
    mLastGenerateTasksTimestamp = SaveStore::Load(LAST_GEN_TASKS_TIME_KEY, kNeverDrawn, mTaskSaveSettings);
}

}  // namespace TileGame::Scripts
