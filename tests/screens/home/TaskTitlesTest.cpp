// Every weekly task's title in a row of the real task window, in every language.

#include "engine/core/Application.h"
#include "engine/core/Problems.h"
#include "framework/i18n/I18N.h"
#include "framework/table/TableManager.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerFixture.h"
#include "screens/home/tasks/TaskView.h"
#include "support/StartScene.h"

namespace Corvane::UI {
namespace {

constexpr float kRoomAboveBar = 8.0f;  // Canvas units between the title's box and the bar.

/// How high the lower and the upper edge of a part of the row are, in the row's own units.
std::pair<float, float> Heights(const Transform& row, const Transform& part) {
    const Rect rect = part.WorldRect();
    return {row.InverseTransformPoint(Vec3(rect.min, 0.0f)).y,
            row.InverseTransformPoint(Vec3(rect.max, 0.0f)).y};
}

class TaskTitles : public PlayerFixture {
protected:
    TaskTitles() {
        Start();
        support::LoadIdleStartScene();
    }
    ~TaskTitles() override {
        Application::Instance().systemLanguage = SystemLanguage::English;
        I18N::Init();
        EXPECT_THAT(Problems::All(), testing::IsEmpty());
    }
};

TEST_F(TaskTitles, FitOneLineAboveTheBarInEveryLanguage) {
    for (const SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::German, SystemLanguage::French, SystemLanguage::Japanese,
          SystemLanguage::Spanish, SystemLanguage::Portuguese}) {
        Application::Instance().systemLanguage = language;
        I18N::Init();
        Windows().CloseUIWindow<TaskView>(kInstant);
        TaskItem& row = *Windows().OpenUIWindow<TaskView>(kInstant).taskItems.at(0);
        for (const Tab_Weeklytask& table : *TableManager::GetWeeklytask()) {
            const TaskSt task{
                .taskId = table.Id, .taskTypeId = table.TaskType, .taskCount = table.NeedNum.at(0)};
            row.InitTask(&task, 0);
            const Text& title = *row.taskNameText;
            SCOPED_TRACE(title.text);
            EXPECT_TRUE(title.Fits());
            EXPECT_EQ(title.Layout().lineCount, 1);
            const float barTop =
                Heights(row.transform(), *row.taskProgressImage->transform().Parent()).second;
            EXPECT_GE(Heights(row.transform(), title.transform()).first, barTop + kRoomAboveBar);
        }
    }
}

}  // namespace
}  // namespace Corvane::UI
