// The ship catalogue and the ship panel: locked and unlocked rows, the new-ship mark once, the
// bonuses a level shows, and buying levels with diamonds.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "data/DataManager.h"
#include "orders/ShipItem.h"
#include "orders/ShipItemUI.h"
#include "orders/TJUI.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class ShipList : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
    data_ = GameEntry::Data();
  }
  ShipItem* Row(const std::string& id) {
    for (ShipItem* row : GameEntry::UI()->GetUI<TJUI>()->shipItems)
      if (row->shipInfo->ID == id) return row;
    return nullptr;
  }
  bool Shown(ShipItem* row, const char* path) {
    return row->GetGameObject()->Find(path)->ActiveSelf();
  }
  void SetDiamonds(double value) {
    data_->UseDiamond(data_->Diamond());
    data_->AddDiamond(value);
  }
  DataManager* data_ = nullptr;
};

TEST_F(ShipList, RowsShowLocksAndTheNewMarkOnce) {
  data_->SetUserLv(1);
  OpenPanel<TJUI>();
  Frames(1);
  EXPECT_EQ(GameEntry::UI()->GetUI<TJUI>()->shipItems.size(),
            data_->GetAllShipInfoData().size() - 1)
      << "every ship but the guide's";
  ShipItem* wood = Row("木船");
  ShipItem* yacht = Row("游艇");
  ASSERT_TRUE(wood && yacht);
  EXPECT_TRUE(Shown(wood, "New"));
  EXPECT_TRUE(Shown(wood, "Name"));
  EXPECT_FALSE(Shown(wood, "Lock"));
  EXPECT_TRUE(Shown(yacht, "Lock"));
  EXPECT_FALSE(Shown(yacht, "Name"));
  keel::Text* lock = yacht->GetGameObject()->Find("LockText")->GetComponent<keel::Text>();
  EXPECT_EQ(lock->PlainText(), "Level " + std::to_string(yacht->shipInfo->LvNum));

  GameEntry::UI()->CloseUI<TJUI>();
  Frames(1);
  OpenPanel<TJUI>();
  Frames(1);
  EXPECT_FALSE(Shown(Row("木船"), "New")) << "shown once";
}

TEST_F(ShipList, ALevelBoughtWithExactlyItsPrice) {
  ShipInfoData* ship = data_->GetShipInfoData("木船");
  ASSERT_GE(ship->IncomeValue.size(), 2u);
  OpenPanel<TJUI>();
  Run(0.5);
  Row("木船")->openShipItemUI();
  Frames(1);
  ASSERT_EQ(GameEntry::UI()->GetUI<ShipItemUI>()->shipdata, ship)
      << "the row's ship, by the jump target";
  EXPECT_EQ(TextOf("ShipItemUI/Bg/Income/txtValue"),
            std::to_string(ship->IncomeValue[0] + 100) + "%");
  int refreshes = 0;
  GameEntry::Event()->Register(EventID::RefreshShipInfo, this,
                               [&](int, const EventParams&) { ++refreshes; });
  SetDiamonds(ship->DiamondNum[0] - 1);
  GameEntry::UI()->GetUI<ShipItemUI>()->Up();
  EXPECT_EQ(ship->CurrentLv(), 0) << "one diamond short";
  EXPECT_EQ(GameEntry::Tips()->txtMsg->PlainText(), "Not enough diamonds");
  EXPECT_NE(Panel("GetDiamondUI"), nullptr) << "diamonds are offered for an advertisement";
  SetDiamonds(ship->DiamondNum[0]);
  GameEntry::UI()->GetUI<ShipItemUI>()->Up();
  EXPECT_EQ(ship->CurrentLv(), 1);
  EXPECT_EQ(data_->Diamond(), 0);
  EXPECT_EQ(refreshes, 1);
  // Level 1: (IncomeValue[1] + 100) x 2, one star.
  EXPECT_EQ(TextOf("ShipItemUI/Bg/Income/txtValue"),
            std::to_string((ship->IncomeValue[1] + 100) * 2) + "%");
  EXPECT_TRUE(Widget("ShipItemUI/Bg/Stars/Star1")->ActiveSelf());
  EXPECT_FALSE(Widget("ShipItemUI/Bg/Stars/Star2")->ActiveSelf());

  // At the top level the level box goes and a stray tap buys nothing.
  ship->SetCurrentLv(static_cast<int>(ship->DiamondNum.size()));
  SetDiamonds(1000);
  GameEntry::UI()->GetUI<ShipItemUI>()->Up();
  EXPECT_EQ(data_->Diamond(), 1000);
  GameEntry::UI()->GetUI<ShipItemUI>()->Refresh();
  EXPECT_FALSE(Widget("ShipItemUI/Bg/LevelBox")->ActiveSelf());
  EXPECT_TRUE(Widget("ShipItemUI/Bg/Stars/Star3")->ActiveSelf());
  GameEntry::Event()->UnRegister(EventID::RefreshShipInfo, this);
}

}  // namespace
}  // namespace Oxbeam
