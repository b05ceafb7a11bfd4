// The level panel opened without a level-up: the player's level at once, browsing through the
// levels, the progress only on the player's own level; a level-up closed early is over.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "support/GameFixture.h"
#include "tasks/LvUI.h"

namespace Oxbeam {
namespace {

class LevelPanel : public testing::GameFixture {};

TEST_F(LevelPanel, BrowsesLevelsWithProgressOnlyOnThePlayersOwn) {
  Launch();
  PassLoading();
  DataManager* data = GameEntry::Data();
  // Level and experience are written straight to the data, so no task claim or level-up comes
  // before the panel opens.
  data->SetUserLv(1);
  data->SetEmpiricalValue(85);
  OpenPanel<LvUI>();
  Frames(1);
  LvUI* panel = GameEntry::UI()->GetUI<LvUI>();
  EXPECT_EQ(panel->lv, 1) << "no level-up: the player's level at once";
  EXPECT_FALSE(Widget("LvUI/Bg/LeftBtn")->ActiveSelf());
  EXPECT_TRUE(Widget("LvUI/Bg/ProgressBox")->ActiveSelf());
  // The bar shows 85 as a share of what level 1 requires.
  EXPECT_NEAR(FillOf("LvUI/Bg/ProgressBox/ProgressBg/Progress"),
              85.0 / data->GetLvInfoData("等级1")->EmpiricalValue, 1e-6);
  // Called directly because the left button is hidden on level 1 and a click could not reach it.
  panel->Leftshow();
  EXPECT_EQ(panel->lv, 1) << "there is no level 0";
  panel->Rightshow();
  EXPECT_EQ(panel->lv, 2);
  EXPECT_FALSE(Widget("LvUI/Bg/ProgressBox")->ActiveSelf());
  EXPECT_TRUE(Widget("LvUI/Bg/LeftBtn")->ActiveSelf());
  int top = static_cast<int>(data->GetAllLvInfoData().size());
  // From level 2 the last page is top - 2 steps away, so top + 3 calls push five times past the
  // end and the level must stay at top.
  for (int i = 0; i < top + 3; ++i) panel->Rightshow();
  EXPECT_EQ(panel->lv, top);
  EXPECT_FALSE(Widget("LvUI/Bg/RightBtn")->ActiveSelf());
  Run(2);
  EXPECT_EQ(panel->lv, top) << "nothing turns the page by itself";
}

// A level-up panel closed during its scale-in has had its say: the next plain opening shows the
// player's level and celebrates nothing.
TEST_F(LevelPanel, ClosedDuringTheLevelUpItOpensPlainlyNextTime) {
  Launch();
  PassLoading();
  DataManager* data = GameEntry::Data();
  data->SetUserLv(2);
  data->SetEmpiricalValue(0);
  data->AddEmpirical(data->GetLvInfoData("等级2")->EmpiricalValue);
  ASSERT_EQ(data->UserLv(), 3);
  Run(0.15);
  LvUI* celebrating = GameEntry::UI()->GetUI<LvUI>();
  ASSERT_NE(celebrating, nullptr);
  celebrating->OnCloseClick();  // the close button, while the scale-in still plays
  Run(1);
  ASSERT_EQ(Panel("LvUI"), nullptr);
  EXPECT_EQ(data->PlayUpTx, 0);
  OpenPanel<LvUI>();
  Frames(1);
  LvUI* panel = GameEntry::UI()->GetUI<LvUI>();
  EXPECT_EQ(panel->lv, 3);
  Run(2);
  EXPECT_EQ(panel->lv, 3);
}

}  // namespace
}  // namespace Oxbeam
