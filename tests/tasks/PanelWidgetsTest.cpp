// Every progression panel finds each widget it looks up in its layout.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "orders/ShipItemUI.h"
#include "orders/TJUI.h"
#include "rewards/ShopUI.h"
#include "rewards/UIFiveStar.h"
#include "rewards/UIRewardPanel.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"
#include "tasks/LvUI.h"
#include "tasks/TaskRewardUI.h"
#include "tasks/UITask.h"

namespace Oxbeam {
namespace {

class PanelWidgets : public testing::GameFixture {};

TEST_F(PanelWidgets, EveryLookupFindsItsWidget) {
  Launch();
  PassLoading();
  keel::Log::Clear();
  OpenPanel<UImain>(UILevel::Common);
  OpenPanel<UITask>();
  OpenPanel<LvUI>();
  OpenPanel<TJUI>();
  OpenPanel<ShipItemUI>();
  OpenPanel<ShopUI>();
  OpenPanel<UIRewardPanel>();
  OpenPanel<UIFiveStar>();
  OpenPanel<TaskRewardUI>();  // stage 1 is not complete: it closes itself again
  Run(1);
  for (const keel::LogLine& line : keel::Log::Lines())
    EXPECT_NE(line.level, keel::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace Oxbeam
