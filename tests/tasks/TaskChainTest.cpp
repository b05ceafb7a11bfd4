// The task chain as a player meets it: the task panel's order, claims with their rewards and
// experience, the stage chest paid once and only on its claim, the end of the chain, the go-to,
// and the main screen's task bar.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "factory/UIBuildingMange.h"
#include "platform/TestAdService.h"
#include "rewards/UIFiveStar.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"
#include "tasks/LvUI.h"
#include "tasks/TaskItemUI.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskRewardUI.h"
#include "tasks/UITask.h"

namespace Oxbeam {
namespace {

class TaskChain : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
    data_ = GameEntry::Data();
    tasks_ = GameEntry::Task();
  }
  TaskData& Task(TaskID id) { return *data_->GetTaskData(id); }
  // Makes the task ready by raising what it counts.
  void MakeReady(const TaskData& task) {
    if (task.Type == 3)
      data_->GetShipbuildItemData(task.TargetID)->SetCurrentLv(task.NeedCount);
    else
      data_->GetBuildingTData(task.TargetID)->SetCurrentLv(task.NeedCount);
  }
  // Every task of the stage ready and claimed.
  void ClaimAll(int stage) {
    for (TaskData task : tasks_->GetStateTaskDatasT(stage)) {
      MakeReady(task);
      task.SetIsGetReward(true);
    }
  }
  // The task IDs of the panel's rows, top to bottom.
  std::vector<std::string> RowOrder() {
    std::vector<std::string> ids;
    for (TaskItemUI* row : GameEntry::UI()->GetUI<UITask>()->items) ids.push_back(row->data.ID);
    return ids;
  }
  DataManager* data_ = nullptr;
  TaskManager* tasks_ = nullptr;
};

TEST_F(TaskChain, CountsAreReadLiveForEveryKind) {
  // Raising a site's level (kind 2) counts the level; other kinds count nothing; a target that
  // names nothing counts 0 with a warning instead of a crash.
  TaskData raise = Task(TaskID::task_1);
  raise.Type = 2;
  raise.NeedCount = 3;
  data_->GetBuildingTData(raise.TargetID)->SetCurrentLv(2);
  EXPECT_EQ(raise.CurCount(), 2);
  EXPECT_FALSE(raise.IsReady2Complete());
  data_->GetBuildingTData(raise.TargetID)->SetCurrentLv(4);
  EXPECT_EQ(raise.CurCount(), 4);
  EXPECT_TRUE(raise.IsReady2Complete()) << "a count past the need is ready";

  TaskData other = raise;
  other.Type = 7;
  EXPECT_EQ(other.CurCount(), 0);

  TaskData missing = Task(TaskID::task_2);
  missing.TargetID = "不存在的物品";
  keel::Log::Clear();
  EXPECT_EQ(missing.CurCount(), 0);
  EXPECT_TRUE(keel::Log::Contains(
      keel::LogLevel::Warning, "找不到ID为<color=red>不存在的物品</color>的ShipbuildItemData数据"));
  EXPECT_FALSE(tasks_->ClaimTask(missing)) << "an unreachable task cannot be claimed";
}

TEST_F(TaskChain, PanelListsClaimableThenOpenThenClaimed) {
  // Stage 1: task_1 claimed, task_3 ready, the rest open.
  MakeReady(Task(TaskID::task_1));
  Task(TaskID::task_1).SetIsGetReward(true);
  MakeReady(Task(TaskID::task_3));
  OpenPanel<UITask>();
  Frames(1);
  std::vector<std::string> expected = {"task_3", "task_2", "task_4", "task_5", "task_6", "task_1"};
  EXPECT_EQ(RowOrder(), expected);
  EXPECT_EQ(TextOf("UITask/Bg/txtProgress"), "1/6");
  EXPECT_NEAR(FillOf("UITask/Bg/ProgressBg/Progress"), 1.0 / 6, 1e-6);
}

