// The ship catalogue and the ship panel: locked and unlocked rows, the new-ship mark once, the
// bonuses a level shows, and buying levels with diamonds.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "orders/OrderRecord.h"
#include "orders/ShipItem.h"
#include "orders/ShipItemUI.h"
#include "orders/TJUI.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Plays the ship catalogue against a launched game and reads the result from widgets, stored data
// and events. The fixture gets past loading first, then each panel test opens the catalogue, finds
// a row by its ship's ID and opens the ship panel from that row. Purchases go through the panel's
// own Up(), with the diamond balance set just before to decide whether they succeed. Two plain
// tests check the reward arithmetic and the order text format, which the last test then uses to
// see what a bought level does to stored orders.
class ShipList : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
    data_ = GameEntry::Data();
  }
  // The catalogue must be open, since its row list is read without a null check. Rows are looked
  // up afresh on each call, so a test that reopens the panel must call this again and not keep an
  // old pointer.
  ShipItem* Row(const std::string& id) {
    for (ShipItem* row : GameEntry::UI()->GetUI<TJUI>()->shipItems)
      if (row->shipInfo->ID == id) return row;
    return nullptr;
  }
  // Reads only the widget's own active flag, so a hidden parent does not change the answer. The
  // path starts at the row.
  bool Shown(ShipItem* row, const char* path) {
    return row->GetGameObject()->Find(path)->ActiveSelf();
  }
  // Spends the whole balance before adding, so the result is exactly the value whatever the game
  // or an earlier step left there.
  void SetDiamonds(double value) {
    data_->UseDiamond(data_->Diamond());
    data_->AddDiamond(value);
  }
  DataManager* data_ = nullptr;
};

TEST_F(ShipList, RowsShowLocksAndTheNewMarkOnce) {
  // Level 1 is low enough to leave the yacht locked while the wooden boat is open, which gives one
  // row of each kind.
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
  // Entries 0 and 1 are both read below, for the bonus before and after the purchase.
  ASSERT_GE(ship->IncomeValue.size(), 2u);
  OpenPanel<TJUI>();
  Run(0.5);
  Row("木船")->openShipItemUI();
  Frames(1);
  ASSERT_EQ(GameEntry::UI()->GetUI<ShipItemUI>()->shipdata, ship)
      << "the row's ship, by the jump target";
  // At level 0 the panel shows the table's value on top of 100, so an entry of 20 would read
  // "120%".
  EXPECT_EQ(TextOf("ShipItemUI/Bg/Income/txtValue"),
            std::to_string(ship->IncomeValue[0] + 100) + "%");
  int refreshes = 0;
  // The listener holds a reference to the local counter, so it has to be unregistered before the
  // test returns.
  GameEntry::Event()->Register(EventID::RefreshShipInfo, this,
                               [&](int, const EventParams&) { ++refreshes; });
  // Fetches the sprite anew on each call. No frame runs between a balance change and the look, so
  // the button has to follow the balance at once.
  auto look = [&] {
    const keel::Sprite* s =
        Widget("ShipItemUI/Bg/LevelBox/UpBtn")->GetComponent<keel::Image>()->GetSprite();
    return s ? s->name : std::string("<none>");
  };
  SetDiamonds(ship->DiamondNum[0] - 1);
  EXPECT_EQ(look(), UtilExtension::kUnusableSprite) << "one diamond short: the button is grey";
  GameEntry::UI()->GetUI<ShipItemUI>()->Up();
  EXPECT_EQ(ship->CurrentLv(), 0) << "one diamond short";
  EXPECT_EQ(GameEntry::Tips()->txtMsg->PlainText(), "Not enough diamonds");
  EXPECT_NE(Panel("GetDiamondUI"), nullptr) << "diamonds are offered for an advertisement";
  SetDiamonds(ship->DiamondNum[0]);
  EXPECT_EQ(look(), "Img_btn_green");
  GameEntry::UI()->GetUI<ShipItemUI>()->Up();
  EXPECT_EQ(ship->CurrentLv(), 1);
  // A balance of exactly zero shows that the full price was taken and nothing more.
  EXPECT_EQ(data_->Diamond(), 0);
  // The listener was in place for both presses, so a count of one also shows that the refused
  // purchase announced nothing.
  EXPECT_EQ(refreshes, 1);
  // Level 1: (IncomeValue[1] + 100) x 2, one star.
  EXPECT_EQ(TextOf("ShipItemUI/Bg/Income/txtValue"),
            std::to_string((ship->IncomeValue[1] + 100) * 2) + "%");
  EXPECT_TRUE(Widget("ShipItemUI/Bg/Stars/Star1")->ActiveSelf());
  EXPECT_FALSE(Widget("ShipItemUI/Bg/Stars/Star2")->ActiveSelf());

  // At the top level the level box goes and a stray tap buys nothing.
  ship->SetCurrentLv(static_cast<int>(ship->DiamondNum.size()));
  // With diamonds in hand, a purchase past the last price would show as a drop in the balance.
  SetDiamonds(1000);
  GameEntry::UI()->GetUI<ShipItemUI>()->Up();
  EXPECT_EQ(data_->Diamond(), 1000);
  // The level was set directly on the ship's data, so the panel is refreshed by hand before its
  // widgets are read.
  GameEntry::UI()->GetUI<ShipItemUI>()->Refresh();
  EXPECT_FALSE(Widget("ShipItemUI/Bg/LevelBox")->ActiveSelf());
  EXPECT_TRUE(Widget("ShipItemUI/Bg/Stars/Star3")->ActiveSelf());
  GameEntry::Event()->UnRegister(EventID::RefreshShipInfo, this);
}

