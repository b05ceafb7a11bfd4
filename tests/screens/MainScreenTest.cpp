// The main screen's figures and its launchers, as a returning player sees and taps them.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "rewards/RewardFixture.h"

namespace Oxbeam {
namespace {

// The fixture needs nothing of its own, as data_, Click and the text readers are inherited.
class MainScreen : public testing::RewardFixture {};

TEST_F(MainScreen, FiguresFollowTheWalletTheIncomeAndTheSlots) {
  data_->SetMoney(2500);
  data_->SetMoneyLimit(10000);
  // AddDiamond takes a difference, so subtracting the current holding lands on 42 whatever the
  // save began with: from 10 it adds 32.
  data_->AddDiamond(42 - data_->Diamond());
  // No frame runs between this event and the reads below, so the screen has to rewrite its figures
  // while handling it.
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_EQ(TextOf("UImain/Top/GoldBar/Num_money"), "2.5K");
  EXPECT_FLOAT_EQ(FillOf("UImain/Top/GoldBar/MoneyLimitBg/Progress_money"), 0.25f);
  EXPECT_EQ(TextOf("UImain/Top/DiamondBar/Text_Diamond"), "42");
  const std::string perMinute = UtilExtension::double2String(data_->MinuteGains()) + "/min";
  EXPECT_EQ(TextOf("UImain/Stats/Add_earn/Text_earn"), perMinute);
  EXPECT_EQ(TextOf("UImain/Stats/Add_build/Text_build"), "1 / 1");
  EXPECT_EQ(TextOf("UImain/Stats/Add_study/Text_study"), "1 / 1");

  // Halved times make the yard twice as fast; a busy slot shows 0.
  data_->SetTimeHalfNum(0.5f);
  data_->SettimeHalf_endtime(Later(600));
  data_->SetbuildingNum(0);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  // At a time factor of 0.5 the yard earns 1 / 0.5 = 2 times as much. The factor is applied on top
  // of MinuteGains(), which is why the expected text doubles it here.
  EXPECT_EQ(TextOf("UImain/Stats/Add_earn/Text_earn"),
            UtilExtension::double2String(2 * data_->MinuteGains()) + "/min");
  EXPECT_EQ(TextOf("UImain/Stats/Add_build/Text_build"), "0 / 1");
}

TEST_F(MainScreen, EveryLauncherOpensItsPanel) {
  struct Case {
    const char* button;
    const char* panel;
  };
  // Button paths are relative to UImain, and the prefix is added at the click.
  for (Case c :
       {Case{"Top/GoldBar/Add_money", "GetMoneyUI"},
        Case{"Top/DiamondBar/Add_Diamond", "GetDiamondUI"},
        Case{"Boosts/Button_DoubleM", "DoubleRewardUI"}, Case{"Button_Setting", "UISetting"},
        Case{"Level/LvBtn", "LvUI"}, Case{"Right/Button_tj", "TJUI"},
        Case{"Right/IncomeGiftBTn", "ShopUI"}, Case{"Right/Button_Reward", "UIRewardPanel"},
        Case{"Left/Button_order", "ShipOrderUI"}, Case{"Bottom/Button_Task", "UITask"}}) {
    ASSERT_TRUE(Click(std::string("UImain/") + c.button)) << c.button;
    EXPECT_NE(Panel(c.panel), nullptr) << c.button;
    // A panel left open could cover the next button and make its click fail, so each round must
    // end with no pop-up.
    GameEntry::UI()->CloseAllPopUI();
    Frames(1);
    ASSERT_EQ(GameEntry::UI()->GetAllPopUICount(), 0) << c.button;
    GameEntry::Event()->Send(EventID::CloseTAskUI);
  }
}

}  // namespace
}  // namespace Oxbeam