TEST_F(TaskChain, ClaimPaysOnceGivesExperienceAndCelebratesTheLevel) {
  TaskData& first = Task(TaskID::task_1);
  MakeReady(first);
  const LvInfoData* lv2 = data_->GetLvInfoData("等级2");
  ASSERT_NE(lv2, nullptr);
  data_->SetUserLv(2);
  data_->SetEmpiricalValue(lv2->EmpiricalValue - first.LevelExp);  // this claim levels up
  double money = data_->Money();
  OpenPanel<UITask>();
  Frames(1);
  ASSERT_EQ(RowOrder().front(), "task_1");
  TaskItemUI* row = GameEntry::UI()->GetUI<UITask>()->items.front();
  row->OnClaimClick();
  row->OnClaimClick();  // a second tap in the same frame
  EXPECT_EQ(data_->Money(), money + first.Reward) << "paid once";
  EXPECT_TRUE(first.IsGetReward());
  EXPECT_EQ(data_->UserLv(), 3);
  EXPECT_EQ(data_->EmpiricalValue(), 0);
  EXPECT_EQ(GameEntry::UI()->GetUI<UITask>()->completeCount, 1);

  // The level panel opens on the level left behind, then turns to the new one.
  ASSERT_NE(Panel("LvUI"), nullptr);
  Frames(2);
  EXPECT_EQ(TextOf("LvUI/Bg/Ribbon/LvText"), "Lv.2");
  EXPECT_FALSE(Widget("LvUI/Bg/Stars/Star3")->ActiveSelf()) << "level 2 shows two stars";
  EXPECT_FALSE(Widget("LvUI/Bg/ProgressBox")->ActiveSelf());
  Run(0.4 + 1.05);  // the scale-in, then one second
  EXPECT_EQ(TextOf("LvUI/Bg/Ribbon/LvText"), "Lv.3");
  EXPECT_TRUE(Widget("LvUI/Bg/Stars/Star3")->ActiveSelf());
  EXPECT_TRUE(Widget("LvUI/Bg/ProgressBox")->ActiveSelf());
  EXPECT_EQ(FillOf("LvUI/Bg/ProgressBox/ProgressBg/Progress"), 0) << "no experience at level 3 yet";
  EXPECT_EQ(TextOf("LvUI/Bg/ProgressBox/ProgressText"),
            "0/" + std::to_string(data_->GetLvInfoData("等级3")->EmpiricalValue));
  EXPECT_EQ(GameEntry::UI()->GetUI<LvUI>()->lv, 3);
  EXPECT_EQ(data_->PlayUpTx, 0);
}

TEST_F(TaskChain, MoneyTaskAtTheLimitStillGivesExperience) {
  TaskData& first = Task(TaskID::task_1);
  MakeReady(first);
  data_->SetMoney(data_->MoneyLimit());
  int exp = data_->EmpiricalValue();
  EXPECT_TRUE(tasks_->ClaimTask(first));
  EXPECT_EQ(data_->Money(), data_->MoneyLimit());
  EXPECT_EQ(data_->EmpiricalValue(), exp + first.LevelExp);
  EXPECT_TRUE(first.IsGetReward());
}

TEST_F(TaskChain, ChestPaysItsStageOnceAndOnlyOnClaim) {
  ClaimAll(1);
  double diamonds = data_->Diamond();
  int reward = Task(TaskID::task_1).StepReward;
  OpenPanel<UITask>();
  Run(0.9);  // the panel has slid in
  ASSERT_TRUE(Click("UITask/Bg/btnBox"));
  Run(0.5);
  EXPECT_EQ(Panel("UITask"), nullptr) << "the task panel slides away";
  ASSERT_NE(Panel("TaskRewardUI"), nullptr);
  EXPECT_EQ(TextOf("TaskRewardUI/Bg/txtNum"), "X" + std::to_string(reward));
  EXPECT_TRUE(tasks_->CanShowAdButtons());
  EXPECT_TRUE(tasks_->CanShowRatePrompt());
  EXPECT_EQ(tasks_->TaskStage(), 1) << "nothing moves before the chest is claimed";

  // The game ends before the claim: the chest is still there afterwards.
  Quit();
  Launch();
  PassLoading();
  data_ = GameEntry::Data();
  tasks_ = GameEntry::Task();
  EXPECT_EQ(tasks_->TaskStage(), 1);
  EXPECT_TRUE(tasks_->IsStageComplete(1));
  OpenPanel<TaskRewardUI>();
  Frames(1);
  auto* chest = GameEntry::UI()->GetUI<TaskRewardUI>();
  chest->GetReward();
  chest->GetReward();
  EXPECT_EQ(data_->Diamond(), diamonds + reward) << "one claim, one payment";
  EXPECT_EQ(tasks_->TaskStage(), 2);
  Run(0.5);
  EXPECT_EQ(Panel("TaskRewardUI"), nullptr);
  EXPECT_NE(Panel("UIFiveStar"), nullptr) << "stage 1 from the task panel asks for a rating";
  EXPECT_FALSE(tasks_->CanShowRatePrompt());
}

