// The main screen's figures and its launchers, as a returning player sees and taps them.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "factory/FactoryFixture.h"
#include "factory/SiteNames.h"
#include "rewards/RewardFixture.h"

namespace Oxbeam {
namespace {

// The fixture needs nothing of its own, as data_, Click and the text readers are inherited.
class MainScreen : public testing::RewardFixture {};

TEST_F(MainScreen, FiguresFollowTheWalletTheIncomeAndTheSlots) {
  data_->SetMoney(2500);
  data_->SetMoneyLimit(10000);
  data_->AddDiamond(42 - data_->Diamond());
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_EQ(TextOf("UImain/Top/GoldBar/Num_money"), "2.5K");
  EXPECT_FLOAT_EQ(FillOf("UImain/Top/GoldBar/MoneyLimitBg/Progress_money"), 0.25f);
  EXPECT_EQ(TextOf("UImain/Top/DiamondBar/Text_Diamond"), "42");
  EXPECT_EQ(TextOf("UImain/Stats/Add_build/Text_build"), "1 / 1");
  EXPECT_EQ(TextOf("UImain/Stats/Add_study/Text_study"), "1 / 1");
  // A busy slot shows 0.
  data_->SetbuildingNum(0);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_EQ(TextOf("UImain/Stats/Add_build/Text_build"), "0 / 1");
}

// The income on the main screen is what the yard really paid over the last minute, not the
// formula the prices use: a running timber chain shows the money it brought in, double income
// raises it as it pays, and a yard that stops falls back to nothing.
class MeasuredIncome : public testing::FactoryFixture {
 protected:
  double Parsed(const std::string& text) { return std::stod(text.substr(0, text.find('/'))); }
};

TEST_F(MeasuredIncome, TheMainScreenShowsWhatTheYardPaidOverTheLastMinute) {
  Launch();
  for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
  Data().SetMoneyLimit(1e12);
  Quit();
  Launch();
  PassLoading();
  Run(60);
  double before = Data().Money();
  Run(60);
  double paid = Data().Money() - before;
  ASSERT_GT(paid, 0);
  const std::string path = "UImain/Stats/Add_earn/Text_earn";
  EXPECT_NEAR(Parsed(TextOf(path)), paid, paid * 0.1 + 2) << TextOf(path);
  EXPECT_GT(Data().MinuteGains(), paid * 1.5) << "the formula is not what the yard pays";

  // Double income: every payment doubles, and the measured income follows as they pay.
  Data().SetDoubleRewardEndTime(Clock::AddSeconds(Platform::Now(), 600));
  Data().Setbs(2);
  GameEntry::Event()->Send(EventID::RefreshDoubleRewardTime);
  Run(60);
  before = Data().Money();
  Run(60);
  double doubled = Data().Money() - before;
  EXPECT_GT(doubled, paid);
  EXPECT_NEAR(Parsed(TextOf(path)), doubled, doubled * 0.1 + 2) << TextOf(path);

  // Nothing paid for a minute (the whole yard torn down): 0.
  for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(0);
  Quit();
  Launch();
  PassLoading();
  Run(61);
  EXPECT_EQ(TextOf(path), "0/min");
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
