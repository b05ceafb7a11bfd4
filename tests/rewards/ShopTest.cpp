// The shop's money packs: paid with diamonds at the income of the moment, beyond the money limit;
// too few diamonds take nothing.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "rewards/ShopUI.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class Shop : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    data_ = GameEntry::Data();
    data_->GetBuildingTData(BuildingTID::木材采集区)->SetCurrentLv(1);
    gains_ = data_->MinuteGains();
    ASSERT_GT(gains_, 0);
  }
  void SetDiamonds(double value) {
    data_->UseDiamond(data_->Diamond());
    data_->AddDiamond(value);
  }
  DataManager* data_ = nullptr;
  double gains_ = 0;
};

TEST_F(Shop, PacksShowAndPayMinutesOfIncomeBeyondTheLimit) {
  ShopUI::OpenAtTop();
  Run(0.3);
  EXPECT_EQ(TextOf("ShopUI/Bg/ItemList/Content/Pack1/Cash05h"), Util::Num2String(gains_ * 5));
  EXPECT_EQ(TextOf("ShopUI/Bg/ItemList/Content/Pack3/Cash7h"), Util::Num2String(gains_ * 30));
  data_->SetMoney(data_->MoneyLimit());
  SetDiamonds(50);
  // The income rises after the shop opened: the pack pays the income of the moment of buying.
  data_->GetBuildingTData(BuildingTID::木材分拣)->SetCurrentLv(1);
  double now = data_->MinuteGains();
  ASSERT_GT(now, gains_);
  ASSERT_TRUE(Click("ShopUI/Bg/ItemList/Content/Pack1/BuyBtn_30M"));
  EXPECT_EQ(data_->Diamond(), 0);
  EXPECT_DOUBLE_EQ(data_->Money(), data_->MoneyLimit() + now * 5);
  EXPECT_EQ(TextOf("ShopUI/Bg/Header/DiamondBar_StudyUI/Text_Diamond"), "0");
}

TEST_F(Shop, TooFewDiamondsTakeNothing) {
  ShopUI::OpenAtTop();
  Run(0.3);
  SetDiamonds(99);
  // A pack the diamonds cannot pay looks grey; it turns back as diamonds come in.
  auto look = [&](const char* pack) {
    keel::GameObject* button = Widget(std::string("ShopUI/Bg/ItemList/Content/") + pack);
    const keel::Sprite* s = button->GetComponent<keel::Image>()->GetSprite();
    return s ? s->name : std::string("<none>");
  };
  EXPECT_EQ(look("Pack1/BuyBtn_30M"), "Img_btn_green");
  EXPECT_EQ(look("Pack2/BuyBtn_120M"), UtilExtension::kUnusableSprite);
  EXPECT_EQ(look("Pack3/BuyBtn_420M"), UtilExtension::kUnusableSprite);
  double money = data_->Money();
  keel::Log::Clear();
  ASSERT_TRUE(Click("ShopUI/Bg/ItemList/Content/Pack2/BuyBtn_120M"));
  EXPECT_EQ(data_->Diamond(), 99);
  EXPECT_EQ(data_->Money(), money);
  EXPECT_EQ(GameEntry::Tips()->txtMsg->PlainText(), "Not enough diamonds");
  EXPECT_NE(Panel("GetDiamondUI"), nullptr);
  SetDiamonds(300);
  EXPECT_EQ(look("Pack2/BuyBtn_120M"), "Img_btn_green");
  EXPECT_EQ(look("Pack3/BuyBtn_420M"), "Img_btn_green");
}

}  // namespace
}  // namespace Oxbeam