// Worked through: 10 x 3 ships x 1.5 x 1.2 = 54, and 0.25 x 54 = 13.5, which is cut to 13. At
// level 1 the dock income counts twice, giving 108.
TEST(OrderReward, TheRuleTruncatesInSinglePrecision) {
  // Dock income 10.7 taken whole as 10, level 0, three ships, factors 1.5 and 0.25, level
  // factor 1.2.
  EXPECT_EQ(OrderRecord::BaseReward(1.2f, 1.5f, 10, 0, 3), 54);
  EXPECT_EQ(OrderRecord::ExtraReward(0.25f, 54), 13);
  EXPECT_EQ(OrderRecord::BaseReward(1.2f, 1.5f, 10, 1, 3), 108) << "each level pays once more";
}

// A record has seven fields split by '#'. The ship's ID comes first, and the last four are base
// reward, extra reward, accepted flag and ship count. Text() must give back the same string,
// because stored slots are compared as text elsewhere.
TEST(OrderReward, RecordsReadBackAndShortOnesAreRefused) {
  std::optional<OrderRecord> r = OrderRecord::Parse("木船#木船#Img_tj_ship0#400#40#false#1");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Text(), "木船#木船#Img_tj_ship0#400#40#false#1");
  EXPECT_FALSE(OrderRecord::Parse(""));
  EXPECT_FALSE(OrderRecord::Parse("木船#木船#Img_tj_ship0#400"));
  // The number of fields is right here, but the base reward is not a number.
  EXPECT_FALSE(OrderRecord::Parse("木船#木船#Img_tj_ship0#many#40#false#1"));
}

// Three slots cover the cases: an offered order of the upgraded type, an accepted one of that
// type, and an offered one of another type. Only the first may change.
TEST_F(ShipList, ALevelRepricesOnlyTheOfferedOrdersOfItsType) {
  ShipInfoData* wood = data_->GetShipInfoData("木船");
  const std::string offered = "木船#木船#Img_tj_ship0#1#1#false#3";
  const std::string accepted = "木船#木船#Img_tj_ship0#2#2#true#2";
  const std::string other = "游艇#游艇#Img_tj_ship1#3#3#false#1";
  GameDataManager* store = GameEntry::GameData();
  store->SetString(OrderRecord::Key(0), offered);
  store->SetString(OrderRecord::Key(1), accepted);
  store->SetString(OrderRecord::Key(2), other);
  data_->GetBuildingTData(BuildingTID::船坞)->SetCurrentLv(1);
  // The reward rule takes the dock's income as a whole number, so the bounds below must start from
  // the same truncated value.
  int income = static_cast<int>(data_->GetBuildingTData(BuildingTID::船坞)->Income());
  ASSERT_GT(income, 0);
  OpenPanel<TJUI>();
  Run(0.5);
  Row("木船")->openShipItemUI();
  Frames(1);
  SetDiamonds(wood->DiamondNum[0]);
  GameEntry::UI()->GetUI<ShipItemUI>()->Up();
  ASSERT_EQ(wood->CurrentLv(), 1);

  std::optional<OrderRecord> repriced = OrderRecord::Load(0);
  ASSERT_TRUE(repriced);
  EXPECT_EQ(repriced->shipCount, 3);
  EXPECT_FALSE(repriced->accepted);
  // The test does not fix the reward factor, only its range, so the bounds are the rewards at both
  // ends of BaseIncomeNum, for level 1 and the three ships of the record.
  int low =
      OrderRecord::BaseReward(wood->ShipIncomeyUpValue(), wood->BaseIncomeNum[0], income, 1, 3);
  int high =
      OrderRecord::BaseReward(wood->ShipIncomeyUpValue(), wood->BaseIncomeNum[1], income, 1, 3);
  EXPECT_GE(repriced->baseReward, low);
  EXPECT_LE(repriced->baseReward, high);
  // The limit is taken from the repriced base, not from the upper bound: a base of 54 with a top
  // factor of 0.25 allows at most 13.
  EXPECT_LE(repriced->extraReward,
            OrderRecord::ExtraReward(wood->ExtraIncomeNum[1], repriced->baseReward));
  EXPECT_EQ(store->GetString(OrderRecord::Key(1)), accepted) << "an accepted order keeps its pay";
  EXPECT_EQ(store->GetString(OrderRecord::Key(2)), other) << "other types are untouched";

  // Slots the order panel never filled, or broken ones, are skipped without harm.
  store->DeleteKey(OrderRecord::Key(0));
  // Two fields of seven cannot be parsed. The slot must keep this text, just as the deleted slot 0
  // must not come back.
  store->SetString(OrderRecord::Key(1), "木船#木船");
  SetDiamonds(wood->DiamondNum[1]);
  GameEntry::UI()->GetUI<ShipItemUI>()->Up();
  EXPECT_EQ(wood->CurrentLv(), 2);
  EXPECT_FALSE(store->HasKey(OrderRecord::Key(0)));
  EXPECT_EQ(store->GetString(OrderRecord::Key(1)), "木船#木船");
}

}  // namespace
}  // namespace Oxbeam