TEST_F(TaskChain, DoubledChestPaysTwiceOnceAndHoldsOffInterstitials) {
  ClaimAll(1);
  int reward = Task(TaskID::task_1).StepReward;
  double diamonds = data_->Diamond();
  OpenPanel<TaskRewardUI>();
  Frames(1);
  auto* chest = GameEntry::UI()->GetUI<TaskRewardUI>();

  ads_.outcome = TestAdService::Outcome::Fail;
  chest->GetReward2();
  EXPECT_EQ(data_->Diamond(), diamonds) << "an advertisement not watched pays nothing";
  EXPECT_NE(Panel("TaskRewardUI"), nullptr);

  // A view left open while the plain claim is taken: its late completion pays nothing more.
  ads_.outcome = TestAdService::Outcome::Hold;
  chest->GetReward2();
  chest->GetReward();
  EXPECT_TRUE(ads_.FinishHeld(true));
  EXPECT_EQ(data_->Diamond(), diamonds + reward);
  EXPECT_EQ(tasks_->TaskStage(), 2);

  // Stage 2 doubled by a watched advertisement.
  Run(0.5);
  ClaimAll(2);
  int reward2 = tasks_->GetStateTaskDatasT(2).front().StepReward;
  diamonds = data_->Diamond();
  OpenPanel<TaskRewardUI>();
  Frames(1);
  ads_.outcome = TestAdService::Outcome::Complete;
  GameEntry::UI()->GetUI<TaskRewardUI>()->GetReward2();
  EXPECT_EQ(data_->Diamond(), diamonds + 2 * reward2);
  EXPECT_NEAR(data_->cpAD_cd(), 15, 0.01);
  EXPECT_EQ(ads_.rewardedShown.back(), "JL_TaskDoubleReward");
}

TEST_F(TaskChain, EveryThirdCountedClaimPlaysAnInterstitial) {
  for (TaskData task : tasks_->GetStateTaskDatasT(1)) MakeReady(task);
  OpenPanel<UITask>();
  Frames(1);
  auto claimFirst = [&] { GameEntry::UI()->GetUI<UITask>()->items.front()->OnClaimClick(); };
  claimFirst();
  claimFirst();
  EXPECT_EQ(ads_.interstitialsShown, 0);
  claimFirst();
  EXPECT_EQ(ads_.interstitialsShown, 1);
  EXPECT_EQ(data_->FinishTaskNum(), 0);
  claimFirst();  // within the minute's cool-down: not counted
  EXPECT_EQ(data_->FinishTaskNum(), 0);
  EXPECT_EQ(GameEntry::UI()->GetUI<UITask>()->completeCount, 4);
}

TEST_F(TaskChain, MainScreenStageRewardAsksForNoRating) {
  OpenPanel<UImain>(UILevel::Common);
  ClaimAll(1);
  GameEntry::Event()->Send(EventID::RefreshTask);
  Frames(1);
  EXPECT_TRUE(Widget("UImain/Bottom/TaskBar/TaskJdFinish")->ActiveSelf());
  EXPECT_FALSE(Widget("UImain/Bottom/TaskBar/Button_Claim")->ActiveSelf());
  EXPECT_FALSE(Widget("UImain/Bottom/TaskBar/Button_Go")->ActiveSelf());
  ASSERT_TRUE(Click("UImain/Bottom/TaskBar/TaskJdFinish/Button_GetReward"));
  Run(0.5);
  ASSERT_TRUE(Click("TaskRewardUI/Bg/Button_Claim"));
  Run(0.5);
  EXPECT_EQ(tasks_->TaskStage(), 2);
  EXPECT_TRUE(tasks_->CanShowAdButtons());
  EXPECT_EQ(Panel("UIFiveStar"), nullptr);
  EXPECT_FALSE(Widget("UImain/Bottom/TaskBar/TaskJdFinish")->ActiveSelf());
  EXPECT_EQ(TextOf("UImain/Bottom/TaskBar/Text_Des"),
            GameEntry::Localization()->GetValue(tasks_->GetStateTaskDatasT(2).front().Des));
}

TEST_F(TaskChain, MainScreenOffersTheFirstClaimableTaskThenTheNext) {
  OpenPanel<UImain>(UILevel::Common);
  MakeReady(Task(TaskID::task_2));
  MakeReady(Task(TaskID::task_3));
  GameEntry::Event()->Send(EventID::RefreshTask);
  EXPECT_EQ(GameEntry::UI()->GetUI<UImain>()->_data.ID, "task_2");
  EXPECT_TRUE(Widget("UImain/Bottom/Button_Task/tip_task")->ActiveSelf());
  ASSERT_TRUE(Click("UImain/Bottom/TaskBar/Button_Claim"));
  EXPECT_TRUE(Task(TaskID::task_2).IsGetReward());
  EXPECT_EQ(GameEntry::UI()->GetUI<UImain>()->_data.ID, "task_3");
  ASSERT_TRUE(Click("UImain/Bottom/TaskBar/Button_Claim"));
  // Nothing more to claim: the first open task with its go-to.
  EXPECT_EQ(GameEntry::UI()->GetUI<UImain>()->_data.ID, "task_1");
  EXPECT_TRUE(Widget("UImain/Bottom/TaskBar/Button_Go")->ActiveSelf());
  EXPECT_EQ(TextOf("UImain/Bottom/TaskBar/ProgressBg/Text_Task"), "0/1");
  EXPECT_FALSE(Widget("UImain/Bottom/Button_Task/tip_task")->ActiveSelf());
}

TEST_F(TaskChain, TheLastStageEndsTheChainForGood) {
  OpenPanel<UImain>(UILevel::Common);
  tasks_->SetTaskStage(36);
  ClaimAll(36);
  tasks_->OnStageRewardOpened(36, true);
  OpenPanel<TaskRewardUI>();
  GameEntry::UI()->GetUI<TaskRewardUI>()->GetReward();
  EXPECT_EQ(tasks_->TaskStage(), 37);
  EXPECT_TRUE(tasks_->AllTaskCompleted());
  Run(0.5);
  EXPECT_FALSE(Widget("UImain/Bottom/TaskBar")->ActiveSelf());
  EXPECT_FALSE(Widget("UImain/Bottom/Button_Task")->ActiveSelf());

  // Past the end nothing opens a chest or the task panel, whatever asks.
  double diamonds = data_->Diamond();
  OpenPanel<TaskRewardUI>();
  Frames(1);
  EXPECT_EQ(Panel("TaskRewardUI"), nullptr);
  OpenPanel<UITask>();
  Frames(1);
  EXPECT_EQ(Panel("UITask"), nullptr);
  EXPECT_EQ(data_->Diamond(), diamonds);

  // A saved stage far past the end (with the flag lost) still reads as finished.
  tasks_->SetAllTaskCompleted(false);
  tasks_->SetTaskStage(90);
  EXPECT_TRUE(tasks_->IsChainFinished());
  EXPECT_FALSE(tasks_->CompleteStage(90));
  EXPECT_EQ(tasks_->TaskStage(), 90);
}

TEST_F(TaskChain, ChestTapsWhileThePanelSlidesAwayAreIgnored) {
  ClaimAll(1);
  OpenPanel<UITask>();
  Frames(1);
  UITask* panel = GameEntry::UI()->GetUI<UITask>();
  panel->ShowRewardTips();
  panel->ShowRewardTips();
  Run(0.5);
  EXPECT_EQ(GameEntry::UI()->GetAllPopUICount(), 1) << "one stage reward panel";
  EXPECT_EQ(tasks_->TaskStage(), 1);
}

TEST_F(TaskChain, GoToFillsTheJumpTargetAndOpensThePanelOfTheSitesState) {
  struct Case {
    int type;
    const char* site;
    int level;
    const char* panel;
    const char* item;  // the item pointed at, if any
  };
  const Case cases[] = {
      {1, "木材采集区", 0, "BuildUI", ""},
      // An upgrade task for a site not built yet leads to its construction.
      {2, "木材分拣", 0, "BuildUI", ""},
      {2, "木材分拣", 1, "BuildingUpgradeUI", ""},
      {2, "金库", 1, "VaultUI", ""},
      {3, "船坞", 0, "BuildUI", ""},
      // The item is pointed at only on the level that offers it.
      {3, "船坞", 1, "BuildingUpgradeUI", "船坞单价1"},
      {3, "船坞", 2, "BuildingUpgradeUI", ""},
  };
  UIBuildingMange* jump = UIBuildingMange::Instance();
  for (const Case& c : cases) {
    TaskData task = Task(TaskID::task_6);  // 船坞单价1, offered at the dock's level 1
    task.Type = c.type;
    task.BuildingID = c.site;
    data_->GetBuildingTData(c.site)->SetCurrentLv(c.level);
    jump->builditem = "earlier jump";
    keel::Log::Clear();
    tasks_->GoToTask(task);
    EXPECT_EQ(jump->BuildingName, c.site);
    EXPECT_EQ(jump->builditem, c.item) << c.type << " " << c.site << " " << c.level;
    EXPECT_TRUE(jump->ismoveTo);
    Run(3);
    // The panel opens where it exists; until then the go-to says which one it would open.
    bool opened = Panel(c.panel) != nullptr ||
                  keel::Log::Contains(keel::LogLevel::Info, std::string("任务前往:") + c.panel +
                                                                " " + c.site + ",这个面板还没有");
    EXPECT_TRUE(opened) << c.type << " " << c.site << " " << c.level << " " << c.panel;
    GameEntry::UI()->CloseAllPopUI();
    Frames(1);
  }
  // Other kinds go nowhere.
  TaskData other = Task(TaskID::task_1);
  other.Type = 9;
  keel::Log::Clear();
  jump->BuildingName.clear();
  tasks_->GoToTask(other);
  Run(3);
  EXPECT_TRUE(jump->BuildingName.empty());
  for (const keel::LogLine& line : keel::Log::Lines())
    EXPECT_EQ(line.text.find("任务前往"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace Oxbeam
